#pragma once
#include <QTemporaryDir>
#include <QString>

namespace vr8::test {

// A scratch folder removed when the test ends.
class TempDir {
public:
  QString path(const QString &name) const { return dir_.filePath(name); }
  QString root() const { return dir_.path(); }

private:
  QTemporaryDir dir_;
};

}  // namespace vr8::test
