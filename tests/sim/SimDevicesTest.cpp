/*
 * Drives `PanelSim` and `ModuleSim` as the PC would, using the codecs in PcSide.h. Each simulator
 * gets a memory image and a callback that appends its outgoing frames to the `sent` buffer. The
 * tests cut replies out of that buffer with `TakePanelReply` or `TakeModuleFrame`, so an empty
 * result means the device sent nothing complete. In the module fixture the panel's output goes
 * into `module.sendFromPanel`, and `attachPanel` puts that panel behind the module.
 */
#include "sim/ModuleSim.h"
#include "sim/PanelSim.h"

#include "link/ModuleIdentity.h"
#include "tests/sim/PcSide.h"

#include <gtest/gtest.h>

namespace vr8::sim {
namespace {

// Byte i is (i*7 + seed) mod 256, so each seed gives a different image and a misplaced block
// shows.
Image Pattern(int seed) {
  Image image{};
  for (int i = 0; i < kImageSize; ++i) image[size_t(i)] = quint8(i * 7 + seed);
  return image;
}

QByteArray Bytes(const Image &image, int offset, int count) {
  return QByteArray(reinterpret_cast<const char *>(image.data()) + offset, count);
}

// A panel whose replies the test reads as the PC would.
class SimPanelTest : public ::testing::Test {
protected:
  // Sends one request and returns the next whole reply, or nothing if none came.
  std::optional<test::PanelReplyFound> ask(quint8 code, const QByteArray &data) {
    panel.receive(test::PanelRequest(code, data));
    return test::TakePanelReply(sent);
  }

  // The writes checked below land in this image, so tests compare it directly.
  Image memory = Pattern(1);
  RxBuffer sent;
  QStringList log;
  PanelSim panel{memory, [this](const QByteArray &f, int) { sent.append(f); },
                 [this](const QString &l) { log << l; }};
};

// A read is code 0x43 with `R` and a block digit. The reply's code is the block number and it
// carries 256 bytes in a 270-byte frame, so framing adds 14 bytes.
TEST_F(SimPanelTest, AnswersEveryBlockRead) {
  for (int block = 0; block < 8; ++block) {
    const auto reply = ask(0x43, "R" + QByteArray::number(block));
    ASSERT_TRUE(reply) << block;
    EXPECT_TRUE(reply->sumGood);
    EXPECT_EQ(reply->frame.size(), 270);
    EXPECT_EQ(reply->code(), block);
    EXPECT_EQ(reply->data(), Bytes(memory, block * 256, 256));
  }
  EXPECT_TRUE(log.contains("read block 7"));
}

// Code 0x82 writes block 2, so its bytes land at 2*256 = 512. 0x84 and a short 0x80 get no reply
// and leave memory as it was.
TEST_F(SimPanelTest, TakesConfigurationWritesOnly) {
  const QByteArray block(256, '\x5A');
  const auto reply = ask(0x82, block);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code(), 0x82);
  EXPECT_EQ(reply->data(), "W+");
  EXPECT_EQ(Bytes(memory, 512, 256), block);

  const Image before = memory;
  EXPECT_FALSE(ask(0x84, block));  // the event log is not written
  EXPECT_FALSE(ask(0x80, "short"));
  EXPECT_EQ(memory, before);
}

// `T6=` must be followed by twelve digits; four are refused. `R8` lies past blocks 0–7 and gets no
// reply.
TEST_F(SimPanelTest, SetsItsClockFromTwelveDigits) {
  const auto reply = ask(0x43, "T6=201503141592");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code(), 0x43);
  EXPECT_EQ(reply->data(), "T+");
  EXPECT_EQ(panel.clockDigits, "201503141592");
  EXPECT_FALSE(ask(0x43, "T6=2015"));
  EXPECT_FALSE(ask(0x43, "R8"));
  EXPECT_FALSE(ask(0x23, "OK"));  // the answer to a status frame needs no reply
}

// The status data is the first 21 bytes of the name, then `state`, `troubles1` and, since
// `troubles2` is left unset, a zero.
TEST_F(SimPanelTest, StatusFrameIsWhatThePcExpects) {
  panel.state = 0x08;
  panel.troubles1 = 0x01;
  panel.sendStatus();
  const auto status = test::TakePanelReply(sent);
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->sumGood);
  EXPECT_EQ(status->frame.size(), kPanelStatusFrameLength);
  EXPECT_EQ(status->code(), kPanelStatusCode);
  EXPECT_EQ(status->data().left(21), panel.nameText.left(21));
  EXPECT_EQ(status->data().mid(21), QByteArray("\x08\x01\x00", 3));
}

// A module (with or without a panel behind it) whose frames the test reads as the PC would.
class SimModuleTest : public ::testing::Test {
protected:
  // `key` is bumped before each request, so no two requests share a key; the key callback below
  // reads the same counter.
  std::optional<ModuleRxResult> ask(const QByteArray &payload) {
    module.receive(test::ModuleRequest(payload, quint8(++key)));
    return test::TakeModuleFrame(sent);
  }
  void withPanel() { module.attachPanel(&panel); }

  Image memory = Pattern(2);
  Image factory = Pattern(3);
  Image panelMemory = Pattern(4);
  RxBuffer sent;
  QStringList log;
  int key = 0x40;
  ModuleSim module{memory, factory, {2, 0, 1}, [this](const QByteArray &f, int) { sent.append(f); },
                   [this] { return quint8(key * 13); }, [this](const QString &l) { log << l; }};
  PanelSim panel{panelMemory, [this](const QByteArray &f, int) { module.sendFromPanel(f); },
                 [this](const QString &l) { log << l; }};
};

