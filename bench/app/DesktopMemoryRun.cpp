// The desktop program's memory over a long TCP/IP session. The real program
// (offscreen, in service mode so the log page fills too) listens on a free
// port of 127.0.0.1; vr8q2-sim calls in as a module with a panel behind it and
// is polled for as long as the run lasts. VmRSS is read every few seconds.
//
//   bench_desktop_memory [minutes (10)] [seconds between samples (10)] [minutes before sampling (0)]
//   bench_desktop_memory empty
//
// Prints one line per sample, then the first, last, smallest and largest of
// the samples taken after the warm-up, both of VmRSS and of the heap's bytes
// in use (glibc's mallinfo2: what the program really holds, without the freed
// pages the allocator keeps for later). The log views fill to their limit of
// lines first, which takes about 21 minutes with the module polled twice a
// second. The log views keep their lines in a ring (a frame dump as its
// bytes) and paint only the rows on view, so once full they hold as much as
// they free and VmRSS stays flat. The last line gives the peak
// (VmHWM); "empty" prints the same figures for an empty Qt window of the
// main window's size, shown for five seconds, to hold them against.
// The program's settings go to a scratch folder, not the user's own.
#include "app/DeviceLink.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "link/LinkSequencer.h"
#include "tests/support/FreePort.h"
#include "transport/TcpServerLink.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include "link/LogView.h"
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long statusKb(const char *name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  const QByteArray prefix = QByteArray(name) + ':';
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
  return -1;
}

long residentKb() { return statusKb("VmRSS"); }

// Checks the "TCP/IP" item of the link menu, as the installer does.
bool chooseTcpFromMenu(vr8::MainWindow &window) {
  for (QAction *title : window.menuBar()->actions()) {
    if (!title->menu()) continue;
    for (QAction *item : title->menu()->actions()) {
      if (item->text() != QStringLiteral("TCP/IP")) continue;
      item->trigger();
      return true;
    }
  }
  return false;
}

// Heap bytes in use (allocated and not freed, large blocks mapped on their own
// included) in kB.
long heapInUseKb() {
  const struct mallinfo2 info = mallinfo2();
  return long((info.uordblks + info.hblkhd) / 1024);
}

struct Series {
  QList<long> values;
  QString summary() const {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("first %1 kB, last %2 kB, min %3 kB, max %4 kB, last - first %5 kB")
        .arg(values.first()).arg(values.last()).arg(*low).arg(*high)
        .arg(values.last() - values.first());
  }
};

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toUtf8());
  qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toUtf8());
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() > 1 && args.at(1) == u"empty") {
    QWidget empty;
    empty.resize(vr8::MainWindow::kDesignWidth, vr8::MainWindow::kDesignHeight);
    empty.show();
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("empty Qt window: VmRSS %ld kB, peak (VmHWM) %ld kB\n", residentKb(), statusKb("VmHWM"));
    return 0;
  }
  const double minutes = args.size() > 1 ? args.at(1).toDouble() : 10.0;
  const int everySeconds = args.size() > 2 ? args.at(2).toInt() : 10;
  const double warmUpMinutes = args.size() > 3 ? args.at(3).toDouble() : 0.0;

  vr8::SplashWindow splash;
  vr8::Program program;
  program.createWindows(splash, true);
  vr8::MainWindow &window = program.mainWindow();
  window.show();

  const int port = vr8::test::FreeLocalPort();
  vr8::TcpServerLink &server = program.link().transports().server();
  if (!chooseTcpFromMenu(window)) {
    std::fprintf(stderr, "no TCP/IP item in the menus\n");
    return 2;
  }
  server.setListenAddress(QHostAddress::LocalHost);
  server.setPort(port);
  program.link().toggleConnection();
  if (!server.isListening()) {
    std::fprintf(stderr, "the server does not listen on port %d\n", port);
    return 2;
  }

  QProcess module;
  module.setStandardErrorFile(QProcess::nullDevice());  // it logs every request
  module.start(QDir(app.applicationDirPath()).filePath(QStringLiteral("vr8q2-sim")),
               {QStringLiteral("module"), QStringLiteral("--connect"),
                QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("--with-panel")});
  if (!module.waitForStarted()) {
    std::fprintf(stderr, "vr8q2-sim does not start\n");
    return 2;
  }

  int polls = 0;
  QObject::connect(program.link().sequencer(), &vr8::LinkSequencer::moduleStatusChanged,
                   [&polls] { ++polls; });

  Series resident, heap;
  QElapsedTimer clock;
  clock.start();
  // The log views (server window, log page, client window) fill up to their
  // line limit; memory can only be flat once they are full.
  const auto logLines = [&window] {
    QStringList counts;
    for (const vr8::LogView *memo : window.findChildren<vr8::LogView *>(QStringLiteral("Memo1")))
      counts << QString::number(memo->lineCount());
    return counts.join(u'/');
  };
  auto sample = [&] {
    const long kb = residentKb();
    const long inUse = heapInUseKb();
    if (clock.elapsed() >= qint64(warmUpMinutes * 60000)) {
      resident.values << kb;
      heap.values << inUse;
    }
    std::printf("%4llds  VmRSS %ld kB  heap in use %ld kB  module answers %d  log lines %s  "
                "identity \"%s\"\n",
                static_cast<long long>(clock.elapsed() / 1000), kb, inUse, polls,
                qPrintable(logLines()), qPrintable(program.link().linkIdentity()));
    std::fflush(stdout);
    if (clock.elapsed() >= qint64((warmUpMinutes + minutes) * 60000)) app.quit();
  };
  QTimer every;
  QObject::connect(&every, &QTimer::timeout, sample);
  every.start(everySeconds * 1000);
  sample();
  app.exec();

  module.terminate();
  module.waitForFinished(3000);
  std::printf("VmRSS: %s\nheap in use: %s\n%d module answers\npeak (VmHWM) %ld kB\n",
              qPrintable(resident.summary()), qPrintable(heap.summary()), polls, statusKb("VmHWM"));
  return 0;
}
