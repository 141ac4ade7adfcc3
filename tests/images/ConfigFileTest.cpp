/*
 * Tests saving and loading the four images as one file of kConfigFileSize bytes. The file holds
 * the panel image, panel baseline, module baseline and module image, 2048 bytes each, in that
 * order. A short, empty, missing or non-regular file must fail with a message and leave the model
 * and ConfigFile's current name untouched. Saves are checked against a file-size limit that
 * behaves like a full disk: the old file must survive and no temporary file may remain.
 */
#include "images/ConfigFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vr8;

namespace {

// Each image gets a different pattern, so a swapped or misplaced image fails the comparisons.
// quint8 wraps the products to 0..255.
DeviceModel patternedModel() {
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) {
    m.PanelImage[i] = quint8(i);
    m.PanelBaseline[i] = quint8(i * 3);
    m.ModuleBaseline[i] = quint8(i * 5 + 1);
    m.ModuleImage[i] = quint8(i * 7 + 2);
  }
  return m;
}

void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  // A failed ASSERT here returns only from this helper; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

}  // namespace

TEST(ConfigFile, RoundTripKeepsAllFourImagesAndTheirPendingEdits) {
  test::TempDir dir;
  const DeviceModel saved = patternedModel();
  ASSERT_TRUE(SaveImages(saved, dir.path("a.r8j")));
  EXPECT_EQ(QFileInfo(dir.path("a.r8j")).size(), kConfigFileSize);

  DeviceModel loaded;
  ASSERT_TRUE(LoadImages(loaded, dir.path("a.r8j")));
  EXPECT_EQ(loaded.PanelImage, saved.PanelImage);
  EXPECT_EQ(loaded.PanelBaseline, saved.PanelBaseline);
  EXPECT_EQ(loaded.ModuleBaseline, saved.ModuleBaseline);
  EXPECT_EQ(loaded.ModuleImage, saved.ModuleImage);
}

