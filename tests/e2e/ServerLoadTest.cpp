// The tool's TCP/IP server under load on 127.0.0.1: while a module is read,
// strangers connect quickly, one pours garbage in, and many sit idle. The
// module's read completes with the right data; every stranger is closed.
#include "tests/e2e/E2eSupport.h"
#include "tests/support/WaitFor.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <memory>
#include <vector>

using namespace vr8;
using namespace vr8::test;

namespace {

constexpr int kQuickConnects = 300;
constexpr int kIdleConnections = 50;
constexpr int kGarbageBytes = 5 * 1024 * 1024;

// The resident memory of a process, in kB (its peak with "VmHWM").
long ProcessMemoryKb(qint64 pid, const char *field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toLong();
  return -1;
}

}  // namespace

TEST(ServerLoad, TheModuleIsReadWhileStrangersConnectPourGarbageAndSitIdle) {
  const ServerRead rig(95);
  const DeviceModel &memory = rig.memory;
  const int port = rig.port;
  const QString log = rig.log();
  QProcess tool;
  rig.startTool(tool, 90);
  SimProcess module;
  ASSERT_TRUE(module.start({"module", "--connect", QStringLiteral("127.0.0.1:%1").arg(port),
                            "--with-panel", "--pace", "--memory", rig.device()}));
  const auto logText = [&] {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  };
  // The module is in and being read.
  ASSERT_TRUE(WaitFor([&] { return logText().contains("Q2Rx: "); }, 20000));
  const long before = ProcessMemoryKb(tool.processId(), "VmRSS:");

  // All at once, while the read goes on: quick connects that hang up as soon
  // as they are in, one connection pouring garbage, and idle ones.
  std::vector<std::unique_ptr<QTcpSocket>> strangers;
  const auto connectStranger = [&] {
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, quint16(port));
    strangers.push_back(std::move(s));
    return strangers.back().get();
  };
  for (int i = 0; i < kQuickConnects; ++i) {
    QTcpSocket *s = connectStranger();
    QObject::connect(s, &QTcpSocket::connected, s, &QTcpSocket::abort);
  }
  QTcpSocket *garbage = connectStranger();
  QObject::connect(garbage, &QTcpSocket::connected, garbage,
                   [garbage] { garbage->write(QByteArray(kGarbageBytes, '\xA5')); });
  for (int i = 0; i < kIdleConnections; ++i) connectStranger();

  // Every stranger is closed by the server, the garbage pourer too. On a
  // busy machine the connects beyond the listen backlog are retried by the
  // system for a while before they are even accepted: hence the long wait.
  EXPECT_TRUE(WaitFor([&] {
    return std::all_of(strangers.begin(), strangers.end(), [](const auto &s) {
      return s->state() == QAbstractSocket::UnconnectedState;
    });
  }, 60000));
  const long peak = ProcessMemoryKb(tool.processId(), "VmHWM:");
  // The tool may have ended while the strangers were waited for.
  ASSERT_TRUE(tool.state() == QProcess::NotRunning || tool.waitForFinished(60000));
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  const DeviceModel got = LoadOrFail(rig.file());
  EXPECT_EQ(got.ModuleImage, memory.ModuleImage);
  EXPECT_TRUE(SameRange(got.PanelImage, memory.PanelImage, 0, kPanelConfigEnd));
  const QString text = logText();
  EXPECT_GE(text.count("Client Connect: 127.0.0.1"), 1 + kQuickConnects + 1 + kIdleConnections);
  // Figures for the record, not a verdict: the tool's memory under the load.
  ::testing::Test::RecordProperty("rss_kb_before_load", int(before));
  ::testing::Test::RecordProperty("rss_kb_peak", int(peak));
  std::printf("vr8q2-cli memory: %ld kB before the load, peak %ld kB\n", before, peak);
}