// The identifier is the first 8 bytes of module memory. The status text is frame bytes 5 up to the
// last byte, hence size minus 6, and version {2,0,1} reads as `2.01`.
TEST_F(SimModuleTest, IdentifiesItselfToTheRightIdentifierOnly) {
  const QByteArray id("ALFA    ");
  std::copy(id.begin(), id.end(), memory.begin());
  const auto rejected = ask("\x02" + QByteArray(8, '\0'));
  ASSERT_TRUE(rejected);
  EXPECT_EQ(rejected->status, ModuleRxStatus::Good);
  EXPECT_EQ(quint8(rejected->frame[4]), kModuleIdRejected);

  const auto accepted = ask("\x02" + id);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(quint8(accepted->frame[4]), kModuleIdentify);
  const QByteArray status = accepted->frame.mid(5, accepted->frame.size() - 6);
  EXPECT_EQ(status, module.statusText());
  EXPECT_EQ(ModuleFirmwareVersion(status), "2.01");
  EXPECT_EQ(ModuleIdentityText(status), "Q2+ wersja: 2.01  2015-05-07");
}

// All-zero identifier bytes make the module accept whatever identifier the request carries.
TEST_F(SimModuleTest, WithoutAnIdentifierItAnswersAnyone) {
  std::fill(memory.begin(), memory.begin() + 8, 0);
  const auto reply = ask("\x02" + QByteArray("whoever!"));
  ASSERT_TRUE(reply);
  EXPECT_EQ(quint8(reply->frame[4]), kModuleIdentify);
}

// The record's bytes 4–11 are the panel serial, 12–32 the name, and 33–35 `state`, `troubles1` and
// `troubles2` (0x40, 0, 0x02).
TEST_F(SimModuleTest, WithAPanelItsStatusCarriesThePanelsRecord) {
  std::fill(memory.begin(), memory.begin() + 8, 0);
  withPanel();
  panel.state = 0x40;
  panel.troubles2 = 0x02;
  const auto reply = ask("\x02" + QByteArray(8, '\0'));
  ASSERT_TRUE(reply);
  const QByteArray &frame = reply->frame;
  const QByteArray status = frame.mid(5, frame.size() - 6);
  EXPECT_GT(status.size(), 30);
  EXPECT_EQ(ModuleIdentityText(status), "Q2+ wersja: 2.01  2015-05-07 SN:" + module.serialNumber);
  // The PC reads a panel status record from frame offset 22 on.
  const QByteArray record = frame.mid(22);
  EXPECT_NE(record[0], 0);
  EXPECT_EQ(record.mid(4, 8), panel.serialNumber);
  EXPECT_EQ(record.mid(12, 21), panel.nameText.left(21));
  EXPECT_EQ(record.mid(33, 3), QByteArray("\x40\x00\x02", 3));
}

// 0x06 reads the 512-byte block n, with data from frame offset 6; block 4 gets no reply. 0x01
// writes 16 bytes at n*16, so 0x60 = 96 lands at 1536. 0x80 = 128 lands at 2048 and is refused.
TEST_F(SimModuleTest, ReadsAndWritesItsMemory) {
  const auto block = ask(QByteArray("\x06\x03", 2));
  ASSERT_TRUE(block);
  EXPECT_EQ(block->frame.size(), kModuleBlockReplyLength);
  EXPECT_EQ(block->frame.mid(6, 512), Bytes(memory, 3 * 512, 512));
  EXPECT_FALSE(ask(QByteArray("\x06\x04", 2)));

  const QByteArray data(16, '\x33');
  const auto ack = ask(QByteArray("\x01\x60", 2) + data);  // block 96, the last the PC writes
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->frame.mid(4, 2), QByteArray("\x01\x60", 2));
  EXPECT_EQ(Bytes(memory, 96 * 16, 16), data);
  const Image before = memory;
  EXPECT_FALSE(ask(QByteArray("\x01\x80", 2) + data));  // past the memory's end
  EXPECT_EQ(memory, before);
}

// Both three-byte reset payloads copy the factory image over memory. Release answers with a 6-byte
// frame, and the unknown 0x77 gets no reply.
TEST_F(SimModuleTest, FactoryResetReleaseAndUnknownRequests) {
  for (const QByteArray &reset : {QByteArray("\x59\x90\x20", 3), QByteArray("\x25\x79\x98", 3)}) {
    memory = Pattern(9);
    const auto done = ask(reset);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->frame.mid(4, 1), QByteArray(1, char(kModuleResetDone)));
    EXPECT_EQ(memory, factory);
  }
  const auto released = ask(QByteArray("\x0E", 1));
  ASSERT_TRUE(released);
  EXPECT_EQ(released->frame.size(), 6);
  EXPECT_EQ(quint8(released->frame[4]), kModuleRelease);
  EXPECT_FALSE(ask(QByteArray("\x77\x01", 2)));
}

// The tunnel payload is `kModuleTunnel`, a two-byte big-endian length, and then the panel request.
// With no panel attached nothing comes back; with one, the reply carries panel block 1, bytes
// 256–511.
TEST_F(SimModuleTest, PassesPanelFramesThroughTheTunnel) {
  const QByteArray request = test::PanelRequest(0x43, "R1");
  const QByteArray tunnel = test::TunnelPayload(request);
  EXPECT_FALSE(ask(tunnel));  // no panel behind it yet
  withPanel();
  const auto reply = ask(tunnel);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, ModuleRxStatus::Tunnel);
  const auto block = test::PanelReplyInTunnel(reply->frame);
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->sumGood);
  EXPECT_EQ(block->code(), 1);
  EXPECT_EQ(block->data(), Bytes(panelMemory, 256, 256));
}

}  // namespace
}  // namespace vr8::sim
