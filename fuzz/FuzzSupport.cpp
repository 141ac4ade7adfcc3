/*
 * Sets up the shared Qt state for the fuzz targets and reads an input from the front, where a read
 * past the end yields only what remains.
 */
#include "fuzz/FuzzSupport.h"

#include <QCoreApplication>
#include <algorithm>

namespace vr8::fuzz {

void InitQt() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char *argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

QByteArray Bytes::take(size_t n) {
  n = std::min(n, size_ - at_);
  QByteArray out(reinterpret_cast<const char *>(data_ + at_), qsizetype(n));
  at_ += n;
  return out;
}

}  // namespace vr8::fuzz
