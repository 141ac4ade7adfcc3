// Link faults end to end: vr8q2-cli against vr8q2-sim told to fall silent or
// hang up after a number of answers, and strangers at the TCP/IP server.
#include "images/Field.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/WaitFor.h"

#include <QFile>
#include <QTcpSocket>

using namespace vr8;
using namespace vr8::test;

namespace {

QByteArray fileBytes(const QString &path) {
  QFile f(path);
  // An unreadable file gives empty bytes, so a deleted file fails the comparison with its earlier
  // bytes.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Edits in every panel configuration block and in three module blocks.
DeviceModel EditedEverywhere(const DeviceModel &device) {
  // The copy keeps the device's baselines. XOR with 0x5A always changes a byte, so every panel
  // configuration block, at offset 0x40, and the module bytes at 0x100, 0x300 and 0x500 differ
  // from the baseline.
  DeviceModel m = device;
  for (int block = 0; block < kPanelConfigBlocks; ++block)
    m.PanelImage[block * kPanelBlockSize + 0x40] ^= 0x5A;
  for (int offset : {0x100, 0x300, 0x500}) m.ModuleImage[offset] ^= 0x5A;
  return m;
}

// The file after a cut write: the images as they were; each block's baseline
// is the image where the device acknowledged it, else what it was before.
void ExpectOnlyAcknowledgedBlocksWritten(const DeviceModel &saved, const DeviceModel &edited,
                                         Device device, int blockSize, const QList<int> &acked) {
  // The image must equal the edited one whatever was cut, so a failed write never rolls back the
  // edits. Each baseline block must match the edited image if it is in acked, or the old baseline
  // if not; with acked {0, 1}, only blocks 0 and 1 carry the edits.
  const Image &image = device == Device::Panel ? saved.PanelImage : saved.ModuleImage;
  const Image &baseline = device == Device::Panel ? saved.PanelBaseline : saved.ModuleBaseline;
  const Image &wanted = device == Device::Panel ? edited.PanelImage : edited.ModuleImage;
  const Image &before = device == Device::Panel ? edited.PanelBaseline : edited.ModuleBaseline;
  EXPECT_EQ(image, wanted);
  for (int block = 0; block * blockSize < kImageSize; ++block) {
    const int from = block * blockSize;
    const Image &expected = acked.contains(block) ? wanted : before;
    EXPECT_TRUE(SameRange(baseline, expected, from, from + blockSize)) << "block " << block;
  }
}

}  // namespace

TEST(LinkFaults, APanelWriteCutAtEachBlockLeavesExactlyTheAcknowledgedBlocksWritten) {
  // The panel simulator answers answered requests, then falls silent, and the 4-second timeout
  // ends the tool with exit 3. The expected acked list 0 … answered-1 means blocks are written in
  // order from block 0, one answer per block.
  for (int answered = 1; answered < kPanelConfigBlocks; ++answered) {
    SCOPED_TRACE(answered);
    TempDir dir;
    const DeviceModel device = RandomMemory(60 + answered);
    SaveOrFail(device, dir.path("device.r8j"));
    SimProcess sim;
    ASSERT_TRUE(sim.start({"panel", "--pty", "--memory", dir.path("device.r8j"), "--silent-after",
                           QString::number(answered)}));
    const DeviceModel edited = EditedEverywhere(device);
    const QString file = SaveOrFail(edited, dir.path("site.r8j"));

    const auto r = RunCli({"--serial", sim.path(), "--timeout", "4", "write", file});
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    QList<int> acked;
    for (int block = 0; block < answered; ++block) acked << block;
    const DeviceModel saved = LoadOrFail(file);
    ExpectOnlyAcknowledgedBlocksWritten(saved, edited, Device::Panel, kPanelBlockSize, acked);
    // The simulator is a panel, so the module baseline must stay as it was.
    EXPECT_EQ(saved.ModuleBaseline, edited.ModuleBaseline);
  }
}

TEST(LinkFaults, AModuleWriteCutAtEachChangedBlockLeavesExactlyTheAcknowledgedOnesWritten) {
  // These are the indexes of the write blocks holding the three edited module bytes; if the block
  // size were 0x100, they would be 1, 3 and 5.
  const QList<int> changedBlocks = {0x100 / kModuleWriteBlockSize, 0x300 / kModuleWriteBlockSize,
                                    0x500 / kModuleWriteBlockSize};
  for (int acks = 1; acks < changedBlocks.size(); ++acks) {
    SCOPED_TRACE(acks);
    TempDir dir;
    const DeviceModel device = RandomMemory(70 + acks);
    SaveOrFail(device, dir.path("device.r8j"));
    SimProcess sim;
    // The module is identified twice (on the silent line, then before the write).
    ASSERT_TRUE(sim.start({"module", "--pty", "--memory", dir.path("device.r8j"),
                           "--silent-after", QString::number(2 + acks)}));
    // With silent-after at 2 + acks, the first two answers go to the identifications and the next
    // acks answers acknowledge writes.
    const DeviceModel edited = EditedEverywhere(device);
    const QString file = SaveOrFail(edited, dir.path("q2.r8j"));

    // A silent line is the module's after about six seconds.
    const auto r = RunCli({"--serial", sim.path(), "--timeout", "10", "write", file});
    EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
    const DeviceModel saved = LoadOrFail(file);
    // Only changed blocks are sent, so the acknowledged ones are the first acks entries of
    // changedBlocks, not the first acks blocks of the image.
    ExpectOnlyAcknowledgedBlocksWritten(saved, edited, Device::Module, kModuleWriteBlockSize,
                                        changedBlocks.mid(0, acks));
    // A module write must leave the panel baseline untouched.
    EXPECT_EQ(saved.PanelBaseline, edited.PanelBaseline);
  }
}

TEST(LinkFaults, TheSerialDeviceVanishingMidReadEndsWithExitThreeAndTheFileUntouched) {
  TempDir dir;
  SimProcess sim;
  // The simulator goes away after two answers, which is different from falling silent.
  ASSERT_TRUE(sim.start({"panel", "--pty", "--hang-up-after", "2"}));
  const QString file = SaveOrFail(RandomMemory(80), dir.path("site.r8j"));
  const QByteArray before = fileBytes(file);

  const auto r = RunCli({"--serial", sim.path(), "--timeout", "20", "read", file});
  EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
  // The message must name a vanished device and not a timeout, so the two faults stay distinct.
  // The file must also match its earlier bytes exactly.
  EXPECT_TRUE(r.err.contains(QString::fromUtf8("zniknął"))) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("timed out")) << r.err.toStdString();
  EXPECT_EQ(fileBytes(file), before);
}

