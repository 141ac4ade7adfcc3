#pragma once
#include <QString>
#include <QTextStream>

namespace vr8::cli {

// Exit codes are part of the tool's public interface.
enum ExitCode {
  kExitDone = 0,
  kExitRefused = 1,   // the device refused (unsupported module, rejected identifier)
  kExitUsage = 2,     // usage, file or port error
  kExitTimeout = 3,   // a transfer did not complete in time
};

// UTF-8 standard output and error, whatever the locale.
QTextStream &out();
QTextStream &err();

// Prints "vr8q2-cli: message" on stderr and returns kExitUsage.
int fail(const QString &message);

}  // namespace vr8::cli
