/*
 * Widget tests for the TCP/IP server and client windows. The server window fixture wraps a
 * TcpServerLink on the loopback address and records which caption the position store restores and
 * saves with. It checks that the port field clamps to 1–65535 and stores its value in the panel
 * image, and that Start and Stop drive the listener, caption, status bar and log. It also checks
 * that the log keeps a bounded number of lines. A LinkTransports test shows and hides the window
 * as the link switches between TCP and serial, and the client window test relays over a
 * pseudo-terminal in place of the serial port.
 */
#include "transport/TcpClientWindow.h"
#include "transport/TcpServerWindow.h"

#include "link/LogView.h"

#include "tests/support/PtyPair.h"
#include "tests/transport/RecordingReceiver.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "transport/ClientBridge.h"
#include "transport/LinkTransports.h"
#include "transport/TcpServerLink.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace vr8 {
namespace {

int StoredPort(const DeviceModel &model) {
  // The port is two bytes, low byte first: 3456 is 0x0D80, so 0x80 sits at 0x3F0 and 0x0D at
  // 0x3F1. Shift binds tighter than |, so no brackets are needed.
  return model.PanelImage[0x3F0] | model.PanelImage[0x3F1] << 8;
}

class TcpServerWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The server listens on the loopback address only.
    server.setListenAddress(QHostAddress::LocalHost);
    // The two callbacks note the window's caption at restore and at save, so tests can tell when
    // each happened and under which title.
    window = std::make_unique<TcpServerWindow>(server, WindowPositionStore{
        [this](QWidget &w) { restoredWith = w.windowTitle(); },
        [this](const QWidget &w) { savedWith = w.windowTitle(); }});
  }

  void show() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // Types into the port field and leaves it (Enter), as the user does.
  void typePort(const QString &digits) {
    QSpinBox &field = *window->portField();
    field.selectAll();
    QTest::keyClicks(&field, digits);
    // Enter ends the entry, so the clamped value is both shown and stored before the checks run.
    QTest::keyClick(&field, Qt::Key_Return);
  }

  DeviceModel model;
  test::RecordingReceiver rx;
  SystemClock clock;
  TcpServerLink server{model, rx, clock};
  std::unique_ptr<TcpServerWindow> window;
  QString restoredWith, savedWith;
};

TEST_F(TcpServerWindowTest, ShowingWithAStoredZeroShowsAndStoresTheDefaultPort) {
  show();
  // A fresh model holds zero in the port bytes; showing the window replaces it with 3456, both in
  // the field and in the image.
  EXPECT_EQ(window->portField()->value(), 3456);
  EXPECT_EQ(StoredPort(model), 3456);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("TCP/IP server"));
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("TCP/IP Server inactive"));
  EXPECT_TRUE(window->portField()->isEnabled());
}

TEST_F(TcpServerWindowTest, HasNoMaximiseButton) {
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(TcpServerWindowTest, LeavingThePortFieldKeepsItWithinTheTcpPorts) {
  show();
  const struct {
    const char *typed;
    int kept;
  } cases[] = {{"70000", 65535}, {"0", 1},         {"99999", 65535},
               {"65535", 65535}, {"1", 1}, {"63000", 63000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    typePort(QLatin1String(c.typed));
    EXPECT_EQ(window->portField()->value(), c.kept);
    EXPECT_EQ(StoredPort(model), c.kept);
  }
}

TEST_F(TcpServerWindowTest, APortTypedPast65535IsNeverStoredCutToItsLowBits) {
  show();
  QSpinBox &field = *window->portField();
  field.selectAll();
  // Without Enter, the value is checked mid-entry: the store already reads 65535, so what is
  // written while typing is clamped, not cut to 16 bits.
  QTest::keyClicks(&field, QStringLiteral("70000"));
  // Still typing: 70000 would be 4464 in 16 bits.
  EXPECT_EQ(StoredPort(model), 65535);
}

TEST_F(TcpServerWindowTest, StartNamesThePortAndStopUndoesIt) {
  // Asking the system for a free port keeps the test off ports already in use.
  const int port = test::FreeLocalPort();
  show();
  typePort(QString::number(port));

  // Start binds the typed port; the field and Start stay disabled while the server listens and are
  // enabled again on Stop.
  QTest::mouseClick(window->startButton(), Qt::LeftButton);
  ASSERT_TRUE(server.isListening());
  EXPECT_EQ(server.serverPort(), port);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("TCP/IP server  Port %1").arg(port));
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("TCP/IP Server active"));
  EXPECT_FALSE(window->startButton()->isEnabled());
  EXPECT_FALSE(window->portField()->isEnabled());
  EXPECT_TRUE(window->memo()->toPlainText().endsWith(QStringLiteral(":  Server active")));
  test::SaveShot(*window, QStringLiteral("tcp-server-active"));

  QTest::mouseClick(window->stopButton(), Qt::LeftButton);
  EXPECT_FALSE(server.isListening());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("TCP/IP server"));
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("TCP/IP Server inactive"));
  EXPECT_TRUE(window->startButton()->isEnabled());
  EXPECT_TRUE(window->portField()->isEnabled());
  EXPECT_TRUE(window->memo()->toPlainText().endsWith(QStringLiteral(":  Server inactive")));
}

