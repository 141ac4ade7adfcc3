/*
 * Tests TcpServerLink, the server a module connects to over TCP/IP. Its port is kept in the panel
 * image at kServerPort as two bytes, low byte first, with 0 meaning 3456. loadStoredPort reads
 * that port and start listens on it; stop and restartServer drop the current module. The first
 * connection is accepted and reported to the receiver; while it holds the link, further
 * connections are closed at once. Server log lines are collected from signals and counted by their
 * ending.
 */
#include "transport/TcpServerLink.h"

#include "link/ModuleFrame.h"
#include "panel/PanelMap.h"
#include "tests/support/FreePort.h"
#include "tests/support/WaitFor.h"
#include "tests/transport/RecordingReceiver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <memory>

namespace vr8 {
namespace {

using test::WaitFor;

// Any well-formed module frame, scrambled as it travels.
QByteArray WellFormedModuleFrame() {
  QByteArray frame = BuildModuleFrame(QByteArray::fromHex("33"), 0x5A);
  ScrambleFrame(frame);
  return frame;
}

class TcpServerLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    // logCleared empties the copy too, so `log` always matches what the server currently shows;
    // socket errors are kept apart in `errors`.
    QObject::connect(&server, &TcpServerLink::logLine, [this](const QString &l) { log << l; });
    QObject::connect(&server, &TcpServerLink::logCleared, [this] { log.clear(); });
    QObject::connect(&server, &TcpServerLink::socketError,
                     [this](const QString &m) { errors << m; });
    // Every test gets a free local port stored in the image and loaded before start, so listening
    // cannot clash with another process.
    StoreServerPort(model.PanelImage, test::FreeLocalPort());
    server.loadStoredPort();
  }

  void start() {
    server.start();
    ASSERT_TRUE(server.isListening());
  }

  // A module connecting from this machine.
  std::unique_ptr<QTcpSocket> connectModule() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, quint16(server.port()));
    // WaitFor returns even when the connection fails, so the test goes on with an unconnected
    // socket and the EXPECT records the failure.
    EXPECT_TRUE(WaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    return socket;
  }

  // A module the server turns away: it connects and is closed at once.
  std::unique_ptr<QTcpSocket> connectRefusedModule() {
    auto socket = std::make_unique<QTcpSocket>();
    bool connected = false;
    // The flag separates "accepted, then closed" from "never connected": both end in
    // UnconnectedState, but only the first sets it.
    QObject::connect(socket.get(), &QTcpSocket::connected, [&] { connected = true; });
    socket->connectToHost(QHostAddress::LocalHost, quint16(server.port()));
    EXPECT_TRUE(WaitFor(
        [&] { return connected && socket->state() == QAbstractSocket::UnconnectedState; }));
    return socket;
  }

  int logCount(const QString &text) const {
    int n = 0;
    // A line counts only if it ends in ":  " plus the text, so whatever precedes the separator is
    // ignored and longer lines with extra text after it do not count.
    for (const QString &line : log) n += line.endsWith(":  " + text) ? 1 : 0;
    return n;
  }

  DeviceModel model;
  test::RecordingReceiver rx;
  SystemClock clock;
  TcpServerLink server{model, rx, clock};
  QStringList log;
  QStringList errors;
};

// An all-zero image gives 3456. 0x1234 round-trips, and 63000 is stored as 0x18 then 0xF6. The
// whole image is compared, so no other byte changes.
TEST(ServerPortTest, StoredLowByteFirstAndZeroMeans3456) {
  Image image{};
  EXPECT_EQ(ServerPort(image), 3456);
  StoreServerPort(image, 0x1234);
  EXPECT_EQ(ServerPort(image), 0x1234);
  StoreServerPort(image, 63000);
  EXPECT_EQ(ServerPort(image), 63000);
  Image expected{};
  expected[kServerPort] = 0x18;  // 63000 = 0xF618
  expected[kServerPort + 1] = 0xF6;
  EXPECT_EQ(image, expected);
}

// Entries are kept within 1 to 65535: 70000 becomes 65535 and 0 becomes 1.
TEST(ServerPortTest, LeavingThePortFieldClampsIt) {
  const struct {
    int typed, kept;
  } cases[] = {{70000, 65535}, {65535, 65535}, {0, 1}, {1, 1}, {3456, 3456}};
  for (const auto &c : cases) EXPECT_EQ(ClampServerPortEntry(c.typed), c.kept) << c.typed;
}

