/*
 * Tests ClientBridge, which relays bytes between a module on a serial line (the test writes the
 * pseudo-terminal's master side) and a TCP connection to the program's server. SetUp stores the
 * listening server's port in the panel image and points the bridge at the pseudo-terminal before
 * any test calls start(). Bytes from the module go out over TCP, with one log line per send. Bytes
 * from TCP go to the serial line. stop() closes both ends.
 */
#include "transport/ClientBridge.h"

#include "tests/support/PtyPair.h"
#include "tests/support/WaitFor.h"
#include "transport/TcpServerLink.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

using test::WaitFor;

// The bridge between a module on a pseudo-terminal (the test plays it) and a
// plain server standing in for the program's own.
class ClientBridgeTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(programServer.listen(QHostAddress::LocalHost, 0));
    StoreServerPort(panelImage, programServer.serverPort());
    bridge.Comm641.DeviceName = pty.slavePath();
    // The test sends the module's reply in two pieces 20 ms apart, under this delay, and expects
    // them to go out in a single send.
    bridge.relayDelayMs = 100;
    QObject::connect(&bridge, &ClientBridge::logLine, [this](const QString &l) { log << l; });
  }

  QTcpSocket *acceptBridge() {
    if (!WaitFor([&] { return programServer.hasPendingConnections(); })) return nullptr;
    return programServer.nextPendingConnection();
  }

  test::PtyPair pty;
  QTcpServer programServer;
  Image panelImage{};
  // panelImage is declared before the bridge, so it is constructed first.
  ClientBridge bridge{panelImage};
  QStringList log;
};

TEST_F(ClientBridgeTest, StartDoesNothingWhileRelayingIsNotChecked) {
  // relaySerial is left unset, so start() must open nothing, log nothing and never connect.
  bridge.start();
  EXPECT_FALSE(bridge.Comm641.IsOpen());
  EXPECT_TRUE(log.isEmpty());
  test::Settle(100);
  EXPECT_FALSE(programServer.hasPendingConnections());
}

TEST_F(ClientBridgeTest, RelaysBothWaysKeepingTheOrderOfTheBytes) {
  bridge.relaySerial = true;
  bridge.start();
  ASSERT_TRUE(bridge.Comm641.IsOpen());
  EXPECT_EQ(log, (QStringList{"COM1 active",  // whatever the port is called
                              QString("Client active, port:%1").arg(programServer.serverPort())}));
  QTcpSocket *program = acceptBridge();
  ASSERT_NE(program, nullptr);
  ASSERT_TRUE(WaitFor([&] { return bridge.isConnected(); }));

  // A reply arriving from the module in two pieces leaves in one, in order.
  ASSERT_TRUE(pty.writeMaster("\xFF\xFF\x04"));
  test::Settle(20);
  ASSERT_TRUE(pty.writeMaster(QByteArray("\x00\x01\x02", 3)));
  ASSERT_TRUE(WaitFor([&] { return program->bytesAvailable() >= 6; }));
  EXPECT_EQ(program->readAll(), QByteArray("\xFF\xFF\x04\x00\x01\x02", 6));
  // One log line holding all six bytes shows the two pieces left together.
  EXPECT_EQ(log.last(), "Client Send: FF FF 04 00 01 02 ");

  program->write("\x01\x01\x01R0");
  // The program-to-module direction: the five bytes must reach the serial line unchanged.
  EXPECT_EQ(pty.readMaster(5), "\x01\x01\x01R0");
}

TEST_F(ClientBridgeTest, StopClosesTheConnectionAndThePort) {
  bridge.relaySerial = true;
  bridge.start();
  QTcpSocket *program = acceptBridge();
  ASSERT_NE(program, nullptr);
  ASSERT_TRUE(WaitFor([&] { return bridge.isConnected(); }));
  bridge.stop();
  EXPECT_FALSE(bridge.Comm641.IsOpen());
  EXPECT_FALSE(bridge.isConnected());
  EXPECT_EQ(log.last(), "Client inactive");
  // The program's socket sees the disconnect only after the event loop runs, so the test waits for
  // it.
  EXPECT_TRUE(WaitFor([&] { return program->state() == QAbstractSocket::UnconnectedState; }));
}

}  // namespace
}  // namespace vr8
