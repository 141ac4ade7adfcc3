// vr8q2-cli's safety net against vr8q2-sim: backups after a read and before
// a write, and the question before writing a file that holds no memory read
// from a device.
#include "images/DeviceBackups.h"
#include "images/Field.h"
#include "tests/e2e/E2eSupport.h"

#include <QDir>
#include <QFile>

using namespace vr8;
using namespace vr8::test;

namespace {

class CliSafetyNet : public ::testing::Test {
protected:
  void SetUp() override {
    // The tool's data folder, and with it the backups, are this test's own.
    qputenv("XDG_DATA_HOME", dir_.path("data").toLocal8Bit());
    memory_ = RandomMemory(57);
    SaveOrFail(memory_, dir_.path("device.r8j"));
    ASSERT_TRUE(sim_.start({"panel", "--pty", "--stay", "--memory", dir_.path("device.r8j"),
                            "--save", dir_.path("after.r8j")}));
  }
  QStringList cli(const QStringList &command) {
    return QStringList{"--serial", sim_.path(), "--timeout", "60"} + command;
  }
  std::vector<BackupEntry> backups() {
    return ListBackups(BackupFolder(dir_.path("data/R8J")));
  }

  TempDir dir_;
  SimProcess sim_;
  DeviceModel memory_;
};

}  // namespace

TEST_F(CliSafetyNet, ReadAndWriteKeepBackupsOfWhatThePanelHolds) {
  const QString file = dir_.path("site.r8j");
  const auto read = RunCli(cli({"read", file}));
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  auto list = backups();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(read.err.contains(list[0].path)) << read.err.toStdString();
  DeviceModel backup = LoadOrFail(list[0].path);
  EXPECT_TRUE(SameRange(backup.PanelImage, memory_.PanelImage, 0, kPanelConfigEnd));
  EXPECT_EQ(backup.PanelBaseline, backup.PanelImage);
  EXPECT_EQ(backup.ModuleImage, Image{});

  ASSERT_EQ(RunCli({"set", file, "panel.input1.name=Brama"}).exitCode, 0);
  const auto write = RunCli(cli({"write", file}));
  ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
  list = backups();
  ASSERT_EQ(list.size(), 2u);
  // Made before the write: the panel as it was, without the edit.
  backup = LoadOrFail(list[0].path);
  EXPECT_TRUE(SameRange(backup.PanelImage, memory_.PanelImage, 0, kPanelConfigEnd));

  ASSERT_EQ(RunCli(cli({"--no-backup", "read", file})).exitCode, 0);
  EXPECT_EQ(backups().size(), 2u);
}

TEST_F(CliSafetyNet, AFileWithoutDeviceMemoryIsWrittenOnlyWithYes) {
  const QString file = SaveOrFail(DeviceModel{}, dir_.path("blank.r8j"));
  ASSERT_EQ(RunCli({"set", file, "panel.input1.name=Brama"}).exitCode, 0);

  const auto refused = RunCli(cli({"write", file}));
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains("centrala")) << refused.err.toStdString();
  EXPECT_TRUE(refused.err.contains("-> Nie")) << refused.err.toStdString();

  const auto forced = RunCli(cli({"--yes", "write", file}));
  EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
  EXPECT_TRUE(backups().empty());  // nothing known of the device to back up

  sim_.stop();
  const DeviceModel device = LoadOrFail(dir_.path("after.r8j"));
  EXPECT_TRUE(SameRange(device.PanelImage, LoadOrFail(file).PanelImage, 0, kPanelConfigEnd));
}

TEST_F(CliSafetyNet, OnAFullDiskNeitherTheBackupNorTheFileIsCutAndNoBackupIsPushedOut) {
  const QString file = dir_.path("site.r8j");
  ASSERT_EQ(RunCli(cli({"read", file})).exitCode, 0);
  const auto kept = backups();
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_EQ(RunCli({"set", file, "panel.input1.name=Brama"}).exitCode, 0);
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  saved.close();
  const auto filesIn = [](const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
  };
  const QStringList files = filesIn(dir_.root()), backupFiles = filesIn(kept[0].path.section('/', 0, -2));

  // The backup after the read is the first to meet the full disk; without
  // backups, the save of the file itself.
  for (const QStringList &command : {QStringList{"read", file}, QStringList{"--no-backup", "read", file}}) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const auto r = RunCliOnAFullDisk(cli(command), 4096);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Nie można zapisać pliku")) << r.err.toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), bytes);
    saved.close();
    EXPECT_EQ(filesIn(dir_.root()), files);
    EXPECT_EQ(filesIn(kept[0].path.section('/', 0, -2)), backupFiles);
  }
  ASSERT_EQ(backups().size(), 1u);
  EXPECT_EQ(backups()[0].path, kept[0].path);
}
