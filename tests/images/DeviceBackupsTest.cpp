/*
 * Tests the backups kept for each device. Backup file names are built from the device, a sanitised
 * identifier, the time and the kind, and are parsed back. A backup holds one device's baseline and
 * loads into only that device's images. Backups are listed newest first and pruned to a count per
 * device and identifier, and failures are reported. The last test covers the check of whether a
 * write would send memory never read from the device or loaded from a file. siteModel gives
 * identifiers in both baselines, plus pending edits that a backup must not contain.
 */
#include "images/DeviceBackups.h"
#include "images/Field.h"
#include "images/WriteSafety.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"

#include "../support/FileSizeLimit.h"
#include "../support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

// A fixed time makes every expected file name exact.
const QDateTime kNoon(QDate(2024, 5, 1), QTime(12, 30, 5));

// A model whose four images all differ, with identifiers in both baselines.
DeviceModel siteModel(const QString &panelId = u"12AB"_s) {
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) {
    m.PanelImage[i] = quint8(i * 7);
    m.ModuleImage[i] = quint8(i * 11);
  }
  // The identifiers are stored before the images are copied into the baselines, so both baselines
  // hold them. EXPECT reports a failed store but still returns the model.
  EXPECT_EQ(StoreField(m, *FindField(u"panel.monitoring.panelid"_s), panelId), "");
  EXPECT_EQ(StoreField(m, *FindField(u"module.module.id"_s), u"Q2-77"_s), "");
  m.PanelBaseline = m.PanelImage;
  m.ModuleBaseline = m.ModuleImage;
  m.PanelImage[0x20] ^= 0xFF;  // pending edits, which no backup holds
  m.ModuleImage[0x30] ^= 0xFF;
  return m;
}

TEST(BackupNames, NameTheDeviceItsIdentifierAndTheTimeAndReadBack) {
  struct Case {
    Device device;
    QString identifier;
    QString name;
    QString parsedIdentifier;
    BackupKind kind = BackupKind::Unknown;  // the names made before the kind was named
  } cases[] = {
      {Device::Panel, u"12AB"_s, u"centrala-12AB-2024-05-01_12-30-05.r8j"_s, u"12AB"_s},
      {Device::Module, u"Q2-77 "_s, u"modul-Q2_77-2024-05-01_12-30-05.r8j"_s, u"Q2_77"_s},
      {Device::Panel, u""_s, u"centrala-bez-numeru-2024-05-01_12-30-05.r8j"_s, u"bez-numeru"_s},
      {Device::Module, u"ąb/..\\x"_s, u"modul-_b____x-2024-05-01_12-30-05.r8j"_s, u"_b____x"_s},
      {Device::Panel, u"12AB"_s, u"centrala-12AB-2024-05-01_12-30-05-po-odczycie.r8j"_s, u"12AB"_s,
       BackupKind::AfterRead},
      {Device::Module, u"po-odczycie"_s, u"modul-po_odczycie-2024-05-01_12-30-05-przed-zapisem.r8j"_s,
       u"po_odczycie"_s, BackupKind::BeforeWrite},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(BackupFileName(c.device, c.identifier, kNoon, c.kind), c.name);
    const auto parsed = ParseBackupFileName(c.name);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->device, c.device);
    EXPECT_EQ(parsed->identifier, c.parsedIdentifier);
    EXPECT_EQ(parsed->when, kNoon);
    EXPECT_EQ(parsed->kind, c.kind);
  }
  // A second copy within the same second.
  const auto second = ParseBackupFileName(u"centrala-1-2024-05-01_12-30-05-przed-zapisem_2.r8j"_s);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->kind, BackupKind::BeforeWrite);
  // A wrong extension, month 13 and an unknown device prefix are all rejected.
  for (const QString &other : {u"site.r8j"_s, u"centrala-1-2024-05-01_12-30-05.bak"_s,
                              u"centrala-1-2024-13-01_12-30-05.r8j"_s,
                              u"zegar-1-2024-05-01_12-30-05.r8j"_s})
    EXPECT_FALSE(ParseBackupFileName(other)) << other.toStdString();
}

