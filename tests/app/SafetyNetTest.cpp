// The installer's safety net in the main window: the unsaved-changes
// question, the question before writing memory nobody has seen, backups
// around transfers, recent files, dropped files and the transfer status.
#include "ShellFixture.h"

#include "../support/TempDir.h"
#include "app/BackupsDialog.h"
#include "app/CompareDialog.h"
#include "app/FileDrop.h"
#include "app/IdleUpdater.h"
#include "app/MainToolbar.h"
#include "app/RecentFiles.h"
#include "app/TransferGuard.h"
#include "app/TransferStatus.h"
#include "events/StatusStripWidget.h"
#include "images/DeviceBackups.h"
#include "link/LinkSequencer.h"
#include "panel/PanelMap.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest/QTest>
#include <functional>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;
using Answer = FileDialogs::UnsavedAnswer;

class SafetyNetTest : public ShellFixture {
protected:
  MainWindow &start() {
    MainWindow &w = open(false);
    file.dataFolder = temp.root();
    w.show();
    return w;
  }

  // Runs `action`; the message box it opens gets `answer` pressed. Returns
  // the box's text and whether its default button was the one for No.
  struct Question {
    bool asked = false;
    QString text;
    bool noIsDefault = false;
  };
  Question answering(QMessageBox::StandardButton answer, const std::function<void()> &action) {
    Question q;
    // The answer goes with this call: when `action` asks nothing, the pending
    // answer must not fire later into another test's question.
    QObject answerGoesWithThisCall;
    QTimer::singleShot(0, &answerGoesWithThisCall, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      q.asked = true;
      q.text = box->text();
      q.noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
      box->button(answer)->click();
    });
    action();
    return q;
  }

  // Runs `action`; each message box it opens, in turn, gets the next of
  // `answers` pressed (No once they run out). Returns every question asked.
  std::vector<Question> answeringEach(const std::vector<QMessageBox::StandardButton> &answers,
                                     const std::function<void()> &action) {
    std::vector<Question> asked;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      asked.push_back({true, box->text(), box->defaultButton() == box->button(QMessageBox::No)});
      box->button(asked.size() <= answers.size() ? answers[asked.size() - 1] : QMessageBox::No)->click();
    });
    look.start();
    action();
    return asked;
  }

  QString backupFolder() const { return BackupFolder(temp.root()); }

  TempDir temp;
};

TEST_F(SafetyNetTest, ClosingAsksOnlyWhileTheImagesDifferFromTheLastSavedOrLoaded) {
  MainWindow &w = start();
  EXPECT_TRUE(w.close());  // nothing ever changed
  EXPECT_EQ(dialogs.unsavedQuestions, 0);

  w.show();
  model.PanelImage[0x10] = 5;
  dialogs.unsavedAnswers = {Answer::Cancel};
  EXPECT_FALSE(w.close());  // the installer stays
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(dialogs.unsavedQuestions, 1);

  // "Zapisz" whose save dialog is cancelled saves nothing: still open.
  dialogs.unsavedAnswers = {Answer::Save};
  dialogs.answers = {u""_s};
  EXPECT_FALSE(w.close());

  dialogs.unsavedAnswers = {Answer::Save};
  dialogs.answers = {temp.path(u"site"_s)};
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(QFile::exists(temp.path(u"site.r8j"_s)));

  // Saved: no question; an edit and its undoing by hand: none either.
  w.show();
  model.ModuleImage[3] = 9;
  model.ModuleImage[3] = 0;
  EXPECT_TRUE(w.close());
  EXPECT_EQ(dialogs.unsavedQuestions, 3);

  // The TCP/IP server port kept in the panel image is the program's setting.
  w.show();
  model.PanelImage[kServerPort] = 0x12;
  EXPECT_TRUE(w.close());
  EXPECT_EQ(dialogs.unsavedQuestions, 3);

  w.show();
  model.ModuleImage[3] = 9;
  dialogs.unsavedAnswers = {Answer::Discard};
  EXPECT_TRUE(w.close());
  EXPECT_EQ(dialogs.unsavedQuestions, 4);
}

