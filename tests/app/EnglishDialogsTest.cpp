// The backups, compare and report dialogs and the report itself in English
// leave no Polish but the device's own data; in Polish they keep their texts.
#include "LanguageCheck.h"
#include "LanguageFixture.h"

#include "../support/TempDir.h"
#include "app/BackupsDialog.h"
#include "app/CompareDialog.h"
#include "app/ProgramLanguage.h"
#include "app/ReportDialog.h"
#include "images/ConfigFile.h"
#include "images/DeviceBackups.h"
#include "images/WriteSafety.h"
#include "report/ConfigReport.h"
#include "images/ShownTexts.h"
#include "report/ReportRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include <algorithm>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;
using ::testing::IsEmpty;

// Polish an English dialog or report may show, and why.
const QStringList kDeviceData = {
    u"Garaż"_s,           // an input's name as the installer typed it: the device's data
    u"Kopie zapasowe"_s,  // the backups folder's name on disk, which the files and the CLI rely on
};

QStringList withoutDeviceData(const QStringList &texts) {
  QStringList left;
  for (QString text : texts) {
    for (const QString &data : kDeviceData) text.replace(data, QString());
    left << text;
  }
  return left;
}

// What a person reads in a dialog: its title, its widgets' texts and every
// cell and header of its lists.
QStringList dialogTexts(const QWidget &dialog) {
  QStringList texts = shownTexts(dialog);
  texts << dialog.windowTitle();
  for (const QTreeWidget *tree : dialog.findChildren<QTreeWidget *>()) {
    for (int c = 0; c < tree->columnCount(); ++c) texts << tree->headerItem()->text(c);
    for (int r = 0; r < tree->topLevelItemCount(); ++r)
      for (int c = 0; c < tree->columnCount(); ++c) texts << tree->topLevelItem(r)->text(c);
  }
  return texts;
}

// The report as a person reads it, line by line (a line break in a
// paragraph is the document's line separator).
QStringList reportLines(const DeviceModel &model) {
  QTextDocument document;
  document.setHtml(ConfigurationReportHtml(model, u"site.r8j"_s, QDateTime::currentDateTime()));
  static const QRegularExpression lineEnd(u"[\n\u2028]"_s);
  return document.toPlainText().split(lineEnd, Qt::SkipEmptyParts);
}

class DialogLanguageTest : public LanguageFixture {
protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // A pending edit (the PIN), and two differences in the other file.
    ASSERT_EQ(StoreField(model, *FindField("module.gsm.pin"), u"2468"_s), "");
    DeviceModel other = model;
    ASSERT_EQ(StoreField(other, *FindField("panel.input1.name"), u"Garaż"_s), "");
    ASSERT_EQ(StoreField(other, *FindField("module.gprs.apn"), u"internet"_s), "");
    otherPath = temp.path(u"other.r8j"_s);
    ASSERT_TRUE(SaveImages(other, otherPath));
    backups = temp.path(u"Kopie zapasowe"_s);
    ASSERT_TRUE(WriteBackup(model, Device::Panel, backups, QDateTime(QDate(2026, 5, 1), QTime(12, 30)),
                            nullptr, kBackupsKept, BackupKind::AfterRead));
  }

  TempDir temp;
  QString otherPath, backups;
};

TEST_F(DialogLanguageTest, EnglishDialogsAndReportLeaveNoPolishButTheDevicesData) {
  use(kEnglish);
  open(false).show();

  BackupsDialog backupList(backups, window.get());
  const QStringList backupTexts = dialogTexts(backupList);
  EXPECT_THAT(polishAmong(withoutDeviceData(backupTexts)), IsEmpty());
  EXPECT_THAT(backupTexts, ::testing::IsSupersetOf({u"Backups"_s, u"panel"_s, u"after a read"_s, u"Made"_s}));

  CompareDialog *compare = window->showCompare();
  ASSERT_TRUE(compare->compareWithFile(otherPath));
  ASSERT_EQ(compare->rows()->topLevelItemCount(), 2);
  const QStringList compareTexts = dialogTexts(*compare);
  EXPECT_THAT(polishAmong(withoutDeviceData(compareTexts)), IsEmpty());
  // The page and the caption as the English pages show them.
  EXPECT_EQ(compare->rows()->topLevelItem(0)->text(1), u"Inputs"_s);
  EXPECT_EQ(compare->rows()->topLevelItem(0)->text(2), u"1: Input name"_s);
  // The page filter still finds the rows by the page's English name.
  compare->pageFilter()->setCurrentIndex(compare->pageFilter()->findText(u"Inputs"_s));
  Q_EMIT compare->pageFilter()->activated(compare->pageFilter()->currentIndex());
  EXPECT_FALSE(compare->rows()->topLevelItem(0)->isHidden());
  EXPECT_TRUE(compare->rows()->topLevelItem(1)->isHidden());
  compare->compareWithBaselines();  // the pending PIN, masked nowhere here: a value
  EXPECT_THAT(polishAmong(withoutDeviceData(dialogTexts(*compare))), IsEmpty());
  compare->close();

  ReportDialog report(window.get());
  EXPECT_THAT(polishAmong(dialogTexts(report)), IsEmpty());

  const QStringList lines = reportLines(model);
  EXPECT_THAT(polishAmong(withoutDeviceData(lines)), IsEmpty());
  // A check box reads yes/no (lower case, which the check above lets by).
  EXPECT_THAT(lines, ::testing::AllOf(::testing::Contains(u"no"_s), ::testing::Not(::testing::Contains(u"nie"_s)),
                                      ::testing::Not(::testing::Contains(u"tak"_s))));
  EXPECT_THAT(lines, ::testing::IsSupersetOf({u"VR8Q2 configuration"_s, u"VR8+ panel"_s, u"Q2+ module"_s,
                                              u"Setting"_s, u"Value"_s, u"Inputs"_s, u"Input name"_s}));
}