// Opening a backup of one device replaces that device's images only; a
// file that cannot be read changes nothing.
TEST(Backups, OpenInPlaceOfTheirDeviceOnly) {
  TempDir dir;
  const DeviceModel site = siteModel();
  QString path;
  ASSERT_TRUE(WriteBackup(site, Device::Module, dir.root(), kNoon, &path));
  DeviceModel mine;
  mine.PanelImage.fill(0x5A);
  mine.PanelBaseline.fill(0x5B);
  mine.ModuleImage.fill(0x11);
  DeviceModel before = mine;
  // Loading a module backup sets both module image and baseline to the site's module baseline. The
  // panel images keep their fills.
  ASSERT_TRUE(LoadBackup(mine, Device::Module, path));
  EXPECT_EQ(mine.ModuleImage, site.ModuleBaseline);
  EXPECT_EQ(mine.ModuleBaseline, site.ModuleBaseline);
  EXPECT_EQ(mine.PanelImage, before.PanelImage);
  EXPECT_EQ(mine.PanelBaseline, before.PanelBaseline);

  before = mine;
  // A missing file returns false, and neither device's images change.
  EXPECT_FALSE(LoadBackup(mine, Device::Panel, dir.path(u"missing.r8j"_s)));
  EXPECT_EQ(mine.PanelImage, before.PanelImage);
  EXPECT_EQ(mine.ModuleImage, before.ModuleImage);
}

TEST(Backups, HoldWhatTheDeviceHoldsAsImageAndBaselineAndNothingOfTheOtherDevice) {
  TempDir dir;
  const DeviceModel site = siteModel();
  for (Device device : {Device::Panel, Device::Module}) {
    QString path;
    ASSERT_TRUE(WriteBackup(site, device, dir.root(), kNoon, &path));
    DeviceModel back;
    ASSERT_TRUE(LoadImages(back, path));
    const Device other = device == Device::Panel ? Device::Module : Device::Panel;
    // The file holds the device's baseline as both its image and its baseline, so the pending
    // edits are left out. The other device's two images are all zeros.
    EXPECT_EQ(back.image(device), site.baseline(device));
    EXPECT_EQ(back.baseline(device), site.baseline(device));
    EXPECT_EQ(back.image(other), Image{});
    EXPECT_EQ(back.baseline(other), Image{});
  }
  const auto listed = ListBackups(dir.root());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_NE(listed[0].device, listed[1].device);
  // The identifier in the listing comes from the file name, so the module's shows the sanitised
  // "Q2_77".
  EXPECT_EQ(listed[0].identifier, listed[0].device == Device::Panel ? u"12AB"_s : u"Q2_77"_s);
}

TEST(Backups, TwoInOneSecondAreBothKeptAndTheNewestIsListedFirst) {
  TempDir dir;
  const DeviceModel site = siteModel();
  QString first, second, third;
  ASSERT_TRUE(WriteBackup(site, Device::Panel, dir.root(), kNoon, &first));
  ASSERT_TRUE(WriteBackup(site, Device::Panel, dir.root(), kNoon, &second));
  ASSERT_TRUE(WriteBackup(site, Device::Panel, dir.root(), kNoon.addSecs(-60), &third));
  // The second backup in the same second gets its own name instead of replacing the first.
  EXPECT_NE(first, second);
  const auto listed = ListBackups(dir.root());
  ASSERT_EQ(listed.size(), 3u);
  // Newest first: within the same second the later copy comes first, and the one a minute older
  // comes last.
  EXPECT_EQ(listed[0].path, second);
  EXPECT_EQ(listed[1].path, first);
  EXPECT_EQ(listed[2].path, third);
}

TEST(Backups, PruningKeepsTheNewestOfEachDeviceAndLeavesOtherFilesAlone) {
  TempDir dir;
  const DeviceModel siteA = siteModel(u"1111"_s);
  const DeviceModel siteB = siteModel(u"2222"_s);
  QFile mine(dir.path(u"notes.r8j"_s));
  ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
  mine.close();
  constexpr int kept = 3;
  // Five panel and five module backups of site A are written with kept = 3. Only +2, +3 and +4 may
  // survive for each. Site B's single panel backup is counted apart, because pruning groups by
  // device and identifier.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(WriteBackup(siteA, Device::Panel, dir.root(), kNoon.addSecs(i), nullptr, kept));
    ASSERT_TRUE(WriteBackup(siteA, Device::Module, dir.root(), kNoon.addSecs(i), nullptr, kept));
  }
  ASSERT_TRUE(WriteBackup(siteB, Device::Panel, dir.root(), kNoon, nullptr, kept));

  int panelA = 0, moduleA = 0, panelB = 0;
  for (const BackupEntry &e : ListBackups(dir.root())) {
    if (e.device == Device::Panel && e.identifier == u"1111") {
      ++panelA;
      EXPECT_GE(e.when, kNoon.addSecs(2)) << "an older one was kept";
    }
    if (e.device == Device::Module) ++moduleA;
    if (e.device == Device::Panel && e.identifier == u"2222") ++panelB;
  }
  EXPECT_EQ(panelA, kept);
  EXPECT_EQ(moduleA, kept);
  EXPECT_EQ(panelB, 1);
  // notes.r8j is not a backup name, so pruning leaves it.
  EXPECT_TRUE(mine.exists());
}