TEST_F(SafetyNetTest, OpeningAndReadingAskFirstAndCancelKeepsTheImages) {
  MainWindow &w = start();
  SaveImages(model, temp.path(u"other.r8j"_s));
  model.PanelImage[0x10] = 5;

  dialogs.unsavedAnswers = {Answer::Cancel};
  w.files()->open();
  EXPECT_TRUE(dialogs.foldersShown.isEmpty());  // no open dialog
  EXPECT_EQ(model.PanelImage[0x10], 5);

  dialogs.unsavedAnswers = {Answer::Cancel};
  w.toolbar()->read->trigger();
  EXPECT_EQ(link.reads, 0);

  dialogs.unsavedAnswers = {Answer::Discard};
  w.toolbar()->read->trigger();
  EXPECT_EQ(link.reads, 1);

  dialogs.unsavedAnswers = {Answer::Discard};
  dialogs.answers = {temp.path(u"other.r8j"_s)};
  w.files()->open();
  EXPECT_EQ(model.PanelImage[0x10], 0);
  EXPECT_FALSE(w.files()->unsaved());  // just loaded
  EXPECT_EQ(dialogs.unsavedQuestions, 4);
}

TEST_F(SafetyNetTest, WritingMemoryNobodyHasSeenAsksWithNoAsTheDefault) {
  MainWindow &w = start();
  link.state.serialOpen = true;
  link.state.isModuleLink = false;  // a panel speaks on the line

  Question q = answering(QMessageBox::No, [&] { w.toolbar()->write->trigger(); });
  EXPECT_TRUE(q.asked);
  EXPECT_TRUE(q.noIsDefault);
  EXPECT_TRUE(q.text.contains(u"centrala"_s));
  EXPECT_EQ(link.writes, 0);

  q = answering(QMessageBox::Yes, [&] { w.toolbar()->write->trigger(); });
  EXPECT_TRUE(q.asked);
  EXPECT_EQ(link.writes, 1);
  EXPECT_TRUE(ListBackups(backupFolder()).empty());  // nothing known to back up
}

TEST_F(SafetyNetTest, AReadLeavesABackupAndAWriteMakesOneFirstWithoutAsking) {
  MainWindow &w = start();
  link.state.serialOpen = true;
  link.state.isModuleLink = false;
  // The panel's memory arrived.
  for (int i = 0; i < kImageSize; ++i) model.PanelImage[i] = model.PanelBaseline[i] = quint8(i);
  Q_EMIT link.operationFinished(kReadPanel);

  auto backups = ListBackups(backupFolder());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(backups[0].device, Device::Panel);
  DeviceModel backup;
  ASSERT_TRUE(LoadImages(backup, backups[0].path));
  EXPECT_EQ(backup.PanelImage, model.PanelBaseline);
  EXPECT_EQ(backup.PanelBaseline, model.PanelBaseline);

  model.PanelImage[0x40] = 0xEE;  // an edit, not yet on the device
  const Question q = answering(QMessageBox::No, [&] { w.toolbar()->write->trigger(); });
  EXPECT_FALSE(q.asked);
  EXPECT_EQ(link.writes, 1);
  backups = ListBackups(backupFolder());
  ASSERT_EQ(backups.size(), 2u);
  ASSERT_TRUE(LoadImages(backup, backups[0].path));
  EXPECT_EQ(backup.PanelImage[0x40], 0x40);  // what the device holds, not the edit
}

