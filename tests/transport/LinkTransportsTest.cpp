/*
 * Tests LinkTransports, which connects the panel either through the serial port Comm1 on a
 * pseudo-terminal or through a TCP server listening on the port stored in the panel image. The
 * fixture records the port-toggled, show-server and hide-server signals, and RecordingReceiver
 * collects log lines, received bytes and open and link-down calls. togglePort() opens or closes
 * whichever transport is chosen. chooseTcp() and chooseSerial() switch between them, shutting down
 * the other side. Through the LinkPort interface, open, write, restart and close act on the chosen
 * transport.
 */
#include "transport/LinkTransports.h"

#include "tests/support/FreePort.h"
#include "tests/support/PtyPair.h"
#include "tests/support/WaitFor.h"
#include "tests/transport/RecordingReceiver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

using test::WaitFor;

class LinkTransportsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    link.Comm1.DeviceName = pty.slavePath();
    QObject::connect(&link, &LinkTransports::serialPortToggled,
                     [this](bool open) { pictures << open; });
    QObject::connect(&link, &LinkTransports::showServerWindow, [this] { ++serverShown; });
    QObject::connect(&link, &LinkTransports::hideServerWindow, [this] { ++serverHidden; });
    // A free port is stored so the server never binds a fixed one.
    StoreServerPort(model.PanelImage, test::FreeLocalPort());
  }

  QString lastLogLine() const { return rx.logLines.isEmpty() ? QString() : rx.logLines.last(); }

  test::PtyPair pty;
  DeviceModel model;
  test::RecordingReceiver rx;
  SystemClock clock;
  LinkTransports link{model, rx, clock};
  QList<bool> pictures;
  int serverShown = 0;
  int serverHidden = 0;
};

TEST_F(LinkTransportsTest, ToggleOpensAt9600AndClosesAgain) {
  // These values are set before the toggle so the test can show it opens at 9600 with one stop bit
  // anyway.
  link.Comm1.setBaudRate(cbr2400);
  link.Comm1.setStopbits(sb2_0);
  link.togglePort();
  ASSERT_TRUE(link.Comm1.IsOpen());
  termios line{};
  ASSERT_TRUE(pty.lineSettings(line));
  EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
  EXPECT_FALSE(line.c_cflag & CSTOPB);
  EXPECT_EQ(rx.portOpenedCalls, 1);
  EXPECT_EQ(lastLogLine(), pty.slavePath() + " 1");

  link.togglePort();
  EXPECT_FALSE(link.Comm1.IsOpen());
  EXPECT_EQ(lastLogLine(), pty.slavePath() + " 0");
  // Closing doesn't call portOpened again, so the count stays at 1.
  EXPECT_EQ(rx.portOpenedCalls, 1);
  EXPECT_EQ(pictures, (QList<bool>{true, false}));
  EXPECT_EQ(serverShown, 0);
}

TEST_F(LinkTransportsTest, APortThatWillNotOpenIsLoggedClosed) {
  link.Comm1.DeviceName = "/dev/vr8-no-such-port";
  link.togglePort();
  EXPECT_FALSE(link.Comm1.IsOpen());
  EXPECT_EQ(lastLogLine(), "/dev/vr8-no-such-port 0");
  // A port that fails to open produces only a closed picture and a "0" log line.
  EXPECT_EQ(pictures, QList<bool>{false});
}

TEST_F(LinkTransportsTest, ReceivedBytesGoToTheLinkInOrder) {
  link.togglePort();
  ASSERT_TRUE(link.Comm1.IsOpen());
  // The bytes include CR, LF, XON, XOFF and 0xFF, which must arrive as they are and in order
  // across two writes.
  const QByteArray first("\x01\x01\x18#", 4), second("\x00\x11\x13\xFF\r\n", 6);
  ASSERT_TRUE(pty.writeMaster(first));
  ASSERT_TRUE(WaitFor([&] { return rx.serialBytes.size() >= first.size(); }));
  ASSERT_TRUE(pty.writeMaster(second));
  ASSERT_TRUE(WaitFor([&] { return rx.serialBytes.size() >= first.size() + second.size(); }));
  EXPECT_EQ(rx.serialBytes, first + second);

  // A count of 0 must add nothing.
  link.readSerial(0);
  EXPECT_EQ(rx.serialBytes, first + second);
}

