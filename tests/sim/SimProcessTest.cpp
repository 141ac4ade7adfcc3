// vr8q2-sim as a separate program, reached the way the configurator reaches
// the devices: through the serial port component on a pseudo-terminal, or by
// the module calling a TCP server.
#include "link/ModuleIdentity.h"
#include "sim/SimMemory.h"
#include "tests/sim/PcSide.h"
#include "tests/sim/SimProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaitFor.h"
#include "transport/Comm64.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

using test::WaitFor;

// Copies `count` bytes from `offset` of an image; offset plus count must stay inside the image.
// For example, Bytes(panel, 256, 256) is the panel's second 256-byte block.
QByteArray Bytes(const Image &image, int offset, int count) {
  return QByteArray(reinterpret_cast<const char *>(image.data()) + offset, count);
}

// The PC's end of the serial line to a simulator on a pseudo-terminal.
class PcPort {
public:
  // The line settings are set before Open, so the port opens at 9600. Each announced count is read
  // at once, and only the n bytes actually read are appended, so a short read adds no garbage.
  bool open(const QString &path) {
    port.DeviceName = path;
    port.setBaudRate(cbr9600);
    QObject::connect(&port, &TComm64::OnRxCharSignal, [this](int count) {
      QByteArray bytes(count, Qt::Uninitialized);
      const int n = port.Read(bytes.data(), count);
      if (n > 0) received.append(QByteArrayView(bytes.constData(), n));
    });
    return port.Open();
  }
  void send(const QByteArray &bytes) { port.Write(bytes.constData(), int(bytes.size())); }

  // The next panel reply with the given code, skipping status frames.
  std::optional<test::PanelReplyFound> panelReply(int code, int timeoutMs = 5000) {
    std::optional<test::PanelReplyFound> wanted;
    WaitFor([&] {
      while (auto found = test::TakePanelReply(received)) {
        // A status frame also has to be kPanelStatusLength long, so a shorter or longer frame with
        // the status code is skipped. Replies taken that don't match are dropped, not kept for a
        // later call.
        if (found->code() == code && (code != kPanelStatusCode || found->length() == kPanelStatusLength)) {
          wanted = found;
          return true;
        }
      }
      return false;
    }, timeoutMs);
    return wanted;
  }

  std::optional<ModuleRxResult> moduleFrame(int timeoutMs = 5000) {
    std::optional<ModuleRxResult> frame;
    // The assignment sits inside the condition, so `frame` holds the first module frame that
    // TakeModuleFrame returns.
    WaitFor([&] { return bool(frame = test::TakeModuleFrame(received)); }, timeoutMs);
    return frame;
  }

  TComm64 port;
  RxBuffer received;
};

TEST(SimProcessTest, PanelAnswersAReadCutIntoPiecesAndReportsItsStatus) {
  test::SimProcess sim({"panel", "--pty", "--seed", "1"});
  const QString path = sim.firstLine();
  ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString() << sim.log().toStdString();
  PcPort pc;
  ASSERT_TRUE(pc.open(path));

  // The request arrives in three pieces, the first cut inside the start bytes.
  const QByteArray request = test::PanelRequest(0x43, "R0");
  // The pieces are bytes 0–1, 2–6 and 7 to the end, so the first cut falls inside the start bytes.
  // The 30 ms pause between writes makes each piece reach the simulator on its own.
  for (const QByteArray &piece : {request.left(2), request.mid(2, 5), request.mid(7)}) {
    pc.send(piece);
    test::Settle(30);
  }
  // "R0" asks for block 0, so the reply must equal the first 256 bytes of the default memory.
  const auto block = pc.panelReply(0);
  ASSERT_TRUE(block) << sim.log().toStdString();
  EXPECT_TRUE(block->sumGood);
  EXPECT_EQ(block->data(), Bytes(sim::DefaultMemory().panel, 0, 256));
  EXPECT_TRUE(sim.log().contains("read block 0"));

  // The status frame comes after the block, so it is looked for second.
  const auto status = pc.panelReply(kPanelStatusCode, 3000);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->sumGood);
}

TEST(SimProcessTest, PanelKeepsWhatWasWrittenAndSavesItAtExit) {
  test::TempDir dir;
  const QString saved = dir.path("panel.r8j");
  test::SimProcess sim({"panel", "--pty", "--save", saved});
  PcPort pc;
  ASSERT_TRUE(pc.open(sim.firstLine()));
  QByteArray block(256, '\0');
  // Each byte is 255 minus its index: block[0] is 0xFF and block[255] is 0x00. The written data
  // can't be mistaken for zeros or for the default contents.
  for (int i = 0; i < 256; ++i) block[i] = char(255 - i);
  pc.send(test::PanelRequest(0x81, block));
  const auto ack = pc.panelReply(0x81);
  ASSERT_TRUE(ack) << sim.log().toStdString();
  EXPECT_EQ(ack->data(), "W+");

  // The file is written only at exit. Exit code 0 after SIGTERM means the save finished before
  // LoadMemory reads it.
  sim.terminate();
  ASSERT_TRUE(sim.waitForExit());
  EXPECT_EQ(sim.exitCode(), 0);
  sim::SimMemory memory;
  QString error;
  ASSERT_TRUE(sim::LoadMemory(saved, memory, &error)) << error.toStdString();
  // The written data is expected at offset 256 (the second block), and block 0 keeps its default
  // contents.
  EXPECT_EQ(Bytes(memory.panel, 256, 256), block);
  EXPECT_EQ(Bytes(memory.panel, 0, 256), Bytes(sim::DefaultMemory().panel, 0, 256));
}