TEST_F(SafetyNetTest, ALoadedFileCountsAsSeenUnlessItHoldsNoDeviceMemory) {
  MainWindow &w = start();
  link.state.tcpChosen = true;  // module and panel
  DeviceModel site;
  site.PanelBaseline[1] = site.ModuleBaseline[1] = 1;
  SaveImages(site, temp.path(u"site.r8j"_s));
  SaveImages(DeviceModel{}, temp.path(u"blank.r8j"_s));

  ASSERT_TRUE(w.files()->openPath(temp.path(u"site.r8j"_s)));
  EXPECT_FALSE(answering(QMessageBox::No, [&] { w.toolbar()->write->trigger(); }).asked);
  EXPECT_EQ(link.writes, 1);

  ASSERT_TRUE(w.files()->openPath(temp.path(u"blank.r8j"_s)));
  const auto asked = answeringEach({QMessageBox::No, QMessageBox::No},
                                   [&] { w.toolbar()->write->trigger(); });
  ASSERT_EQ(asked.size(), 2u);  // one question per device
  EXPECT_TRUE(asked[0].text.contains(u"moduł"_s) && !asked[0].text.contains(u"centrala"_s));
  EXPECT_TRUE(asked[1].text.contains(u"centrala"_s) && !asked[1].text.contains(u"moduł"_s));
  EXPECT_EQ(link.writes, 1);
  EXPECT_TRUE(link.writtenAlone.isEmpty());
}

// Over TCP/IP a write reaches the module and the panel behind it: "Nie" for
// one device leaves the other's write standing, and only the device written
// gets its backup.
TEST_F(SafetyNetTest, NoForOneDeviceStillWritesTheOther) {
  MainWindow &w = start();
  link.state.tcpChosen = true;
  const struct {
    std::vector<QMessageBox::StandardButton> answers;  // the module's, then the panel's
    QList<Device> writtenAlone;
  } cases[] = {
      {{QMessageBox::No, QMessageBox::Yes}, {Device::Panel}},
      {{QMessageBox::Yes, QMessageBox::No}, {Device::Module}},
  };
  for (const auto &c : cases) {
    link.writtenAlone.clear();
    const auto asked = answeringEach(c.answers, [&] { w.toolbar()->write->trigger(); });
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(link.writtenAlone, c.writtenAlone);
    EXPECT_EQ(link.writes, 0);
  }
  // The panel was read: only the module is asked about; "Nie" writes the panel alone.
  model.PanelBaseline.fill(0x22);
  model.PanelImage = model.PanelBaseline;
  Q_EMIT link.operationFinished(kReadPanel);
  link.writtenAlone.clear();
  const auto asked = answeringEach({QMessageBox::No}, [&] { w.toolbar()->write->trigger(); });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].text.contains(u"moduł"_s));
  EXPECT_EQ(link.writtenAlone, QList<Device>{Device::Panel});
  const auto backups = ListBackups(backupFolder());
  ASSERT_EQ(backups.size(), 2u);
  EXPECT_EQ(backups[0].kind, BackupKind::BeforeWrite);
  EXPECT_EQ(backups[1].kind, BackupKind::AfterRead);
  for (const BackupEntry &b : backups) EXPECT_EQ(b.device, Device::Panel);
}

TEST_F(SafetyNetTest, RecentFilesListTheNewestEightAndOpenFromTheMenu) {
  EXPECT_EQ(WithRecentFile({u"a"_s, u"b"_s, u"c"_s}, u"b"_s, 8), (QStringList{"b", "a", "c"}));
  EXPECT_EQ(WithRecentFile({u"a"_s, u"b"_s}, u"c"_s, 2), (QStringList{"c", "a"}));

  MainWindow &w = start();
  RecentFiles &recent = *w.recentFiles();
  for (int i = 0; i < 9; ++i) {
    dialogs.answers = {temp.path(u"site%1.r8j"_s.arg(i))};
    w.files()->saveAs();
  }
  ASSERT_EQ(recent.files().size(), RecentFiles::kKept);
  EXPECT_EQ(recent.files().first(), temp.path(u"site8.r8j"_s));
  EXPECT_FALSE(recent.files().contains(temp.path(u"site0.r8j"_s)));

  // Kept between runs.
  QMenu elsewhere;
  EXPECT_EQ(RecentFiles(&elsewhere).files(), recent.files());

  // Choosing one opens it; a file that has gone is reported and dropped.
  auto *menu = w.findChild<QMenu *>(u"recentFilesMenu"_s);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), RecentFiles::kKept);
  QFile::remove(temp.path(u"site7.r8j"_s));
  menu->actions().at(1)->trigger();  // site7
  EXPECT_EQ(dialogs.messages.size(), 1);
  EXPECT_FALSE(recent.files().contains(temp.path(u"site7.r8j"_s)));
  menu->actions().at(1)->trigger();  // now site6
  EXPECT_EQ(file.currentFileName, temp.path(u"site6.r8j"_s));
  EXPECT_EQ(recent.files().first(), temp.path(u"site6.r8j"_s));
}