TEST_F(TcpServerWindowTest, APortInUseIsReportedAndStartStaysAvailable) {
  QTcpServer other;
  // Port 0 lets the system choose a port; that port, already bound here, makes Start fail.
  ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
  show();
  typePort(QString::number(other.serverPort()));
  QTest::mouseClick(window->startButton(), Qt::LeftButton);
  EXPECT_FALSE(server.isListening());
  EXPECT_TRUE(window->startButton()->isEnabled());
  EXPECT_TRUE(window->portField()->isEnabled());
  EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("TCP/IP Server inactive"));
  // The error box is a child of the window and is found by type.
  QMessageBox *box = window->findChild<QMessageBox *>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_FALSE(box->text().isEmpty());
  test::SaveShot(*box, QStringLiteral("tcp-server-port-in-use"));
}

// Placed when first shown (beside a main window that is on screen by then);
// a window never shown leaves the kept position as it is.
TEST_F(TcpServerWindowTest, ThePositionIsRestoredWhenFirstShownAndKeptUnderThePlainCaption) {
  EXPECT_EQ(restoredWith, QString());
  // A window made with no restore callback and destroyed without being shown must not save its
  // position.
  std::make_unique<TcpServerWindow>(server, WindowPositionStore{
      {}, [this](const QWidget &w) { savedWith = w.windowTitle(); }}).reset();
  EXPECT_EQ(savedWith, QString());
  show();
  EXPECT_EQ(restoredWith, QStringLiteral("TCP/IP server"));
  typePort(QString::number(test::FreeLocalPort()));  // 3456 may be held by a running program
  QTest::mouseClick(window->startButton(), Qt::LeftButton);
  // Close saves under the plain caption although the caption still names the port, and destroying
  // the window saves again.
  window->close();
  EXPECT_EQ(savedWith, QStringLiteral("TCP/IP server"));
  EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("TCP/IP server  Port ")));
  savedWith.clear();
  window.reset();
  EXPECT_EQ(savedWith, QStringLiteral("TCP/IP server"));
}

// A module polled all day adds two lines with every poll: the window keeps
// the newest lines only.
TEST_F(TcpServerWindowTest, TheLogKeepsOnlyTheNewestLines) {
  show();
  for (int i = 0; i < kLogViewLines + 1500; ++i) Q_EMIT server.logLine(QStringLiteral("line %1").arg(i));
  EXPECT_EQ(window->memo()->lineCount(), kLogViewLines);
  const QStringList lines = window->memo()->toPlainText().split(u'\n');
  EXPECT_EQ(lines.first(), QStringLiteral("line 1500"));
  EXPECT_EQ(lines.last(), QStringLiteral("line %1").arg(kLogViewLines + 1499));
}

TEST(TcpServerWindowTransportTest, ThePortToggleShowsTheWindowAndRs232HidesIt) {
  DeviceModel model;
  const int port = test::FreeLocalPort();
  // The port is written into the panel image before the link is built, so the server listens on it
  // when the port is toggled open.
  StoreServerPort(model.PanelImage, port);
  test::RecordingReceiver rx;
  SystemClock clock;
  LinkTransports link(model, rx, clock);
  link.server().setListenAddress(QHostAddress::LocalHost);
  TcpServerWindow window(link.server());
  window.connectTo(link);

  // Choosing TCP and toggling the port starts the server and shows the window; choosing serial
  // stops the server and hides the window.
  link.chooseTcp();
  link.togglePort();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(link.server().isListening());
  EXPECT_EQ(window.portField()->value(), port);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("TCP/IP server  Port %1").arg(port));

  link.chooseSerial();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(link.server().isListening());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("TCP/IP server"));
}

TEST(TcpClientWindowTest, StaysHiddenAndRelaysOnlyWhenCom6IsChecked) {
  test::PtyPair pty;
  ASSERT_TRUE(pty.ok());
  DeviceModel model;
  const int port = test::FreeLocalPort();
  StoreServerPort(model.PanelImage, port);
  ClientBridge bridge(model.PanelImage);
  // The pseudo-terminal's slave path replaces "COM6", so the bridge opens a real device.
  bridge.Comm641.DeviceName = pty.slavePath();
  TcpClientWindow window(bridge);
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("TCP/IP client"));

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // With the relay box clear, Start returns at once: no port is opened and nothing is logged.
  QTest::mouseClick(window.startButton(), Qt::LeftButton);
  EXPECT_FALSE(bridge.Comm641.IsOpen());
  EXPECT_TRUE(window.memo()->toPlainText().isEmpty());

  QTest::mouseClick(window.relayBox(), Qt::LeftButton);
  QTest::mouseClick(window.startButton(), Qt::LeftButton);
  EXPECT_TRUE(bridge.Comm641.IsOpen());
  // Start logs the serial port as "COM1" and then the port read from the panel image; the second
  // line follows connectToHost whether or not a server answers.
  EXPECT_EQ(window.memo()->toPlainText(),
            QStringLiteral("COM1 active\nClient active, port:%1").arg(port));
  test::SaveShot(window, QStringLiteral("tcp-client"));
  QTest::mouseClick(window.stopButton(), Qt::LeftButton);
  EXPECT_FALSE(bridge.Comm641.IsOpen());
  // Stop logs "Client inactive" and closes the serial port.
  EXPECT_TRUE(window.memo()->toPlainText().endsWith(QStringLiteral("\nClient inactive")));
}

}  // namespace
}  // namespace vr8