// The file and write messages the desktop shows come from the core; in
// English they read English, and Polish again without the translator (as
// the command-line tool prints them).
TEST_F(DialogLanguageTest, CoreMessagesFollowTheProgramsLanguage) {
  const auto messages = [&] {
    DeviceModel loaded;
    const QString tooShort = temp.path(u"short.r8j"_s);
    QFile file(tooShort);
    file.open(QIODevice::WriteOnly);
    file.write("x");
    file.close();
    return QStringList{LoadImages(loaded, temp.path(u"missing.r8j"_s)).error, LoadImages(loaded, tooShort).error,
                       SaveImages(model, temp.root()).error, UnseenWriteQuestion({Device::Module})};
  };
  use(kEnglish);
  const QStringList english = messages();
  EXPECT_THAT(polishAmong(english), IsEmpty());
  EXPECT_TRUE(english[0].startsWith(u"Cannot open the file "_s)) << english[0].toStdString();
  EXPECT_TRUE(english[1].endsWith(u"is not a configuration file (1 bytes instead of 8192)."_s));
  EXPECT_TRUE(english[2].endsWith(u"this is not an ordinary file but a folder, a pipe or a device"_s));
  EXPECT_TRUE(english[3].startsWith(u"The configuration (module) has not been read"_s));
  UninstallLanguage(*qApp);
  const QStringList polish = messages();
  EXPECT_TRUE(polish[0].startsWith(u"Nie można otworzyć pliku "_s));
  EXPECT_TRUE(polish[2].endsWith(u"to nie jest zwykły plik, lecz folder, potok lub urządzenie"_s));
  EXPECT_TRUE(polish[3].startsWith(u"Konfiguracja (moduł) nie została odczytana"_s));
}

// The Polish texts as they have always been: a person who knows them finds them.
TEST_F(DialogLanguageTest, PolishDialogsAndReportKeepTheirTexts) {
  open(false).show();
  BackupsDialog backupList(backups, window.get());
  CompareDialog *compare = window->showCompare();
  ASSERT_TRUE(compare->compareWithFile(otherPath));
  ReportDialog report(window.get());
  const QTreeWidgetItem &backup = *backupList.findChild<QTreeWidget *>(u"backupList"_s)->topLevelItem(0);
  const QTreeWidgetItem &difference = *compare->rows()->topLevelItem(0);
  const struct {
    QString shown, polish;
  } cases[] = {
      {backupList.windowTitle(), u"Kopie zapasowe"_s},
      {backupList.findChild<QTreeWidget *>()->headerItem()->text(3), u"Kopia zrobiona"_s},
      {backup.text(1), u"centrala"_s},
      {backup.text(3), u"po odczycie"_s},
      {backupList.findChild<QPushButton *>(u"restoreBackup"_s)->text(), u"&Przywróć…"_s},
      {compare->windowTitle(), u"Porównanie konfiguracji"_s},
      {compare->rows()->headerItem()->text(4), u"Wartość porównywana"_s},
      {difference.text(1), u"Wejścia"_s},
      {difference.text(2), FindField("panel.input1.name")->caption},
      {compare->findChild<QPushButton *>(u"applyTicked"_s)->text(), u"Zastosuj zaznaczone"_s},
      {report.windowTitle(), u"Raport konfiguracji"_s},
      {report.findChild<QCheckBox *>(u"showSecrets"_s)->text(), u"&Pokaż hasła w raporcie"_s},
      {report.findChild<QPushButton *>(u"saveReport"_s)->text(), u"&Zapisz raport…"_s},
  };
  for (const auto &c : cases) EXPECT_EQ(c.shown, c.polish);
  compare->close();

  const QStringList lines = reportLines(model);
  EXPECT_THAT(lines, ::testing::IsSupersetOf({u"Konfiguracja VR8Q2"_s, u"Centrala VR8+"_s, u"Moduł Q2+"_s,
                                              u"Ustawienie"_s, u"Wartość"_s, u"Wejścia"_s}));
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
    return line.startsWith(u"Zmiany nie zapisane w urządzeniach: 1, oznaczone * i kolorem; "_s);
  })) << lines.join(u'\n').toStdString();
}

}  // namespace
}  // namespace vr8::test