TEST(Backups, AFolderThatCannotBeMadeIsReported) {
  TempDir dir;
  QFile blocker(dir.path(u"file"_s));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // A regular file stands where the folder should be made, so the folder cannot be created.
  const FileResult r = WriteBackup(siteModel(), Device::Panel, dir.path(u"file/sub"_s), kNoon);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.isEmpty());
}

TEST(Backups, ABackupThatCannotBeWrittenIsReportedAndPushesOutNothing) {
  TempDir dir;
  const DeviceModel site = siteModel();
  QString good;
  ASSERT_TRUE(WriteBackup(site, Device::Panel, dir.root(), kNoon, &good, 1));
  FileResult r;
  QString written;
  {
    test::FileSizeLimit full(kConfigFileSize / 2);
    // With kept = 1, a failed write must not prune the good backup. The out-path stays empty and
    // no partial file remains.
    r = WriteBackup(site, Device::Panel, dir.root(), kNoon.addSecs(60), &written, 1);
  }
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_TRUE(written.isEmpty());
  EXPECT_EQ(QDir(dir.root()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(good).fileName()});

  // A short backup left by an earlier full disk does not count as one kept.
  QFile cut(dir.path(BackupFileName(Device::Panel, u"12AB"_s, kNoon.addSecs(120))));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.close();
  ASSERT_TRUE(WriteBackup(site, Device::Panel, dir.root(), kNoon.addSecs(180), nullptr, 2));
  EXPECT_TRUE(QFile::exists(good));
}

TEST(WriteSafety, AWriteIsOfUnseenMemoryUntilTheDeviceWasReadOrAFileWithItsMemoryLoaded) {
  const DeviceModel site = siteModel();
  DeviceModel blank;
  // Setting the bytes at kEventLog and kModuleWrittenEnd still leaves the device unseen, so
  // neither offset lies in the range a write sends.
  DeviceModel onlyEvents;  // a baseline with nothing in the written range
  onlyEvents.PanelBaseline[kEventLog] = 1;
  onlyEvents.ModuleBaseline[kModuleWrittenEnd] = 1;
  SeenMemory none, read, loaded;
  read.markRead(Device::Panel);
  loaded.markLoaded();
  struct Case {
    const char *what;
    const DeviceModel &model;
    const SeenMemory &seen;
    // Reading a device marks only that device as seen. Loading a file marks both, but only when a
    // baseline has a non-zero byte in the written range; a blank model stays unseen even after a
    // load.
    bool panelUnseen, moduleUnseen;
  } cases[] = {
      {"start-up", blank, none, true, true},
      {"device memory, never read nor loaded", site, none, true, true},
      {"panel read", site, read, false, true},
      {"file with device memory loaded", site, loaded, false, false},
      {"file saved before any read loaded", blank, loaded, true, true},
      {"only bytes that a write never sends", onlyEvents, loaded, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WritesUnseenMemory(c.model, c.seen, Device::Panel), c.panelUnseen);
    EXPECT_EQ(WritesUnseenMemory(c.model, c.seen, Device::Module), c.moduleUnseen);
  }
  // The given devices are filtered in their given order; with only the panel read, the module
  // alone remains.
  EXPECT_EQ(UnseenDevices(site, read, {Device::Module, Device::Panel}),
            std::vector<Device>{Device::Module});
  // The question shown before such a write must name the module.
  EXPECT_TRUE(UnseenWriteQuestion({Device::Module}).contains(u"moduł"_s));
}

}  // namespace
}  // namespace vr8::test
