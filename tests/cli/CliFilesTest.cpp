// Files the tool meets in a hostile place: a full disk, a pipe or a folder
// where a file should be, and a report asked to go over its own input.
#include "images/ConfigFile.h"
#include "tests/support/CliRunner.h"
#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vr8;
using test::RunCli;
using test::RunCliOnAFullDisk;

namespace {

// Returns empty when the file cannot be opened, so a file that never appeared compares as empty.
QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are listed too, so a leftover temporary file would change the listing.
QStringList filesIn(const QString &folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Baseline and image get the same bytes, i × 13 cut to a byte, so the site file holds no pending
// edit.
QString siteFile(const test::TempDir &dir) {
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) m.PanelBaseline[i] = m.PanelImage[i] = quint8(i * 13);
  const QString path = dir.path("site.r8j");
  EXPECT_TRUE(SaveImages(m, path));
  return path;
}

// The file and a report are made first with room to spare, then each command is repeated under
// each limit. Both must exit with 2 and a message naming the save or the report and the size
// limit, leaving both files' bytes as they were.
TEST(CliFullDisk, ASaveThatDoesNotFitKeepsTheOldFileLeavesNoTemporaryFileAndSaysWhy) {
  test::TempDir dir;
  const QString path = siteFile(dir);
  const QString report = dir.path("site.html");
  ASSERT_EQ(RunCli({"report", path, "--html", report}).exitCode, 0);
  const QByteArray config = fileBytes(path), html = fileBytes(report);
  const QStringList before = filesIn(dir.root());
  const QString tooLarge = QStringLiteral("plik przekracza dozwolony rozmiar");

  // A room of 0 refuses the first byte, while 4096 lets part of the file out before the limit.
  for (const rlim_t room : {rlim_t(0), rlim_t(4096)}) {
    SCOPED_TRACE(room);
    auto r = RunCliOnAFullDisk({"set", path, "module.gprs.apn=FULL"}, room);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Nie można zapisać pliku") && r.err.contains(tooLarge)) << r.err.toStdString();
    r = RunCliOnAFullDisk({"report", path, "--html", report}, room);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("Nie można zapisać raportu") && r.err.contains(tooLarge)) << r.err.toStdString();
    EXPECT_EQ(fileBytes(path), config);
    EXPECT_EQ(fileBytes(report), html);
    // An unchanged listing means no temporary file stayed behind.
    EXPECT_EQ(filesIn(dir.root()), before);
  }
  // With room the same command goes through.
  EXPECT_EQ(RunCli({"set", path, "module.gprs.apn=FULL"}).exitCode, 0);
}

// mkfifo makes a named pipe; the scratch folder and /dev/zero stand in for a folder and a device.
TEST(CliFiles, APipeAFolderOrADeviceIsRefusedBeforeItIsOpened) {
  test::TempDir dir;
  const QString site = siteFile(dir);
  const QString fifo = dir.path("pipe.r8j");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString port = QString::number(test::FreeLocalPort());
  // Each odd path goes into every place a command reads or writes a file, including the link
  // commands' file and log arguments.
  for (const QString &odd : {fifo, dir.root(), QStringLiteral("/dev/zero")}) {
    const QStringList cases[] = {
        {"show", odd},
        {"set", odd, "module.gprs.apn=x"},
        {"diff", site, odd},
        {"diff", "--pending", odd},
        {"decode-events", odd},
        {"report", odd, "--html", dir.path("r.html")},
        {"--listen", port, "--bind", "127.0.0.1", "--timeout", "1", "read", odd},
        {"--listen", port, "--bind", "127.0.0.1", "--timeout", "1", "write", odd},
        {"--listen", port, "--bind", "127.0.0.1", "--timeout", "1", "events", odd},
        {"--listen", port, "--bind", "127.0.0.1", "--timeout", "1", "--log", odd, "status"},
    };
    for (const QStringList &args : cases) {
      SCOPED_TRACE(args.join(' ').toStdString());
      const auto r = RunCli(args, 20000);  // a pipe opened for reading would wait for ever
      EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
      EXPECT_TRUE(r.err.contains("nie jest zwykły plik")) << r.err.toStdString();
    }
  }
  // Nor does a report or a save go over one.
  for (const QString &odd : {fifo, dir.root()}) {
    // Used as an output, too: the report must neither write into the pipe nor go over the folder.
    EXPECT_EQ(RunCli({"report", site, "--html", odd}, 20000).exitCode, 2);
  }
  // Only the two files made here remain, so no refused command left anything behind.
  EXPECT_EQ(filesIn(dir.root()), (QStringList{"pipe.r8j", "site.r8j"}));
}

// The input is reached as itself, through a symbolic link, through a hard link and by a path with
// "./" in it. Each must be recognised as the same file, for both formats.
TEST(CliFiles, AReportNeverGoesOverItsOwnInputByAnyName) {
  test::TempDir dir;
  const QString site = siteFile(dir);
  const QByteArray config = fileBytes(site);
  ASSERT_TRUE(QFile::link(site, dir.path("link.r8j")));
  ASSERT_EQ(::link(QFile::encodeName(site).constData(),
                   QFile::encodeName(dir.path("hard.r8j")).constData()),
            0);
  const QStringList outputs[] = {
      {site},
      {dir.path("link.r8j")},
      {dir.path("hard.r8j")},
      {dir.path("./site.r8j")},
  };
  for (const QStringList &out : outputs) {
    for (const char *format : {"--html", "--pdf"}) {
      SCOPED_TRACE(out.first().toStdString() + format);
      const auto r = RunCli({"report", site, format, out.first()});
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_TRUE(r.err.contains("overwrite its input")) << r.err.toStdString();
      EXPECT_EQ(fileBytes(site), config);
    }
  }
  // Through the link as the input too.
  EXPECT_EQ(RunCli({"report", dir.path("link.r8j"), "--html", site}).exitCode, 2);
  // The link used as the input is caught too, and the file keeps its bytes.
  EXPECT_EQ(fileBytes(site), config);
}

}  // namespace