// A stored 0 is replaced by 3456 = 0x0D80, written as 0x80 at kServerPort and 0x0D after it.
// Loading never starts listening.
TEST_F(TcpServerLinkTest, ShowingTheWindowWithAStoredZeroStores3456) {
  model.PanelImage[kServerPort] = 0;
  model.PanelImage[kServerPort + 1] = 0;
  server.loadStoredPort();
  EXPECT_EQ(server.port(), 3456);
  EXPECT_EQ(model.PanelImage[kServerPort], 0x80);
  EXPECT_EQ(model.PanelImage[kServerPort + 1], 0x0D);
  EXPECT_FALSE(server.isListening());
  EXPECT_EQ(server.statusText(), "TCP/IP Server inactive");
}

// Listening shows the port in the caption after two spaces, disables the port field and logs
// exactly one line.
TEST_F(TcpServerLinkTest, StartListensOnTheStoredPort) {
  const int port = ServerPort(model.PanelImage);
  start();
  EXPECT_EQ(server.serverPort(), port);
  EXPECT_EQ(server.caption(), QString("TCP/IP server  Port %1").arg(port));
  EXPECT_EQ(server.statusText(), "TCP/IP Server active");
  EXPECT_FALSE(server.portFieldEnabled());
  EXPECT_EQ(log.size(), 1);
  EXPECT_EQ(logCount("Server active"), 1);
  // A second Start leaves the server as it is.
  server.start();
  EXPECT_TRUE(server.isListening());
  EXPECT_EQ(server.serverPort(), port);
}

// The first connection is accepted before it sends a byte. Once its data holds a module frame,
// everything it sent reaches the receiver, including the "noise" ahead of the frame. A second
// connection is logged as connecting and disconnecting, but the receiver sees neither an accept
// nor a link down.
TEST_F(TcpServerLinkTest, AModuleIsServedAndASecondOneRefusedWhileTheFirstGoesOn) {
  start();
  auto first = connectModule();
  ASSERT_TRUE(WaitFor([&] { return server.IsTcpLink(); }));
  EXPECT_EQ(rx.acceptedCalls, 1);
  EXPECT_EQ(logCount("Accept: 127.0.0.1"), 1);
  EXPECT_EQ(logCount("Client Connect: 127.0.0.1"), 1);
  // It speaks as a module: the place is its, and so is every byte it sent.
  const QByteArray hello = WellFormedModuleFrame();
  first->write("noise" + hello);
  ASSERT_TRUE(WaitFor([&] { return server.hasModule(); }));
  EXPECT_EQ(rx.tcpBytes, "noise" + hello);
  rx.tcpBytes.clear();

  auto second = connectRefusedModule();
  EXPECT_TRUE(WaitFor([&] { return logCount("Client Disconnect: 127.0.0.1") == 1; }));
  EXPECT_EQ(logCount("Client Connect: 127.0.0.1"), 2);
  EXPECT_TRUE(server.IsTcpLink());
  EXPECT_EQ(rx.acceptedCalls, 1);
  EXPECT_EQ(rx.linkDownCalls, 0);

  // The first module's link goes on, both ways, in pieces larger than one read.
  QByteArray fromModule;
  // 3000 bytes of a wrapping pattern, longer than one read, so the comparison checks that the
  // pieces add up in order.
  for (int i = 0; i < 3000; ++i) fromModule.append(char(i * 7));
  first->write(fromModule);
  EXPECT_TRUE(WaitFor([&] { return rx.tcpBytes.size() >= fromModule.size(); }));
  EXPECT_EQ(rx.tcpBytes, fromModule);
  // Some RX log line dumps exactly the first 1024 bytes, so the 3000 bytes are not logged as a
  // single line.
  EXPECT_TRUE(log.contains("TCP RX  : " + HexDump(fromModule.left(1024))));

  server.SendToModule(QByteArray("\xFF\xFF\x03\x00\x0E\x1C", 6));
  // The hex dump puts a space after each byte, the last one included.
  EXPECT_TRUE(log.contains("TCP TX  : FF FF 03 00 0E 1C "));
  EXPECT_TRUE(WaitFor([&] { return first->bytesAvailable() >= 6; }));
  EXPECT_EQ(first->readAll(), QByteArray("\xFF\xFF\x03\x00\x0E\x1C", 6));
}

