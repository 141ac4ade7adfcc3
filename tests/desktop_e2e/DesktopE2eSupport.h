#pragma once
// The desktop program as it starts for the installer, driven through its own
// toolbar, menus and dialogs, with vr8q2-sim playing the devices.
#include "app/DeviceLink.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/NavigationTree.h"
#include "app/Program.h"
#include "events/StatusColours.h"
#include "images/Field.h"
#include "panel/PanelMap.h"
#include "events/StatusStripWidget.h"
#include "app/SplashWindow.h"
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "images/Field.h"
#include "panel/PanelMap.h"
#include "tests/e2e/E2eSupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <optional>
#include <utility>

namespace vr8::test {

// The hints of the toolbar buttons, as the user sees them under the mouse.
inline const QString kConnectHint = QStringLiteral("Połącz / rozłącz");
inline const QString kReadHint = QStringLiteral("Odczytaj ustawienia z urządzeń");
inline const QString kSaveHint = QStringLiteral("Zapisz konfigurację do pliku");
inline const QString kWriteHint = QStringLiteral("Zapisz zmiany w urządzeniach");

// Random memory as the panel could hold it: every value already in the
// form its page shows, so showing a page changes nothing by itself.
inline DeviceModel NormalisedPanelMemory(unsigned seed) {
  DeviceModel memory = RandomMemory(seed);
  for (const Field &f : PanelFields()) LoadField(memory, f);
  memory.PanelBaseline = memory.PanelImage;
  return memory;
}

// Runs the event loop the way the program's own loop runs, waiting for events
// between them (so the idle update runs each time it falls idle), until the
// condition holds or the time is up. True when it held.
template <typename Condition>
bool RunUntil(Condition condition, int timeoutMs) {
  if (condition()) return true;
  const QDeadlineTimer deadline(timeoutMs);
  QEventLoop loop;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (condition() || deadline.hasExpired()) loop.quit();
  });
  look.start();
  loop.exec();
  return condition();
}

// Answers the modal windows that come up: the next file dialog gets the path
// it was told; any other (a message box) is noted and closed, so that a test
// never waits on a question nobody answers.
class ModalAnswers : public QObject {
public:
  ModalAnswers() {
    look_.setInterval(20);
    connect(&look_, &QTimer::timeout, this, &ModalAnswers::answer);
    look_.start();
  }

  void chooseFile(const QString &path) { nextFile_ = path; }
  // The next file dialog gets the path typed into its name field, then Enter.
  void typeFile(const QString &path) {
    nextFile_ = path;
    typed_ = true;
  }
  // What the unexpected windows said.
  QStringList unexpected;

private:
  void answer() {
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) return;
    auto *files = qobject_cast<QFileDialog *>(modal);
    if (files && !nextFile_.isEmpty() && typed_) {
      auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
      if (!name || !name->hasFocus()) return;  // not ready for keys yet
      typed_ = false;
      QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(name, std::exchange(nextFile_, {}));
      QTest::keyClick(name, Qt::Key_Return);
      return;
    }
    if (files && !nextFile_.isEmpty()) {
      // Typed in full into the name field, as the user may; selectFile() leaves
      // the field alone while it has the focus.
      auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
      if (name)
        name->setText(std::exchange(nextFile_, {}));
      else
        files->selectFile(std::exchange(nextFile_, {}));
      static_cast<QDialog *>(files)->accept();  // as its Open button does
      return;
    }
    auto *box = qobject_cast<QMessageBox *>(modal);
    unexpected << (box ? box->text() : modal->windowTitle());
    if (auto *dialog = qobject_cast<QDialog *>(modal))
      dialog->reject();
    else
      modal->close();
  }

  QTimer look_;
  QString nextFile_;
  bool typed_ = false;
};

// The program started as main() starts it (splash, then every window in
// order, then the main window on screen), with the settings of a first run.
class DesktopProgram {
public:
  DesktopProgram() {
    QSettings(QStringLiteral("Kavlo"), QStringLiteral("VR8J")).clear();
    splash_.centreOn(nullptr);
    splash_.show();
    program_.createWindows(splash_, false);
    splash_.hide();
    window().show();
  }

  MainWindow &window() { return program_.mainWindow(); }
  DeviceLink &link() { return program_.link(); }
  DeviceModel &model() { return program_.model(); }
  NavigationTree &tree() { return *window().tree(); }

  // A toolbar button, found by the hint it shows under the mouse.
  QToolButton *toolButton(const QString &hint) {
    for (QToolButton *button : window().toolbar()->findChildren<QToolButton *>())
      if (button->toolTip() == hint) return button;
    return nullptr;
  }

  // Presses a toolbar button once it is enabled; false when it stays disabled.
  bool press(const QString &hint, int timeoutMs = 5000) {
    QToolButton *button = toolButton(hint);
    if (!button || !RunUntil([&] { return button->isEnabled(); }, timeoutMs)) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
  }

  // Opens a menu of the menu bar and clicks one of its items; false when
  // either is missing. Captions are as shown, without their mnemonics' '&'.
  bool chooseMenuItem(const QString &menuTitle, const QString &itemText) {
    const auto shown = [](const QAction *a) { return QString(a->text()).remove(u'&'); };
    for (QAction *title : window().menuBar()->actions()) {
      QMenu *menu = title->menu();
      if (!menu || shown(title) != menuTitle) continue;
      menu->popup(window().mapToGlobal(window().menuBar()->actionGeometry(title).bottomLeft()));
      if (!RunUntil([menu] { return menu->isVisible(); }, 2000)) return false;
      for (QAction *item : menu->actions()) {
        if (shown(item) != itemText) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return RunUntil([menu] { return !menu->isVisible(); }, 2000);
      }
      menu->hide();
    }
    return false;
  }

