// Strangers at the tool's TCP/IP server on 127.0.0.1 while a module calls in:
// one reconnects as soon as it is dropped, one sits idle, one floods the
// server with garbage. None of them keeps the module out: the read completes,
// byte for byte, within the module's second call.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/WaitFor.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <memory>

using namespace vr8;
using namespace vr8::test;

namespace {

constexpr int kMostReconnects = 2000;
constexpr int kFloodChunk = 64 * 1024;
constexpr qint64 kMostFloodBytes = 64 * 1024 * 1024;
constexpr int kCallsAllowed = 2;

// A client that connects again each time it is dropped (a bounded number of times).
class Reconnector {
public:
  explicit Reconnector(quint16 port) : port_(port) {
    QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_, [this] { again(); });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, &socket_, [this] {
      if (socket_.state() == QAbstractSocket::UnconnectedState) again();
    });
    socket_.connectToHost(QHostAddress::LocalHost, port_);
  }
  int connects() const { return connects_; }

private:
  void again() {
    if (++connects_ >= kMostReconnects) return;
    QMetaObject::invokeMethod(&socket_, [this] { socket_.connectToHost(QHostAddress::LocalHost, port_); },
                              Qt::QueuedConnection);
  }
  quint16 port_;
  QTcpSocket socket_;
  int connects_ = 1;
};

// A client that writes garbage as fast as the server takes it (bounded in all).
class Flooder {
public:
  explicit Flooder(quint16 port) {
    QObject::connect(&socket_, &QTcpSocket::connected, &socket_, [this] { pour(); });
    QObject::connect(&socket_, &QTcpSocket::bytesWritten, &socket_, [this] {
      if (socket_.bytesToWrite() == 0) pour();
    });
    socket_.connectToHost(QHostAddress::LocalHost, port);
  }
  qint64 poured() const { return poured_; }

private:
  void pour() {
    if (poured_ >= kMostFloodBytes || socket_.state() != QAbstractSocket::ConnectedState) return;
    poured_ += socket_.write(QByteArray(kFloodChunk, '\xA5'));
  }
  QTcpSocket socket_;
  qint64 poured_ = 0;
};

}  // namespace

TEST(ServerCallers, AModuleIsReadWhileStrangersReconnectIdleAndFlood) {
  const ServerRead rig(96);
  const int port = rig.port;
  QProcess tool;
  rig.startTool(tool, 120, {"--no-backup"});
  // The strangers come first, so each is there when the module calls.
  QTcpSocket probe;
  ASSERT_TRUE(WaitFor([&] {
    if (probe.state() == QAbstractSocket::UnconnectedState)
      probe.connectToHost(QHostAddress::LocalHost, quint16(port));
    return probe.state() == QAbstractSocket::ConnectedState;
  }, 20000));
  QTcpSocket idle;
  idle.connectToHost(QHostAddress::LocalHost, quint16(port));
  Reconnector reconnector{quint16(port)};
  Flooder flooder{quint16(port)};
  ASSERT_TRUE(WaitFor([&] { return idle.state() == QAbstractSocket::ConnectedState && flooder.poured() > 0; }));

  // The module calls; should it be turned away, it calls once more.
  int calls = 0;
  std::unique_ptr<QProcess> module;
  const auto call = [&] {
    ++calls;
    module = std::make_unique<QProcess>();
    module->start(QStringLiteral(VR8Q2_BIN_DIR "/vr8q2-sim"),
                  {"module", "--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--with-panel",
                   "--memory", rig.device()});
    return module->waitForStarted(10000);
  };
  const auto toolDone = [&] { return tool.state() == QProcess::NotRunning; };
  while (!toolDone() && calls < kCallsAllowed) {
    ASSERT_TRUE(call());
    // The call ends when the module hangs up; the read ends with it.
    WaitFor([&] { return toolDone() || module->state() == QProcess::NotRunning; }, 100000);
    WaitFor(toolDone, 10000);
  }
  ASSERT_TRUE(toolDone());
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_LE(calls, kCallsAllowed);
  const DeviceModel got = LoadOrFail(rig.file());
  EXPECT_EQ(got.ModuleImage, rig.memory.ModuleImage);
  EXPECT_TRUE(SameRange(got.PanelImage, rig.memory.PanelImage, 0, kPanelConfigEnd));

  QFile logFile(rig.log());
  ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(logFile.readAll());
  EXPECT_TRUE(text.contains("Client Connect: 127.0.0.1"));
  std::printf("calls: %d, reconnects: %d, flooded: %lld bytes\n", calls, reconnector.connects(),
              static_cast<long long>(flooder.poured()));
  if (module->state() != QProcess::NotRunning) {
    module->terminate();
    module->waitForFinished(5000);
  }
}