class ListeningCli : public ::testing::Test {
protected:
  QStringList cli(const QStringList &command) const {
    return QStringList{"--listen", QString::number(port_), "--bind", "127.0.0.1", "--timeout",
                       "40"} +
           command;
  }
  bool startModule(SimProcess &sim, const QStringList &extra = {}) {
    // memory_ is saved again on every start, so each module serves the seed-90 memory that
    // expectReadOfTheDevices checks.
    SaveOrFail(memory_, dir_.path("device.r8j"));
    return sim.start(QStringList{"module", "--connect", QStringLiteral("127.0.0.1:%1").arg(port_),
                                 "--with-panel", "--memory", dir_.path("device.r8j")} +
                     extra);
  }
  void expectReadOfTheDevices(const QString &file) {
    const DeviceModel got = LoadOrFail(file);
    EXPECT_EQ(got.ModuleImage, memory_.ModuleImage);
    EXPECT_TRUE(SameRange(got.PanelImage, memory_.PanelImage, 0, kPanelConfigEnd));
  }
  // Connects to the tool's server once it listens.
  bool connectWhenListening(QTcpSocket &socket) {
    // Each attempt first aborts whatever the previous one left, then allows 200 ms to connect,
    // retrying for up to 15 seconds while the tool starts listening.
    return WaitFor([&] {
      socket.abort();
      socket.connectToHost(QHostAddress::LocalHost, quint16(port_));
      return socket.waitForConnected(200);
    }, 15000);
  }

  TempDir dir_;
  DeviceModel memory_ = RandomMemory(90);
  const int port_ = FreeLocalPort();
};

TEST_F(ListeningCli, AModulePassingPanelStatusUpBeforeItIdentifiesIsStillTheModule) {
  SimProcess module;
  // --panel-status makes the module pass panel status up before it identifies. The read must still
  // finish as a module read.
  ASSERT_TRUE(startModule(module, {"--panel-status"}));
  const QString file = dir_.path("remote.r8j");
  const auto r = RunCli(cli({"read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  expectReadOfTheDevices(file);
}

TEST_F(ListeningCli, AStrayConnectionThatEndsBeforeTheModuleCallsIsNotTheEnd) {
  const QString file = dir_.path("remote.r8j");
  QProcess tool;
  // The tool runs as a separate QProcess without waiting, so the test can connect a stray socket
  // while the tool is still listening.
  tool.start(QStringLiteral(VR8Q2_BIN_DIR "/vr8q2-cli"), cli({"read", file}));
  QTcpSocket stray;
  ASSERT_TRUE(connectWhenListening(stray));
  stray.disconnectFromHost();
  Settle(500);  // the server sees it come and go
  // The tool must still be running after the stray connection came and went, that is, still
  // waiting for a module.
  ASSERT_EQ(tool.state(), QProcess::Running) << tool.readAllStandardError().toStdString();

  SimProcess module;
  ASSERT_TRUE(startModule(module));
  // 40 seconds matches the tool's own timeout, so a tool that never finishes fails here.
  ASSERT_TRUE(tool.waitForFinished(40000));
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  expectReadOfTheDevices(file);
}

TEST_F(ListeningCli, AModuleDroppingItsConnectionMidReadEndsWithExitThreeAndNoFile) {
  SimProcess module;
  // The identification and two blocks, then the connection goes.
  ASSERT_TRUE(startModule(module, {"--hang-up-after", "3"}));
  // The file does not exist beforehand, so any file found afterwards could only come from the cut
  // read.
  const QString file = dir_.path("remote.r8j");
  const auto r = RunCli(cli({"read", file}));
  EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
  // The message must say the link went down while reading, which sets a dropped connection apart
  // from a timeout, though both exit with 3.
  EXPECT_TRUE(r.err.contains("the link went down while reading")) << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(file));
}