TEST_F(SafetyNetTest, OnlyASingleLocalConfigurationFileMayBeDropped) {
  const auto dropped = [](const QList<QUrl> &urls) {
    QMimeData data;
    data.setUrls(urls);
    return DroppedConfigFile(&data);
  };
  EXPECT_EQ(dropped({QUrl::fromLocalFile(u"/site/a.r8j"_s)}), u"/site/a.r8j"_s);
  EXPECT_EQ(dropped({QUrl::fromLocalFile(u"/site/A.R8J"_s)}), u"/site/A.R8J"_s);
  EXPECT_EQ(dropped({QUrl::fromLocalFile(u"/site/a.txt"_s)}), u""_s);
  EXPECT_EQ(dropped({QUrl(u"http://host/a.r8j"_s)}), u""_s);
  EXPECT_EQ(dropped({QUrl::fromLocalFile(u"/a.r8j"_s), QUrl::fromLocalFile(u"/b.r8j"_s)}), u""_s);
}

TEST_F(SafetyNetTest, ABackupIsListedNewestFirstAndOpensAsAnUnnamedCopy) {
  MainWindow &w = start();
  DeviceModel site;
  site.PanelBaseline.fill(0x11);
  ASSERT_TRUE(WriteBackup(site, Device::Panel, backupFolder(), QDateTime::currentDateTime().addDays(-1)));
  ASSERT_TRUE(WriteBackup(site, Device::Module, backupFolder(), QDateTime::currentDateTime()));

  BackupsDialog dialog(backupFolder());
  ASSERT_EQ(dialog.list()->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.list()->topLevelItem(0)->text(1), u"moduł"_s);
  EXPECT_EQ(dialog.list()->topLevelItem(1)->text(1), u"centrala"_s);
  dialog.list()->setCurrentItem(dialog.list()->topLevelItem(1));

  file.currentFileName = temp.path(u"mine.r8j"_s);
  ASSERT_TRUE(w.files()->openPath(dialog.chosenPath(), true));
  EXPECT_EQ(model.PanelBaseline, site.PanelBaseline);
  EXPECT_TRUE(file.currentFileName.isEmpty());  // Save asks for a name, the backup stays
  EXPECT_FALSE(w.files()->unsaved());
  EXPECT_FALSE(w.recentFiles()->files().contains(dialog.chosenPath()));
}

