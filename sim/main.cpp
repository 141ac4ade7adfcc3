// vr8q2-sim: plays the VR8 panel or the Q2 module for the configurator, over
// a pseudo-terminal, a serial device or a TCP connection.
#include "sim/SimOptions.h"
#include "sim/SimRunner.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so the memory is still saved.
void QuitOnSignals(QCoreApplication &app) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
  auto *notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const vr8::sim::ParsedOptions parsed = vr8::sim::ParseSimOptions(app.arguments().mid(1));
  if (parsed.help) {
    std::fputs(qPrintable(vr8::sim::SimUsage()), stdout);
    return 0;
  }
  if (!parsed.options) {
    std::fprintf(stderr, "vr8q2-sim: %s\n\n%s", qPrintable(parsed.error), qPrintable(vr8::sim::SimUsage()));
    return 2;
  }

  QuitOnSignals(app);
  vr8::sim::SimRunner runner(*parsed.options);
  QObject::connect(&runner, &vr8::sim::SimRunner::finished, &app, &QCoreApplication::exit,
                   Qt::QueuedConnection);
  QString error;
  if (!runner.start(&error)) {
    std::fprintf(stderr, "vr8q2-sim: %s\n", qPrintable(error));
    return 1;
  }
  int exitCode = app.exec();
  if (!runner.saveIfAsked(&error)) {
    std::fprintf(stderr, "vr8q2-sim: cannot save: %s\n", qPrintable(error));
    exitCode = 1;
  }
  return exitCode;
}