// Losing the module gives one link down while the server keeps listening, and the next connection
// is accepted as a new module.
TEST_F(TcpServerLinkTest, TheModuleLeavingEndsTheLinkAndTheNextOneIsServed) {
  start();
  auto first = connectModule();
  ASSERT_TRUE(WaitFor([&] { return server.IsTcpLink(); }));
  first->disconnectFromHost();
  EXPECT_TRUE(WaitFor([&] { return !server.IsTcpLink(); }));
  EXPECT_EQ(rx.linkDownCalls, 1);
  EXPECT_EQ(logCount("Client Disconnect: 127.0.0.1"), 1);
  EXPECT_TRUE(server.isListening());

  auto next = connectModule();
  EXPECT_TRUE(WaitFor([&] { return server.IsTcpLink(); }));
  EXPECT_EQ(rx.acceptedCalls, 2);
}

// stop takes effect before it returns: no link and no listening. The module socket closing
// afterwards does not report the link down a second time.
TEST_F(TcpServerLinkTest, StopDropsTheModuleAndTheServer) {
  start();
  auto module = connectModule();
  ASSERT_TRUE(WaitFor([&] { return server.IsTcpLink(); }));
  server.stop();
  EXPECT_FALSE(server.IsTcpLink());
  EXPECT_FALSE(server.isListening());
  EXPECT_EQ(rx.linkDownCalls, 1);
  EXPECT_EQ(logCount("Server inactive"), 1);
  EXPECT_EQ(server.caption(), "TCP/IP server");
  EXPECT_TRUE(server.portFieldEnabled());
  EXPECT_TRUE(WaitFor([&] { return module->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(rx.linkDownCalls, 1);  // the module's disconnection is only logged
}

// restartServer listens again at once, without the old module, and accepts a new one.
TEST_F(TcpServerLinkTest, RestartDropsTheModuleAndListensAgain) {
  start();
  auto module = connectModule();
  ASSERT_TRUE(WaitFor([&] { return server.IsTcpLink(); }));
  server.restartServer();
  EXPECT_TRUE(server.isListening());
  EXPECT_FALSE(server.IsTcpLink());
  EXPECT_TRUE(WaitFor([&] { return module->state() == QAbstractSocket::UnconnectedState; }));
  auto next = connectModule();
  EXPECT_TRUE(WaitFor([&] { return server.IsTcpLink(); }));
}

// Listening on port 0 lets the system pick a port, which is then taken. Starting there fails with
// one socketError, no "Server active" line and the inactive status.
TEST_F(TcpServerLinkTest, APortInUseLeavesTheServerStoppedAndSaysWhy) {
  QTcpServer occupier;
  ASSERT_TRUE(occupier.listen(QHostAddress::Any, 0));
  server.setPort(occupier.serverPort());
  server.start();
  EXPECT_FALSE(server.isListening());
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(logCount("Server active"), 0);
  EXPECT_EQ(server.statusText(), "TCP/IP Server inactive");
}

// Through the LinkPort interface, open reports whether a module is linked. Its first call only
// starts listening and returns false. A write with nobody connected is logged but goes nowhere.
TEST_F(TcpServerLinkTest, AsALinkPortItStartsTheServerAndSendsToTheModule) {
  LinkPort &link = server;
  EXPECT_TRUE(link.isTcp());
  EXPECT_FALSE(link.open());  // starts listening; no module yet
  EXPECT_TRUE(server.isListening());
  link.write("nobody");  // nothing connected: logged, not sent
  EXPECT_TRUE(log.contains("TCP TX  : " + HexDump("nobody")));

  auto module = connectModule();
  ASSERT_TRUE(WaitFor([&] { return link.isOpen(); }));
  EXPECT_TRUE(link.open());
  link.write("hello");
  EXPECT_TRUE(WaitFor([&] { return module->bytesAvailable() >= 5; }));
  EXPECT_EQ(module->readAll(), "hello");
}

}  // namespace
}  // namespace vr8