  // File > Open through its dialog.
  bool openFile(ModalAnswers &answers, const QString &path) {
    answers.chooseFile(path);
    if (!chooseMenuItem(QStringLiteral("Plik"), QStringLiteral("Otwórz"))) return false;
    return RunUntil([&] { return !QApplication::activeModalWidget(); }, 5000);
  }

  // Clicks a node of the tree, which gives the tree the focus afresh; the
  // node's picture then tells whether its device has pending edits.
  int clickNodeAndReadMarker(int node) {
    window().activateWindow();
    if (!QTest::qWaitForWindowActive(&window())) return -1;
    tree().clearFocus();
    QTreeWidgetItem *item = tree().item(node);
    tree().scrollToItem(item);
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {},
                      tree().visualItemRect(item).center());
    if (!RunUntil([this] { return tree().hasFocus(); }, 2000)) return -1;
    return tree().imageIndex(node);
  }

  // Saves a picture of the main window; the folder named by VR8Q2_E2E_SHOTS
  // keeps them for a person to look at.
  bool savePicture(const QString &scratchFolder, const QString &name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QString folder = qEnvironmentVariable("VR8Q2_E2E_SHOTS");
    if (folder.isEmpty()) folder = scratchFolder;
    QDir().mkpath(folder);
    return window().grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
  }

private:
  SplashWindow splash_;
  Program program_;
};

// One run of the program against the simulated devices, started from a site's
// configuration file that the test prepares.
class DesktopE2e : public ::testing::Test {
protected:
  void TearDown() override {
    EXPECT_TRUE(answers.unexpected.isEmpty()) << answers.unexpected.join('\n').toStdString();
  }

  // The devices' memory, written where the simulator reads it.
  QString writeDeviceMemory(unsigned seed) {
    device = RandomMemory(seed);
    return SaveOrFail(device, dir.path(QStringLiteral("device.r8j")));
  }

  // Starts the program and opens the site's file through File > Open.
  void startWithSiteFile(const DeviceModel &site) {
    siteFile = SaveOrFail(site, dir.path(QStringLiteral("site.r8j")));
    program.emplace();
    QObject::connect(program->link().sequencer(), &LinkSequencer::operationFinished,
                     &program->window(), [this](int operation) { finished << operation; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window()));
    ASSERT_TRUE(program->openFile(answers, siteFile));
  }

  // Presses Read and runs the loop until the panel's configuration (the last
  // part of any read) is in.
  bool readThroughToolbar(int timeoutMs) {
    finished.clear();
    return program->press(kReadHint) &&
           RunUntil([this] { return finished.contains(kReadPanel); }, timeoutMs);
  }

  // The simulated panel on a pseudo-terminal, holding random memory as its
  // pages would show it (showing a page changes nothing by itself); it
  // saves its memory to after.r8j as it ends.
  void startPanel(SimProcess &panel, unsigned seed) {
    device = NormalisedPanelMemory(seed);
    const QString memory = SaveOrFail(device, dir.path(QStringLiteral("device.r8j")));
    ASSERT_TRUE(panel.start({"panel", "--pty", "--stay", "--memory", memory, "--save", dir.path("after.r8j")}));
  }

  // Chooses RS-232, connects to the simulated panel and reads it.
  void connectToPanelAndRead(SimProcess &panel) {
    MainWindow &window = program->window();
    ASSERT_TRUE(program->chooseMenuItem(QStringLiteral("Konfiguracja"), QStringLiteral("RS-232")));
    program->link().transports().Comm1.DeviceName = panel.path();
    ASSERT_TRUE(program->press(kConnectHint));
    ASSERT_TRUE(RunUntil([&] { return window.panelStrip()->colour() == kStripConnectedRgb; }, 5000));
    ASSERT_TRUE(readThroughToolbar(15000)) << panel.stop().toStdString();
  }

  // Both, with the program started on no file between them.
  void readSimulatedPanel(SimProcess &panel, unsigned seed) {
    ASSERT_NO_FATAL_FAILURE(startPanel(panel, seed));
    ASSERT_NO_FATAL_FAILURE(startWithSiteFile(DeviceModel{}));
    ASSERT_NO_FATAL_FAILURE(connectToPanelAndRead(panel));
  }

  // Presses Write, waits for the panel's write, ends the simulated panel and
  // checks that its configuration memory is `expected`, byte for byte.
  void writeAndExpectPanelHolds(SimProcess &panel, const Image &expected) {
    finished.clear();
    ASSERT_TRUE(program->press(kWriteHint));
    ASSERT_TRUE(RunUntil([this] { return finished.contains(kWritePanel); }, 15000)) << panel.stop().toStdString();
    panel.stop();  // the simulator saves its memory as it ends
    const DeviceModel after = LoadOrFail(dir.path(QStringLiteral("after.r8j")));
    for (int a = 0; a < kPanelConfigEnd; ++a) EXPECT_EQ(after.PanelImage[a], expected[a]) << "address " << a;
  }

  // Presses Save, which replaces the site's file, and loads what it wrote.
  DeviceModel savedThroughToolbar() {
    EXPECT_TRUE(program->press(kSaveHint));
    return LoadOrFail(siteFile);
  }

  TempDir dir;
  DeviceModel device;
  QString siteFile;
  QList<int> finished;  // the link's operations done since Read was pressed
  ModalAnswers answers;
  std::optional<DesktopProgram> program;
};

}  // namespace vr8::test