TEST(SimProcessTest, EndsWhenThePcClosesThePort) {
  test::SimProcess sim({"panel", "--pty"});
  PcPort pc;
  ASSERT_TRUE(pc.open(sim.firstLine()));
  // A status reply shows the simulator has seen the PC. Only after that does closing the port test
  // the exit.
  ASSERT_TRUE(pc.panelReply(kPanelStatusCode, 3000));  // the panel has seen the PC
  pc.port.Close();
  ASSERT_TRUE(sim.waitForExit());
  EXPECT_EQ(sim.exitCode(), 0);
}

TEST(SimProcessTest, CorruptedChecksumsReachThePcAsAskedFor) {
  test::SimProcess sim({"panel", "--pty", "--bad-sum", "1", "--seed", "5"});
  PcPort pc;
  ASSERT_TRUE(pc.open(sim.firstLine()));
  const auto status = pc.panelReply(kPanelStatusCode, 3000);
  ASSERT_TRUE(status);
  // With --bad-sum 1, the status frame's checksum is expected to be wrong.
  EXPECT_FALSE(status->sumGood);
}

TEST(SimProcessTest, ModuleOnASerialLineIdentifiesItself) {
  test::SimProcess sim({"module", "--pty", "--version", "2.02", "--id", "ALFA"});
  PcPort pc;
  ASSERT_TRUE(pc.open(sim.firstLine()));
  // The payload is 0x02 followed by the id padded with spaces to eight characters, matching the
  // --id given.
  pc.send(test::ModuleRequest("\x02" + QByteArray("ALFA    "), 0x77));
  const auto reply = pc.moduleFrame();
  ASSERT_TRUE(reply) << sim.log().toStdString();
  ASSERT_EQ(reply->status, ModuleRxStatus::Good);
  EXPECT_EQ(quint8(reply->frame[4]), kModuleIdentify);
  // mid(5, size-6) runs from index 5 to the next-to-last byte, leaving out the last byte. A
  // 10-byte frame gives bytes 5 to 8.
  EXPECT_EQ(ModuleFirmwareVersion(reply->frame.mid(5, reply->frame.size() - 6)), "2.02");
}

TEST(SimProcessTest, ModuleCallsTheServerAndReachesThePanelThroughTheTunnel) {
  QTcpServer server;
  // Port 0 lets the system choose a free port, which is then passed to --connect.
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  test::SimProcess sim({"module", "--connect", QString("127.0.0.1:%1").arg(server.serverPort()),
                        "--with-panel", "--seed", "3"});
  ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); })) << sim.log().toStdString();
  QTcpSocket *module = server.nextPendingConnection();
  RxBuffer received;
  QObject::connect(module, &QTcpSocket::readyRead, [&] { received.append(module->readAll()); });

  // "R2" asks for block 2, so the tunnelled reply must equal default memory bytes 512 to 767.
  const QByteArray request = test::PanelRequest(0x43, "R2");
  module->write(test::ModuleRequest(test::TunnelPayload(request), 0x19));
  std::optional<ModuleRxResult> reply;
  ASSERT_TRUE(WaitFor([&] { return bool(reply = test::TakeModuleFrame(received)); }))
      << sim.log().toStdString();
  ASSERT_EQ(reply->status, ModuleRxStatus::Tunnel);
  const auto block = test::PanelReplyInTunnel(reply->frame);
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->sumGood);
  EXPECT_EQ(block->data(), Bytes(sim::DefaultMemory().panel, 512, 256));

  module->close();  // the program drops the module: the simulator ends
  ASSERT_TRUE(sim.waitForExit());
  EXPECT_EQ(sim.exitCode(), 0);
}

TEST(SimProcessTest, RefusesABadCommandLine) {
  test::SimProcess sim({"panel", "--pty", "--drop", "often"});
  ASSERT_TRUE(sim.waitForExit());
  // A bad value for --drop must end the program with code 2 and name the option in its log.
  EXPECT_EQ(sim.exitCode(), 2);
  EXPECT_TRUE(sim.log().contains("--drop"));
}

}  // namespace
}  // namespace vr8
