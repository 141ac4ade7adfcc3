// Strangers at the TCP/IP server: connections wait among the callers until
// one speaks as a module; one that sends no well-formed module frame in time
// is closed, and none of them keeps the real module out.
#include "link/LinkSequencer.h"
#include "link/ModuleFrame.h"
#include "tests/support/FreePort.h"
#include "tests/support/WaitFor.h"
#include "transport/LinkTransports.h"

#include <QTcpSocket>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace vr8 {
namespace {

using test::WaitFor;

class NoQuestions : public Prompts {
public:
  bool ask(Kind, const QString &, bool yesIsDefault) override { return yesIsDefault; }
  void tell(Kind, const QString &) override {}
  void answerOpenQuestion() override {}
};

constexpr int kTimeoutMs = 400;

class SilentClientTest : public ::testing::Test {
protected:
  void SetUp() override {
    StoreServerPort(model.PanelImage, test::FreeLocalPort());
    sequencer.setPort(&link);
    link.server().setListenAddress(QHostAddress::LocalHost);
    link.server().setSilentClientTimeout(kTimeoutMs);
    QObject::connect(&link.server(), &TcpServerLink::logLine, [this](const QString &l) { log << l; });
    link.chooseTcp();
    link.togglePort();
    ASSERT_TRUE(link.server().isListening());
  }

  std::unique_ptr<QTcpSocket> connectClient() {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, quint16(link.server().serverPort()));
    EXPECT_TRUE(socket->waitForConnected(3000));
    return socket;
  }
  int logCount(const QString &text) const {
    return int(std::count_if(log.begin(), log.end(), [&](const QString &l) { return l.contains(text); }));
  }
  static bool closed(const QTcpSocket &s) { return s.state() == QAbstractSocket::UnconnectedState; }

  DeviceModel model;
  NoQuestions prompts;
  SystemClock clock;
  LinkSequencer sequencer{model, prompts, clock};
  LinkTransports link{model, sequencer, clock};
  QStringList log;
};

// Any well-formed module frame, scrambled as it travels.
QByteArray moduleFrame() {
  QByteArray frame = BuildModuleFrame(QByteArray::fromHex("33"), 0x5A);
  ScrambleFrame(frame);
  return frame;
}

TEST_F(SilentClientTest, AStrangerNeverKeepsTheModuleWaitingAndIsClosedInTime) {
  for (const QByteArray &says : {QByteArray(), QByteArray(40000, '\xFF'), QByteArray("GET / HTTP/1.0\r\n\r\n")}) {
    SCOPED_TRACE(says.left(20).toStdString());
    auto stranger = connectClient();
    ASSERT_TRUE(WaitFor([&] { return link.server().callersWaiting() == 1; }));
    stranger->write(says);
    // The module waits beside the stranger and takes the place as soon as it speaks.
    auto module = connectClient();
    ASSERT_TRUE(WaitFor([&] { return link.server().callersWaiting() == 2; }));
    module->write(moduleFrame());
    EXPECT_TRUE(WaitFor([&] { return link.server().hasModule(); }));
    EXPECT_TRUE(WaitFor([&] { return closed(*stranger); }));
    EXPECT_FALSE(closed(*module));
    module->close();
    ASSERT_TRUE(WaitFor([&] { return !link.server().IsTcpLink(); }));

    // Alone, the stranger is closed when its time is up; the server listens on.
    stranger = connectClient();
    stranger->write(says);
    EXPECT_TRUE(WaitFor([&] { return closed(*stranger); }, 5 * kTimeoutMs));
    EXPECT_FALSE(link.server().IsTcpLink());
    EXPECT_EQ(logCount("Client Timeout: 127.0.0.1"), 1);
    EXPECT_TRUE(link.server().isListening());
    log.clear();
  }
}

TEST_F(SilentClientTest, ANewcomerToAFullWaitingRoomPushesOutTheOneWaitingLongest) {
  link.server().setSilentClientTimeout(60000);  // none times out here
  std::vector<std::unique_ptr<QTcpSocket>> strangers;
  for (int i = 0; i < kCallersWaiting; ++i) {
    strangers.push_back(connectClient());
    ASSERT_TRUE(WaitFor([&] { return link.server().callersWaiting() == i + 1; }));
  }
  auto module = connectClient();
  EXPECT_TRUE(WaitFor([&] { return closed(*strangers.front()); }));
  EXPECT_EQ(link.server().callersWaiting(), kCallersWaiting);
  EXPECT_EQ(logCount("Client Dropped: 127.0.0.1"), 1);
  module->write(moduleFrame());
  EXPECT_TRUE(WaitFor([&] { return link.server().hasModule(); }));
  EXPECT_TRUE(WaitFor([&] {
    return std::all_of(strangers.begin(), strangers.end(), [](const auto &s) { return closed(*s); });
  }));
  EXPECT_EQ(link.server().callersWaiting(), 0);
}

TEST_F(SilentClientTest, AConnectionThatSendsAModuleFrameStays) {
  auto module = connectClient();
  ASSERT_TRUE(WaitFor([&] { return link.server().IsTcpLink(); }));
  // Any well-formed frame will do, even one the program has no use for.
  QByteArray frame = BuildModuleFrame(QByteArray::fromHex("33"), 0x5A);
  ScrambleFrame(frame);
  // Cut anywhere, it is found whole once the rest arrives.
  module->write(frame.left(3));
  module->flush();
  test::Settle(50);
  module->write(frame.mid(3));
  test::Settle(3 * kTimeoutMs);
  EXPECT_FALSE(closed(*module));
  EXPECT_TRUE(link.server().hasModule());
  EXPECT_EQ(logCount("Client Timeout"), 0);
}

}  // namespace
}  // namespace vr8
