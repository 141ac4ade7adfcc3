/*
 * Tests FileCommands saving and opening configuration files in a temporary folder, against a
 * ScriptedDialogs and a FakeLink. Scripted dialogs take the file names to return from answers in
 * order, and record the folders they proposed and the error messages. The link's loadsSeen counts
 * configurationLoaded calls, so a test can tell whether a load reached the link. Most tests run on
 * the fixture; the full-disk test builds its own objects so the message box has an owner window.
 */
#include "ShellFixture.h"

#include "../support/FileSizeLimit.h"
#include "../support/TempDir.h"

#include "module/ModuleMap.h"
#include "panel/PanelMap.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

class FileCommandsTest : public ::testing::Test {
protected:
  // The data folder is the temporary root, which is why the first dialog proposes temp.root().
  FileCommandsTest() { file.dataFolder = temp.root(); }

  // Four different multipliers make every image differ, so a load that swapped two of them fails;
  // byte 2 holds 2, 6, 10 and 14, and the quint8 casts wrap (100 * 3 = 300 becomes 44).
  void fillPattern() {
    for (int i = 0; i < kImageSize; ++i) {
      model.PanelImage[i] = quint8(i);
      model.PanelBaseline[i] = quint8(i * 3);
      model.ModuleBaseline[i] = quint8(i * 5);
      model.ModuleImage[i] = quint8(i * 7);
    }
  }

  TempDir temp;
  DeviceModel model;
  FakeLink link;
  ConfigFile file;
  ScriptedDialogs dialogs;
  // Declared last: members are built in declaration order, so the four objects commands refers to
  // already exist.
  FileCommands commands{model, file, link, dialogs, nullptr};
};

TEST_F(FileCommandsTest, SavedConfigurationLoadsBackWithItsPendingEdits) {
  fillPattern();
  const DeviceModel saved = model;
  // saveAs adds the .r8j extension, as the next two checks show.
  dialogs.answers = {temp.path(u"site"_s)};  // typed without extension
  commands.saveAs();
  EXPECT_TRUE(QFile::exists(temp.path(u"site.r8j"_s)));
  EXPECT_EQ(file.currentFileName, temp.path(u"site.r8j"_s));

  // Cleared, so only a real load can bring back the saved bytes.
  model = DeviceModel{};
  int loaded = 0;
  QObject::connect(&commands, &FileCommands::loaded, [&] { ++loaded; });
  dialogs.answers = {temp.path(u"site.r8j"_s)};
  commands.open();
  EXPECT_EQ(model.PanelImage, saved.PanelImage);
  EXPECT_EQ(model.PanelBaseline, saved.PanelBaseline);
  EXPECT_EQ(model.ModuleImage, saved.ModuleImage);
  EXPECT_EQ(model.ModuleBaseline, saved.ModuleBaseline);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(link.loadsSeen, 1);  // the module is to be identified afresh
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(FileCommandsTest, SaveOverwritesTheCurrentFileWithoutAskingWhileItExists) {
  dialogs.answers = {temp.path(u"a.r8j"_s)};
  commands.save();  // no current file yet: the dialog, in the data folder
  ASSERT_EQ(dialogs.foldersShown, QStringList{temp.root()});
  model.PanelImage[5] = 0x55;
  commands.save();
  // While the file exists, save writes without a dialog; still one folder shown.
  EXPECT_EQ(dialogs.foldersShown.size(), 1);
  QFile saved(temp.path(u"a.r8j"_s));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The panel image's byte 5 lands at offset 5 of the file.
  EXPECT_EQ(quint8(saved.readAll().at(5)), 0x55);
  saved.close();

  QFile::remove(temp.path(u"a.r8j"_s));
  dialogs.answers = {u""_s};  // gone: the dialog again, now proposing the old name
  commands.save();
  // The proposal recorded this time is the previous file's path rather than the data folder.
  EXPECT_EQ(dialogs.foldersShown.last(), temp.path(u"a.r8j"_s));
}

TEST_F(FileCommandsTest, RefusedFileIsReportedAndChangesNothing) {
  QFile shortFile(temp.path(u"short.r8j"_s));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  shortFile.write(QByteArray(3000, '\x11'));
  shortFile.close();
  // A name set beforehand shows that a refused open leaves it untouched.
  file.currentFileName = u"/earlier/site.r8j"_s;

  // Both opens consume one answer each, in order: a 3000-byte file, then a file that does not
  // exist.
  dialogs.answers = {shortFile.fileName(), temp.path(u"missing.r8j"_s)};
  commands.open();
  commands.open();
  ASSERT_EQ(dialogs.messages.size(), 2);
  EXPECT_TRUE(dialogs.messages[0].contains(u"short.r8j"_s));
  EXPECT_TRUE(dialogs.messages[1].contains(u"missing.r8j"_s));
  EXPECT_EQ(model.PanelImage, Image{});
  EXPECT_EQ(file.currentFileName, u"/earlier/site.r8j"_s);
  EXPECT_EQ(link.loadsSeen, 0);
}

TEST_F(FileCommandsTest, FailedSaveIsReported) {
  // The folder does not exist, so the write fails and the error names the file.
  dialogs.answers = {temp.path(u"no/such/folder/x.r8j"_s)};
  commands.saveAs();
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains(u"x.r8j"_s));
}

