#pragma once
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "FakeLink.h"
#include "app/PageRegistry.h"
#include "images/ConfigFile.h"

#include <QSettings>
#include <QTest>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace vr8::test {

// Answers the file dialogs from a script and keeps the messages shown.
class ScriptedDialogs : public FileDialogs {
public:
  QStringList answers;  // next chosen path first; "" cancels
  QStringList messages;
  QStringList foldersShown;

  QString openFile(QWidget *, const QString &folder) override { return next(folder); }
  QString saveFile(QWidget *, const QString &folder, const QString &name) override {
    return next(name.isEmpty() ? folder : name);
  }
  void showError(QWidget *, const QString &text) override { messages << text; }
  // The unsaved-changes question: answered from `unsavedAnswers` ("Nie
  // zapisuj" when none is left), each asking counted and its text kept.
  UnsavedAnswer askToSave(QWidget *, const QString &question) override {
    ++unsavedQuestions;
    lastQuestion = question;
    return unsavedAnswers.isEmpty() ? UnsavedAnswer::Discard : unsavedAnswers.takeFirst();
  }
  QList<UnsavedAnswer> unsavedAnswers;
  int unsavedQuestions = 0;
  QString lastQuestion;

private:
  QString next(const QString &shownAt) {
    foldersShown << shownAt;
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
};

// A main window on the offline link, with a clean settings key.
class ShellFixture : public ::testing::Test {
protected:
  void SetUp() override { settings().clear(); }

  static QSettings settings() { return QSettings(QStringLiteral("Kavlo"), QStringLiteral("VR8J")); }

  MainWindow &open(bool serviceMode, void (*extraPages)(PageRegistry &) = nullptr) {
    RegisterShellPages(pages);
    if (extraPages) extraPages(pages);
    window = std::make_unique<MainWindow>(services(), serviceMode);
    return *window;
  }

  // The ordinary window on screen and active, so that keys and focus reach it.
  MainWindow &openActive() {
    MainWindow &w = open(false);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }

  ShellServices services() { return {model, link, file, dialogs, pages, codes}; }

  // Memory of both devices, as a read or a loaded file leaves it, so that
  // their pages show their controls (a device never read nor loaded shows
  // none): one byte of each image that no page shows.
  void giveDevicesMemory() { model.PanelImage[kImageSize - 1] = model.ModuleImage[kImageSize - 1] = 1; }

  DeviceModel model;
  CodeList codes;
  FakeLink link;
  ConfigFile file;
  ScriptedDialogs dialogs;
  PageRegistry pages;
  std::unique_ptr<MainWindow> window;
};

}  // namespace vr8::test
