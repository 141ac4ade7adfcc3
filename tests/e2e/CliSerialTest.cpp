// vr8q2-cli against vr8q2-sim over a pseudo-terminal, as an installer at the
// panel's (or the module's) serial port would use it.
#include "images/Field.h"
#include "tests/e2e/E2eSupport.h"
#include "tests/support/PtyPair.h"

#include "events/EventLines.h"

using namespace vr8;
using namespace vr8::test;

namespace {

// Every serial command goes to the simulator's pseudo-terminal with a 60-second timeout in front
// of the test's own arguments, so the simulator must already be started for sim.path() to name its
// port.
QStringList serialCli(const SimProcess &sim, const QStringList &command) {
  return QStringList{"--serial", sim.path(), "--timeout", "60"} + command;
}

// Each test calls startPanel first. memory_ is what the simulated panel starts with, and the
// simulator is told to save its memory to after.r8j, which deviceAfter reads back.
class SerialPanel : public ::testing::Test {
protected:
  // Any extra options, such as the fault injection in the noise test, come after the fixed ones.
  void startPanel(const QStringList &extra = {}) {
    // Seed 21 fixes the bytes, so memory_ stays equal to what device.r8j gives the simulator and
    // the tests can compare against it.
    memory_ = RandomMemory(21);
    SaveOrFail(memory_, dir_.path("device.r8j"));
    ASSERT_TRUE(sim_.start(QStringList{"panel", "--pty", "--stay", "--memory",
                                       dir_.path("device.r8j"), "--save",
                                       dir_.path("after.r8j")} +
                           extra));
  }
  DeviceModel deviceAfter() {
    // The simulator is stopped before after.r8j is loaded because it saves its memory only as it
    // ends; a load before that would not see what the tool wrote.
    sim_.stop();
    return LoadOrFail(dir_.path("after.r8j"));
  }

  TempDir dir_;
  SimProcess sim_;
  DeviceModel memory_;
};

}  // namespace