TEST_F(LinkTransportsTest, ThePortGoingAwayIsLoggedClosed) {
  link.togglePort();
  ASSERT_TRUE(link.Comm1.IsOpen());
  pty.closeMaster();
  EXPECT_TRUE(WaitFor([&] { return !link.Comm1.IsOpen(); }, 3000));
  EXPECT_TRUE(lastLogLine().endsWith(" 0"));
  EXPECT_EQ(pictures, (QList<bool>{true, false}));
}

TEST_F(LinkTransportsTest, WithTcpChosenTheToggleStartsTheServerOnTheStoredPort) {
  link.markTcpChosen();
  link.togglePort();
  EXPECT_EQ(serverShown, 1);
  EXPECT_TRUE(link.server().isListening());
  EXPECT_EQ(link.server().serverPort(), ServerPort(model.PanelImage));
  EXPECT_FALSE(link.Comm1.IsOpen());
  EXPECT_TRUE(rx.logLines.isEmpty());

  // A second toggle while the server is listening leaves it listening.
  link.togglePort();  // already listening: stays so
  EXPECT_TRUE(link.server().isListening());
}

TEST_F(LinkTransportsTest, ChoosingTheTransport) {
  link.togglePort();
  ASSERT_TRUE(link.Comm1.IsOpen());
  link.chooseTcp();  // the menu item closes the serial port
  EXPECT_TRUE(link.tcpChosen());
  EXPECT_FALSE(link.Comm1.IsOpen());

  link.togglePort();
  ASSERT_TRUE(link.server().isListening());
  link.chooseSerial();  // RS-232 stops the server
  EXPECT_FALSE(link.tcpChosen());
  EXPECT_FALSE(link.server().isListening());
  // Stopping the server reports the link down once and hides the server window once.
  EXPECT_EQ(rx.linkDownCalls, 1);
  EXPECT_EQ(serverHidden, 1);
}

TEST_F(LinkTransportsTest, AsTheSequencersLinkItOpensAndWritesTheChosenTransport) {
  LinkPort &port = link;
  EXPECT_FALSE(port.isTcp());
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(port.open());
  EXPECT_TRUE(link.Comm1.IsOpen());
  port.write("R0");
  EXPECT_EQ(pty.readMaster(2), "R0");
  // open() on an already open port returns true without toggling, which would close the port.
  EXPECT_TRUE(port.open());  // already open: the toggle is not run again
  EXPECT_TRUE(link.Comm1.IsOpen());

  link.chooseTcp();
  EXPECT_TRUE(port.isTcp());
  // Over TCP, open() starts the server but returns false until a module connects.
  EXPECT_FALSE(port.open());  // the server starts; no module yet
  EXPECT_TRUE(link.server().isListening());
}

TEST_F(LinkTransportsTest, RefusingTheDeviceClosesTheSerialPort) {
  LinkPort &port = link;
  link.togglePort();
  ASSERT_TRUE(link.Comm1.IsOpen());
  port.restart();  // nothing to restart on RS-232
  EXPECT_TRUE(link.Comm1.IsOpen());
  port.close();
  EXPECT_FALSE(link.Comm1.IsOpen());
  EXPECT_TRUE(lastLogLine().endsWith(" 0"));
  EXPECT_EQ(pictures, (QList<bool>{true, false}));
}

TEST_F(LinkTransportsTest, OverTcpRestartDropsTheModuleAndCloseStopsTheServer) {
  LinkPort &port = link;
  link.chooseTcp();
  link.togglePort();
  const auto connectModule = [&] {
    auto module = std::make_unique<QTcpSocket>();
    module->connectToHost(QHostAddress::LocalHost, quint16(link.server().serverPort()));
    EXPECT_TRUE(WaitFor([&] { return port.isOpen(); }));
    return module;
  };
  auto module = connectModule();
  port.restart();
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(link.server().isListening());
  // restart drops the connected module but keeps the server listening for the next one.
  EXPECT_TRUE(WaitFor([&] { return module->state() == QAbstractSocket::UnconnectedState; }));

  auto next = connectModule();
  port.close();
  EXPECT_FALSE(port.isOpen());
  EXPECT_FALSE(link.server().isListening());
}

}  // namespace
}  // namespace vr8
