#pragma once
#include "tests/support/FileSizeLimit.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace vr8::test {

struct CliResult {
  int exitCode = -1;
  QString out;
  QString err;
  QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// Runs a program from the build's bin folder and waits for it (bounded).
// `prepare` sets the process up before it starts.
inline CliResult RunTool(const QString &tool, const QStringList &args, int timeoutMs = 30000,
                         const std::function<void(QProcess &)> &prepare = {}) {
  QProcess p;
  if (prepare) prepare(p);
  p.start(QStringLiteral(VR8Q2_BIN_DIR "/") + tool, args);
  CliResult r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(1000);
    r.err = QStringLiteral("timed out");
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

inline CliResult RunCli(const QStringList &args, int timeoutMs = 120000) {
  return RunTool(QStringLiteral("vr8q2-cli"), args, timeoutMs);
}

// The tool as on a disk with room for `bytes` more in any file it writes.
inline CliResult RunCliOnAFullDisk(const QStringList &args, rlim_t bytes) {
  return RunTool(QStringLiteral("vr8q2-cli"), args, 120000,
                 [bytes](QProcess &p) { LimitChildFileSize(p, bytes); });
}

}  // namespace vr8::test