TEST_F(SerialPanel, ReadFillsTheConfigurationAndKeepsTheRestOfAnExistingFile) {
  startPanel();
  // The file starts with other bytes (seed 99), so the checks below can tell which bytes the read
  // replaced and which it left alone.
  const DeviceModel before = RandomMemory(99);
  const QString file = SaveOrFail(before, dir_.path("site.r8j"));

  const auto r = RunCli(serialCli(sim_, {"read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

  const DeviceModel got = LoadOrFail(file);
  // Both the image and the baseline below kPanelConfigEnd must now be the device's configuration.
  EXPECT_TRUE(SameRange(got.PanelImage, memory_.PanelImage, 0, kPanelConfigEnd));
  EXPECT_TRUE(SameRange(got.PanelBaseline, memory_.PanelImage, 0, kPanelConfigEnd));
  // Nothing read is marked as changed.
  EXPECT_TRUE(SameRange(got.PanelImage, got.PanelBaseline, 0, kPanelConfigEnd));
  // What a configuration read does not carry keeps the file's content.
  EXPECT_TRUE(SameRange(got.PanelImage, before.PanelImage, kPanelConfigEnd, kImageSize));
  // The simulator plays only a panel, so both module images must come through from the old file
  // untouched.
  EXPECT_EQ(got.ModuleImage, before.ModuleImage);
  EXPECT_EQ(got.ModuleBaseline, before.ModuleBaseline);
}

TEST_F(SerialPanel, WriteSendsThePendingEditsAndSavesTheNewBaselines) {
  startPanel();
  const QString file = dir_.path("site.r8j");
  // Reading first makes the baseline equal to the device, so the only pending differences are the
  // three edits set below.
  ASSERT_EQ(RunCli(serialCli(sim_, {"read", file})).exitCode, 0);
  ASSERT_EQ(RunCli({"set", file, "panel.input2.name=Okno salon", "panel.options.groundstart=1",
                    "panel.station1.phone=0226543210"})
                .exitCode,
            0);
  const DeviceModel edited = LoadOrFail(file);

  const auto r = RunCli(serialCli(sim_, {"write", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

  const DeviceModel saved = LoadOrFail(file);
  // The write must not alter any byte of the file's image across the whole image, not only inside
  // the configuration range.
  EXPECT_TRUE(SameRange(saved.PanelImage, edited.PanelImage, 0, kImageSize));
  // After the write the baseline has caught up with the image inside the configuration range, so
  // nothing is left pending.
  EXPECT_TRUE(SameRange(saved.PanelBaseline, saved.PanelImage, 0, kPanelConfigEnd));
  // With baseline and image equal, the show listing must have no line ending in " *".
  EXPECT_EQ(RunCli({"show", file}).out.count(" *\n"), 0);

  const DeviceModel device = deviceAfter();
  // The device must hold the edited configuration, which shows the edits really went over the line
  // and not only into the file.
  EXPECT_TRUE(SameRange(device.PanelImage, edited.PanelImage, 0, kPanelConfigEnd));
  // Block 3 is never sent: the device keeps its own.
  EXPECT_TRUE(SameRange(device.PanelImage, memory_.PanelImage, kPanelConfigEnd, 0x400));
}

TEST_F(SerialPanel, EventsPrintTheDevicesLogAndKeepItInTheFile) {
  startPanel();
  // The file holds the site's configuration (its names name the events) and
  // an old log that the new one replaces.
  DeviceModel site = memory_;
  // The log area from 0x400 to the end is zeroed in both image and baseline, so any log bytes
  // found there after the command can only have come from the device.
  for (int i = 0x400; i < kImageSize; ++i) site.PanelImage[i] = site.PanelBaseline[i] = 0;
  const QString file = SaveOrFail(site, dir_.path("events.r8j"));

  const auto r = RunCli(serialCli(sim_, {"events", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // The expected text is decoded with EventLines from the device's own memory. Requiring exactly
  // 255 lines makes a short log fail here rather than in the text comparison.
  const QStringList expected = EventLines(memory_.PanelImage);
  ASSERT_EQ(expected.size(), 255);
  // The output is the lines joined by newlines, with one newline after the last line.
  EXPECT_EQ(r.out, expected.join('\n') + '\n');
  const DeviceModel kept = LoadOrFail(file);
  EXPECT_TRUE(SameRange(kept.PanelImage, memory_.PanelImage, 0x400, kImageSize));
  // decode-events gets no serial options, so it works from the saved file alone and must print the
  // same text.
  EXPECT_EQ(RunCli({"decode-events", file}).out, r.out);

  // Without a file the lines come all the same, one per entry.
  const auto bare = RunCli(serialCli(sim_, {"events"}));
  ASSERT_EQ(bare.exitCode, 0) << bare.err.toStdString();
  // Only the line count is checked here, since without the file's configuration there are no site
  // names to match the text against.
  EXPECT_EQ(bare.out.count('\n'), 255);
}

TEST_F(SerialPanel, ClockAndStatusComplete) {
  startPanel();
  const auto clock = RunCli(serialCli(sim_, {"clock"}));
  EXPECT_EQ(clock.exitCode, 0) << clock.err.toStdString();
  const auto status = RunCli(serialCli(sim_, {"status"}));
  EXPECT_EQ(status.exitCode, 0) << status.err.toStdString();
  EXPECT_TRUE(status.out.startsWith("panel: ")) << status.out.toStdString();
  EXPECT_TRUE(status.out.contains("SN:")) << status.out.toStdString();
  // stop() returns what the simulator printed. Finding "clock set: " there is the only check that
  // the clock command did more than exit with 0.
  EXPECT_TRUE(sim_.stop().contains("clock set: ")) << "the clock request reached the panel";
}

TEST_F(SerialPanel, ReadSurvivesNoiseBadChecksumsAndDroppedReplies) {
  // The noise, bad checksum and drop rates are probabilities, and the fixed seed makes the same
  // faults happen on every run.
  startPanel({"--noise", "0.3", "--bad-sum", "0.2", "--drop", "0.2", "--seed", "5"});
  const QString file = dir_.path("noisy.r8j");
  const auto r = RunCli(serialCli(sim_, {"--log", dir_.path("link.log"), "read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(SameRange(LoadOrFail(file).PanelImage, memory_.PanelImage, 0, kPanelConfigEnd));
  QFile log(dir_.path("link.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  // Without "BAD CRC:" in the link log, a successful read could have come from a clean line and
  // would prove nothing about recovery.
  EXPECT_TRUE(log.readAll().contains("BAD CRC:")) << "the faults were really injected";
}

TEST(SerialModule, ReadAndWriteTheModuleOverTheSerialPort) {
  TempDir dir;
  const DeviceModel memory = RandomMemory(31);
  SaveOrFail(memory, dir.path("device.r8j"));
  SimProcess sim;
  ASSERT_TRUE(sim.start({"module", "--pty", "--stay", "--memory", dir.path("device.r8j"),
                         "--save", dir.path("after.r8j")}));
  const QString file = dir.path("q2.r8j");
  const auto read = RunCli(serialCli(sim, {"read", file}));
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  DeviceModel got = LoadOrFail(file);
  EXPECT_EQ(got.ModuleImage, memory.ModuleImage);
  // After the read, the baseline is the device's image, so the set below leaves the APN as the
  // only difference.
  EXPECT_EQ(got.ModuleBaseline, memory.ModuleImage);

  ASSERT_EQ(RunCli({"set", file, "module.gprs.apn=internet.plus"}).exitCode, 0);
  const DeviceModel edited = LoadOrFail(file);
  const auto write = RunCli(serialCli(sim, {"write", file}));
  ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
  // The whole module baseline becomes the edited image, even though only the range below
  // kModuleWrittenEnd reaches the device.
  EXPECT_EQ(LoadOrFail(file).ModuleBaseline, edited.ModuleImage);

  sim.stop();  // the simulator saves its memory as it ends
  const DeviceModel device = LoadOrFail(dir.path("after.r8j"));
  // The device takes the edits only below kModuleWrittenEnd. Above it, the device keeps its
  // original bytes.
  EXPECT_TRUE(SameRange(device.ModuleImage, edited.ModuleImage, 0, kModuleWrittenEnd));
  EXPECT_TRUE(SameRange(device.ModuleImage, memory.ModuleImage, kModuleWrittenEnd, kImageSize));
}

TEST(SerialModule, RefusalsEndWithExitOneAndTheProgramsMessage) {
  struct Case {
    QStringList simArgs;
    const char *message;
  };
  // Each case gives the simulator one option that makes the tool refuse it: an unsupported
  // firmware version, or an identifier other than the file's.
  const Case cases[] = {
      {{"--version", "2.02"}, "Program nie obsługuje tej wersji."},
      {{"--id", "ABCD"}, "Niezgodny identyfikator modułu."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    TempDir dir;
    DeviceModel file;  // the configuration names another module: "WXYZ"
    // The literal has eight characters before its terminator: four letters padded with spaces. i <
    // 8 copies exactly those into both the image and the baseline.
    for (int i = 0; i < 8; ++i) file.ModuleImage[i] = file.ModuleBaseline[i] = "WXYZ    "[i];
    SaveOrFail(file, dir.path("q2.r8j"));
    SimProcess sim;
    ASSERT_TRUE(sim.start(QStringList{"module", "--pty"} + c.simArgs));
    const auto r = RunCli(serialCli(sim, {"read", dir.path("q2.r8j")}));
    // Refusals exit with 1, apart from timeouts (3) and usage or port errors (2) checked below.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
  }
}

TEST(SerialLink, ASilentPortEndsWithTheTimeOut) {
  PtyPair pty;  // nobody answers at the other end
  ASSERT_TRUE(pty.ok());
  // The TempDir temporary lives until RunCli returns, so its folder exists for the whole run.
  const auto r = RunCli({"--serial", pty.slavePath(), "--timeout", "2", "read",
                         TempDir().path("never.r8j")});
  EXPECT_EQ(r.exitCode, 3) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("timed out"));
}

TEST(SerialLink, UsageAndPortErrorsExitWithTwo) {
  // Cases: a port that does not exist, --serial together with --listen, read without a file,
  // factory-reset without --yes, a zero timeout, and no link named at all. Each must exit with 2
  // and print something on stderr.
  const QStringList cases[] = {
      {"--serial", "/dev/no-such-port", "--timeout", "5", "clock"},
      {"--serial", "x", "--listen", "4000", "clock"},
      {"--serial", "x", "read"},
      {"--serial", "x", "factory-reset"},  // needs --yes
      {"--timeout", "0", "--serial", "x", "clock"},
      {"clock"},
  };
  for (const QStringList &args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.err.isEmpty());
  }
}

TEST(SerialModule, FactoryResetRestoresTheModuleWhenConfirmed) {
  SimProcess sim;
  ASSERT_TRUE(sim.start({"module", "--pty", "--stay", "--id", "ALFA"}));
  // --yes goes before the serial options, so it is accepted at the front of the command line.
  const auto r = RunCli(QStringList{"--yes"} + serialCli(sim, {"factory-reset"}));
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QString::fromUtf8("Przywrócono ustawienia fabryczne.")))
      << r.err.toStdString();
  // Without --yes nothing is sent at all.
  EXPECT_EQ(RunCli(serialCli(sim, {"factory-reset"})).exitCode, 2);
}
