/*
 * Provides the tool's UTF-8 standard output and error streams and its one-line usage-error
 * reporter.
 */
#include "cli/CliOutput.h"

#include <cstdio>

namespace vr8::cli {

namespace {
QTextStream &utf8(QTextStream &s) {
  s.setEncoding(QStringConverter::Utf8);
  return s;
}
}  // namespace

QTextStream &out() {
  static QTextStream s(stdout);
  // The reference's initializer runs once, on the first call, so the encoding is set once.
  static QTextStream &ready = utf8(s);
  return ready;
}

QTextStream &err() {
  static QTextStream s(stderr);
  static QTextStream &ready = utf8(s);
  return ready;
}

int fail(const QString &message) {
  err() << "vr8q2-cli: " << message << Qt::endl;
  return kExitUsage;
}

}  // namespace vr8::cli