// File > Kopie zapasowe: the list tells the device, the time and when the
// copy was taken (older names without it stay readable); "Otwórz" puts a
// one-device copy in place of that device only, beside the other device's
// images and the current file; "Przywróć…" compares it with every
// difference ticked, so that applying and writing puts it back.
TEST_F(SafetyNetTest, ABackupOpensBesideTheOtherDeviceOrIsRestoredThroughTheCompareDialog) {
  MainWindow &w = start();
  const QDateTime now = QDateTime::currentDateTime();
  DeviceModel site;
  ASSERT_EQ(StoreField(site, *FindField(u"panel.input1.name"_s), u"Brama"_s), u""_s);
  site.PanelBaseline = site.PanelImage;
  ASSERT_TRUE(WriteBackup(site, Device::Panel, backupFolder(), now.addDays(-2), nullptr, kBackupsKept,
                          BackupKind::AfterRead));
  ASSERT_TRUE(WriteBackup(site, Device::Panel, backupFolder(), now.addDays(-1), nullptr, kBackupsKept,
                          BackupKind::BeforeWrite));
  ASSERT_TRUE(WriteBackup(site, Device::Module, backupFolder(), now));  // named the old way
  {
    BackupsDialog dialog(backupFolder());
    ASSERT_EQ(dialog.list()->topLevelItemCount(), 3);
    const auto kind = [&](int row) { return dialog.list()->topLevelItem(row)->text(3); };
    EXPECT_EQ(kind(0), u"—"_s);
    EXPECT_EQ(kind(1), u"przed zapisem"_s);
    EXPECT_EQ(kind(2), u"po odczycie"_s);
    EXPECT_EQ(dialog.restoreButton()->text(), u"&Przywróć…"_s);
  }

  // The installer's own file, module and panel, open.
  DeviceModel mine;
  mine.ModuleImage.fill(0x44);
  mine.ModuleBaseline.fill(0x44);
  ASSERT_TRUE(SaveImages(mine, temp.path(u"mine.r8j"_s)));
  ASSERT_TRUE(w.files()->openPath(temp.path(u"mine.r8j"_s)));
  w.idleUpdater()->run();
  const QString title = w.windowTitle();

  // Chooses the backup in `row` of the list and clicks `button` in it.
  const auto chooseBackup = [&](int row, const char *button) {
    QObject goesWithThisCall;
    QTimer::singleShot(0, &goesWithThisCall, [&] {
      auto *dialog = qobject_cast<BackupsDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      QTreeWidget *list = dialog->list();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->topLevelItem(row)).center());
      QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    });
    w.findChild<QAction *>(u"backupsItem"_s)->trigger();
  };

  chooseBackup(2, "openBackup");
  EXPECT_EQ(model.PanelImage, site.PanelImage);
  EXPECT_EQ(model.PanelBaseline, site.PanelBaseline);
  EXPECT_EQ(model.ModuleImage, mine.ModuleImage);  // the other device stays
  EXPECT_EQ(file.currentFileName, temp.path(u"mine.r8j"_s));
  w.idleUpdater()->run();
  EXPECT_EQ(w.windowTitle(), title);
  EXPECT_TRUE(w.files()->unsaved());  // the file does not hold the panel's copy yet

  // The panel changed since; the backup goes back through the compare dialog.
  ASSERT_EQ(StoreField(model, *FindField(u"panel.input1.name"_s), u"Okno"_s), u""_s);
  ASSERT_EQ(StoreField(model, *FindField(u"panel.options.quickarm"_s), u"1"_s), u""_s);
  model.PanelBaseline = model.PanelImage;
  chooseBackup(1, "restoreBackup");
  auto *compare = w.findChild<CompareDialog *>();
  ASSERT_NE(compare, nullptr);
  ASSERT_EQ(compare->rows()->topLevelItemCount(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(compare->rows()->topLevelItem(i)->checkState(0), Qt::Checked);
  QTest::mouseClick(compare->applyButton(), Qt::LeftButton);
  EXPECT_EQ(ShowField(model, *FindField(u"panel.input1.name"_s)).trimmed(), u"Brama"_s);
  EXPECT_EQ(ShowField(model, *FindField(u"panel.options.quickarm"_s)), u"0"_s);
  EXPECT_NE(model.PanelImage, model.PanelBaseline);  // pending edits: Write puts them back
  compare->close();
}

TEST_F(SafetyNetTest, TheStatusBarSaysWhatRunsAndWhenItFinishedOnAReadableGauge) {
  MainWindow &w = start();
  link.state.currentOperation = kReadPanel;
  link.gauge = {1, 0, 3};
  w.idleUpdater()->run();
  w.transferStatus()->update();
  EXPECT_EQ(w.transferText()->text(), u"Odczyt centrali…"_s);
  QProgressBar *gauge = w.moduleStrip()->gauge();
  EXPECT_GE(gauge->height(), 10);
  EXPECT_TRUE(gauge->isTextVisible());

  link.state.currentOperation = kIdle;
  Q_EMIT link.operationFinished(kReadPanel);
  EXPECT_TRUE(w.transferText()->text().startsWith(u"Odczyt zakończony (centrala), "_s))
      << w.transferText()->text().toStdString();
}

}  // namespace
}  // namespace vr8::test
