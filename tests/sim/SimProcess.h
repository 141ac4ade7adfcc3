#pragma once
#include "tests/support/WaitFor.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <signal.h>

namespace vr8::test {

// vr8q2-sim running beside the test; stopped (SIGTERM, then killed) when the
// test ends, so no simulator outlives its test.
class SimProcess {
public:
  explicit SimProcess(const QStringList &args) {
    process_.start(QStringLiteral(VR8Q2_BIN_DIR "/vr8q2-sim"), args);
    process_.waitForStarted(5000);
  }
  ~SimProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    terminate();
    if (!process_.waitForFinished(3000)) {
      process_.kill();
      process_.waitForFinished(1000);
    }
  }

  // The first line of stdout (a pseudo-terminal's path), or empty after the time-out.
  QString firstLine(int timeoutMs = 5000) {
    WaitFor([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; },
            timeoutMs);
    return QString::fromLocal8Bit(process_.readLine()).trimmed();
  }
  void terminate() { ::kill(pid_t(process_.processId()), SIGTERM); }
  // True when the simulator ended by itself within the time; then exitCode() holds.
  bool waitForExit(int timeoutMs = 5000) {
    return WaitFor([&] { return process_.state() == QProcess::NotRunning; }, timeoutMs);
  }
  int exitCode() const {
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  }
  // What it logged so far.
  QString log() {
    stderr_ += QString::fromUtf8(process_.readAllStandardError());
    return stderr_;
  }

private:
  QProcess process_;
  QString stderr_;
};

}  // namespace vr8::test
