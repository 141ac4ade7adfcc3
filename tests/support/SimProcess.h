#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include "tests/support/FreePort.h"

namespace vr8::test {

// vr8q2-sim as a child process. With --pty its first line of output is the
// pseudo-terminal to open. stop() ends it with SIGTERM so that --save files
// are written; the destructor stops it too.
class SimProcess {
public:
  ~SimProcess() { stop(); }

  // Starts the simulator; for --pty waits for the path. False on failure.
  bool start(const QStringList &args, int timeoutMs = 10000) {
    process_.setProgram(QStringLiteral(VR8Q2_BIN_DIR "/vr8q2-sim"));
    process_.setArguments(args);
    process_.start();
    if (!process_.waitForStarted(timeoutMs)) return false;
    if (!args.contains(QStringLiteral("--pty"))) return true;
    while (!process_.canReadLine()) {
      if (!process_.waitForReadyRead(timeoutMs)) return false;
    }
    path_ = QString::fromUtf8(process_.readLine()).trimmed();
    return !path_.isEmpty();
  }

  QString path() const { return path_; }

  // What the simulator has logged on stderr since the last call (kept for
  // stop() too). Its output arrives while the caller runs the event loop.
  QString newLog() {
    const QString fresh = QString::fromUtf8(process_.readAllStandardError());
    log_ += fresh;
    return fresh;
  }

  // Ends the simulator and returns what it logged on stderr.
  QString stop() {
    if (process_.state() != QProcess::NotRunning) {
      process_.terminate();
      if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
      }
    }
    log_ += QString::fromUtf8(process_.readAllStandardError());
    return log_;
  }

private:
  QProcess process_;
  QString path_;
  QString log_;
};

}  // namespace vr8::test