TEST(ConfigFile, FileOrderIsPanelImagePanelBaselineModuleBaselineModuleImage) {
  test::TempDir dir;
  DeviceModel m;
  m.PanelImage[0] = 1;
  m.PanelBaseline[0] = 2;
  m.ModuleBaseline[0] = 3;
  m.ModuleImage[0] = 4;
  ASSERT_TRUE(SaveImages(m, dir.path("o.r8j")));
  QFile f(dir.path("o.r8j"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray data = f.readAll();
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(data[2048], 2);
  EXPECT_EQ(data[4096], 3);
  EXPECT_EQ(data[6144], 4);
}

TEST(ConfigFile, ALongerFileLoadsItsFirst8192Bytes) {
  test::TempDir dir;
  // Byte 8191 is the last byte of the module image, so it must land at ModuleImage[2047]. Bytes
  // past 8192 are ignored.
  QByteArray bytes(10000, '\x11');
  bytes[8191] = '\x22';
  writeBytes(dir.path("long.r8j"), bytes);
  DeviceModel m;
  ASSERT_TRUE(LoadImages(m, dir.path("long.r8j")));
  EXPECT_EQ(m.ModuleImage[2047], 0x22);
  EXPECT_EQ(m.PanelImage[0], 0x11);
}

TEST(ConfigFile, RefusedFilesChangeNothing) {
  test::TempDir dir;
  writeBytes(dir.path("short.r8j"), QByteArray(3000, '\x7F'));
  writeBytes(dir.path("empty.r8j"), QByteArray());
  for (const char *name : {"short.r8j", "empty.r8j", "missing.r8j"}) {
    SCOPED_TRACE(name);
    const DeviceModel before = patternedModel();
    DeviceModel m = before;
    ConfigFile file;
    // The name is set beforehand so the test can check that a failed load keeps it.
    file.currentFileName = "/kept/name.r8j";
    const FileResult r = file.load(m, dir.path(name));
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(m.PanelImage, before.PanelImage);
    EXPECT_EQ(m.PanelBaseline, before.PanelBaseline);
    EXPECT_EQ(m.ModuleBaseline, before.ModuleBaseline);
    EXPECT_EQ(m.ModuleImage, before.ModuleImage);
    EXPECT_EQ(file.currentFileName, "/kept/name.r8j");
  }
}

TEST(ConfigFile, AFailedSaveIsReportedAndLeavesTheOldFileIntact) {
  test::TempDir dir;
  const DeviceModel first = patternedModel();
  ASSERT_TRUE(SaveImages(first, dir.path("keep.r8j")));
  // A path inside a folder that does not exist cannot be written.
  const FileResult r = SaveImages(DeviceModel{}, dir.path("nowhere/x.r8j"));
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.isEmpty());
  // Saving over a folder fails too and must not touch the folder or the file.
  EXPECT_FALSE(SaveImages(DeviceModel{}, dir.root()));
  DeviceModel back;
  // After both failed saves the first file still loads with its own contents.
  ASSERT_TRUE(LoadImages(back, dir.path("keep.r8j")));
  EXPECT_EQ(back.PanelImage, first.PanelImage);
}

TEST(ConfigFile, LoadSetsTheCurrentNameAndSaveAsFollowsTheChosenPath) {
  test::TempDir dir;
  ConfigFile file;
  DeviceModel m;
  ASSERT_TRUE(file.saveAs(m, dir.path("one.r8j")));
  // saveAs records the chosen path, and load records the loaded path, so both objects end up with
  // the same full name.
  EXPECT_TRUE(file.currentFileName.endsWith("one.r8j"));
  ConfigFile other;
  ASSERT_TRUE(other.load(m, dir.path("one.r8j")));
  EXPECT_EQ(other.currentFileName, file.currentFileName);
  // The extension is added only when the path lacks it.
  EXPECT_EQ(WithDefaultExtension("/x/site"), "/x/site.r8j");
  EXPECT_EQ(WithDefaultExtension("/x/site.r8j"), "/x/site.r8j");
}

// --- A full disk ---------------------------------------------------------------
// A file-size limit below one configuration stands in for a full disk: the
// write fails as the data reaches the disk, after every write call returned.

namespace {

// Half a configuration, so a save is cut off partway through.
constexpr rlim_t kRoomForHalfAFile = kConfigFileSize / 2;

QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder) {
  // Hidden and system entries are listed too, so a leftover temporary file cannot go unseen.
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

TEST(SafeSave, AFullDiskLeavesTheOldFileAndNoTemporaryFileAndSaysWhy) {
  test::TempDir dir;
  const QString path = dir.path("site.r8j");
  ASSERT_TRUE(SaveImages(patternedModel(), path));
  const QByteArray before = fileBytes(path);

  DeviceModel edited = patternedModel();
  // The edit makes the failed save differ from what is on disk, so a partial overwrite would show.
  edited.ModuleImage[100] ^= 0xFF;
  FileResult r;
  {
    // The limit is held only inside this block, so the checks after it run without it.
    test::FileSizeLimit full(kRoomForHalfAFile);
    r = SaveImages(edited, path);
  }
  EXPECT_FALSE(r);
  // The message must name the file and carry the system's reason text.
  EXPECT_TRUE(r.error.contains("site.r8j")) << r.error.toStdString();
  EXPECT_TRUE(r.error.contains(QStringLiteral("plik przekracza dozwolony rozmiar"))) << r.error.toStdString();
  EXPECT_EQ(fileBytes(path), before);
  EXPECT_EQ(filesIn(dir.root()), QStringList{"site.r8j"});

  // A new file that cannot be written is not left behind at all.
  {
    test::FileSizeLimit full(kRoomForHalfAFile);
    // The safe-save routine is called directly on a path that does not exist yet.
    EXPECT_FALSE(SaveFileSafely(dir.path("new.r8j"), QByteArray(kConfigFileSize, 'x')));
  }
  EXPECT_EQ(filesIn(dir.root()), QStringList{"site.r8j"});
  // With room again the same save goes through.
  EXPECT_TRUE(SaveImages(edited, path));
  EXPECT_NE(fileBytes(path), before);
}

TEST(SafeSave, WhatIsNoRegularFileIsNeitherOpenedNorReplaced) {
  test::TempDir dir;
  const QString fifo = dir.path("pipe.r8j");
  // mkfifo creates a named pipe, which exists but is not a regular file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const QString &path : {fifo, dir.root(), QStringLiteral("/dev/zero")}) {
    SCOPED_TRACE(path.toStdString());
    DeviceModel model;
    const FileResult loaded = LoadImages(model, path);  // a pipe would block here
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(loaded.error.contains("nie jest zwykły plik")) << loaded.error.toStdString();
  }
  // Saving is refused before anything is written beside them.
  for (const QString &path : {fifo, dir.root()}) EXPECT_FALSE(SaveImages(DeviceModel{}, path));
  // The pipe is still there and still not a regular file, and nothing was written beside it.
  EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
  EXPECT_EQ(filesIn(dir.root()), QStringList{"pipe.r8j"});
}