// The real message box for errors; the file dialogs still scripted.
class ScriptedDialogsWithMessageBox : public ScriptedDialogs {
public:
  // Only errors reach a real QMessageBox, in Polish here; file dialogs still come from answers.
  void showError(QWidget *owner, const QString &text) override {
    QtFileDialogs().showError(owner, text);
  }
};

TEST(FileCommandsFullDisk, SaveOnAFullDiskSaysWhyInPolishAndTheEditsStayUnsaved) {
  TempDir temp;
  DeviceModel model;
  FakeLink link;
  ConfigFile file;
  file.dataFolder = temp.root();
  ScriptedDialogsWithMessageBox dialogs;
  QWidget owner;
  owner.setWindowTitle(u"VR8Q2"_s);
  FileCommands commands{model, file, link, dialogs, &owner};
  dialogs.answers = {temp.path(u"site.r8j"_s)};
  ASSERT_TRUE(commands.saveAs());
  QFile saved(temp.path(u"site.r8j"_s));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray before = saved.readAll();
  saved.close();

  model.PanelImage[0x10] = 0x77;
  ASSERT_TRUE(commands.unsaved());
  QString shown;
  // Context object for the timer: the callback is tied to it and dropped if the object dies before
  // it fires.
  QObject answerGoesWithThisCall;
  // A zero timer fires inside the modal box's event loop; accepting the box lets save return.
  QTimer::singleShot(0, &answerGoesWithThisCall, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  bool result = true;
  {
    // The size limit is held only within this block, half a configuration file, so the write
    // cannot finish.
    test::FileSizeLimit full(kConfigFileSize / 2);
    result = commands.save();
  }
  EXPECT_FALSE(result);
  EXPECT_TRUE(shown.startsWith(u"Nie można zapisać pliku"_s)) << shown.toStdString();
  EXPECT_TRUE(shown.contains(u"site.r8j"_s));
  EXPECT_TRUE(commands.unsaved());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  // The earlier file keeps its bytes, and no other file, hidden ones included, is left beside it.
  EXPECT_EQ(saved.readAll(), before);
  EXPECT_EQ(QDir(temp.root()).entryList(QDir::Files | QDir::Hidden), QStringList{u"site.r8j"_s});
}

TEST_F(FileCommandsTest, TheQuestionNamesWhatLacksTheEditsFromTheImages) {
  // The devices as read: each image equals its baseline; saved as "sklep".
  for (int i = 0; i < kImageSize; ++i) {
    model.PanelImage[i] = model.PanelBaseline[i] = quint8(i);
    model.ModuleImage[i] = model.ModuleBaseline[i] = quint8(i * 3);
  }
  dialogs.answers = {temp.path(u"sklep.r8j"_s)};
  ASSERT_TRUE(commands.saveAs());
  const DeviceModel read = model;
  struct Case {
    const char *what;
    std::function<void()> edit;
    QString question;  // "" asks nothing
  } cases[] = {
      {"nothing", [] {}, u""_s},
      {"a panel setting",
       [&] { model.PanelImage[0x10] ^= 1; },
       u"Konfiguracja „sklep” ma zmiany, których nie ma w pliku ani w centrali. Zapisać je w pliku?"_s},
      {"a module setting in the last written block",
       [&] { model.ModuleImage[kModuleWrittenEnd - 1] ^= 1; },
       u"Konfiguracja „sklep” ma zmiany, których nie ma w pliku ani w module. Zapisać je w pliku?"_s},
      {"both, then both written to the devices",
       [&] {
         model.PanelImage[0x10] ^= 1;
         model.ModuleImage[0] ^= 1;
         // Baselines equal to the images mean the devices hold the edits, so the question names
         // only the file.
         model.PanelBaseline = model.PanelImage;
         model.ModuleBaseline = model.ModuleImage;
       },
       u"Konfiguracja „sklep” ma zmiany, których nie ma w pliku. Zapisać je?"_s},
      {"the server port the port dialog keeps in the panel image", [&] { model.PanelImage[kServerPort] ^= 1; },
       u""_s},
  };
  // Each case starts from the saved state; with Cancel queued, confirmUnsaved is true only when
  // nothing is asked.
  for (const Case &c : cases) {
    model = read;
    c.edit();
    EXPECT_EQ(commands.unsavedQuestion().toStdString(), c.question.toStdString()) << c.what;
    dialogs.unsavedAnswers = {FileDialogs::UnsavedAnswer::Cancel};
    EXPECT_EQ(commands.confirmUnsaved(), c.question.isEmpty()) << c.what;
    EXPECT_EQ(dialogs.lastQuestion, c.question) << c.what;
    dialogs.lastQuestion.clear();
  }
}

// With no answers queued, both dialogs come back empty, and nothing is opened or named.
TEST_F(FileCommandsTest, CancelledDialogsChangeNothing) {
  commands.open();
  commands.saveAs();
  EXPECT_EQ(dialogs.foldersShown, (QStringList{temp.root(), temp.root()}));
  EXPECT_TRUE(file.currentFileName.isEmpty());
  EXPECT_EQ(link.loadsSeen, 0);
}

}  // namespace
}  // namespace vr8::test
