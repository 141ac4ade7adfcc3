// The installer's day with the keyboard alone: the serial line chosen from
// the menu by its mnemonics, the link opened, the panel read, a setting
// changed, the change written and the configuration saved, without one
// mouse event.
#include "app/NavigationNodes.h"
#include "app/PageArea.h"
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "panel/PanelMap.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"

#include <QCheckBox>

using namespace vr8;
using namespace vr8::test;

namespace {

// Counts the mouse's presses anywhere in the program.
class MouseWatch : public QObject {
public:
  MouseWatch() { qApp->installEventFilter(this); }
  ~MouseWatch() override { qApp->removeEventFilter(this); }
  int presses = 0;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) ++presses;
    return false;
  }
};

// Presses Tab until the named control has the focus; false when it never does.
bool tabTo(const QString &name, int limit = 120) {
  for (int i = 0; i < limit; ++i) {
    QWidget *focus = QApplication::focusWidget();
    if (!focus) return false;
    if (focus->objectName() == name) return true;
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  return false;
}

using DesktopKeyboard = DesktopE2e;

TEST_F(DesktopKeyboard, ConnectReadChangeWriteAndSaveWithKeysAlone) {
  device = NormalisedPanelMemory(81);
  const QString memory = SaveOrFail(device, dir.path(QStringLiteral("device.r8j")));
  SimProcess panel;
  ASSERT_TRUE(panel.start({"panel", "--pty", "--stay", "--memory", memory, "--save", dir.path("after.r8j")}));
  program.emplace();
  MainWindow &window = program->window();
  QObject::connect(program->link().sequencer(), &LinkSequencer::operationFinished, &window,
                   [this](int operation) { finished << operation; });
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  MouseWatch mouse;

  // Alt+K opens "Konfiguracja", R takes "RS-232".
  QMenu *linkMenu = window.menus().link;
  QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
  ASSERT_TRUE(RunUntil([&] { return linkMenu->isVisible(); }, 2000));
  QTest::keyClick(linkMenu, Qt::Key_R);
  ASSERT_TRUE(RunUntil([&] { return !linkMenu->isVisible(); }, 2000));
  EXPECT_TRUE(window.serialItem()->isChecked());
  // The offscreen platform leaves the closed menu active; a desktop hands
  // the activation back to the window, as this does.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The port as the demo offers it; Ctrl+L opens it.
  program->link().transports().Comm1.DeviceName = panel.path();
  QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(RunUntil([&] { return window.panelStrip()->colour() == kStripConnectedRgb; }, 5000))
      << panel.stop().toStdString();

  // Before the read the options page says so; F5 reads and shows it.
  EXPECT_EQ(window.pages()->shownPage(), window.pages()->emptyState());
  ASSERT_TRUE(RunUntil([&] { return window.toolbar()->read->isEnabled(); }, 5000));
  ASSERT_EQ(QApplication::activeWindow(), &window);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kReadPanel); }, 15000)) << panel.stop().toStdString();
  EXPECT_EQ(window.pages()->shownPage(), window.pages()->page(kNodeOptions));

  // Tab to "Ground Start" on the options page; Space ticks it.
  ASSERT_TRUE(tabTo(QStringLiteral("CB4_2")));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  Image expected = device.PanelImage;
  expected[kDialerOptions] ^= 0x04;
  EXPECT_EQ(program->model().PanelImage[kDialerOptions], expected[kDialerOptions]);

  // F6 writes it, once the command is offered again (the idle update greys
  // it while the link still runs an operation), as an installer waits for it.
  finished.clear();
  ASSERT_TRUE(RunUntil([&] { return window.toolbar()->write->isEnabled(); }, 5000));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kWritePanel); }, 15000)) << panel.stop().toStdString();

  // Ctrl+S asks for a name (nothing was saved yet): typed, then Enter.
  const QString site = dir.path(QStringLiteral("site.r8j"));
  answers.typeFile(site);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(RunUntil([&] { return QFileInfo::exists(site); }, 5000));
  const DeviceModel saved = LoadOrFail(site);
  EXPECT_TRUE(SameRange(saved.PanelImage, expected, 0, kPanelConfigEnd));
  EXPECT_TRUE(SameRange(saved.PanelBaseline, expected, 0, kPanelConfigEnd));  // written: on the panel too
  EXPECT_FALSE(window.files()->unsaved());

  panel.stop();  // the simulator saves its memory as it ends
  const DeviceModel after = LoadOrFail(dir.path(QStringLiteral("after.r8j")));
  EXPECT_TRUE(SameRange(after.PanelImage, expected, 0, kPanelConfigEnd));
  EXPECT_EQ(mouse.presses, 0);
}

}  // namespace
