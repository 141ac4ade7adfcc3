/*
 * Formats version numbers for display: the program's version string is split on dots and passed to
 * VersionText, and the build date is cut from the build stamp.
 */
#include "app/AppVersion.h"

#include <QStringList>

namespace vr8 {

QString VersionText(quint16 major, quint16 minor, quint16 release, quint16 build) {
  const auto low = [](quint16 n) { return QString::number(n & 0xFF); };
  return low(major) + u'.' + low(minor) + low(release) + u'.' +
         low(build).rightJustified(3, u'0');
}

QString ProgramVersionText() {
  const QStringList parts = QStringLiteral(VR8Q2_VERSION).split(u'.');
  // A missing or non-numeric part becomes 0, so "3.1" gives 3, 1, 0, 0 and then "3.10.000".
  const auto part = [&](int i) { return i < parts.size() ? parts[i].toUShort() : quint16(0); };
  return VersionText(part(0), part(1), part(2), part(3));
}

QString BuildDate() { return QString::fromLatin1(kBuildStamp).left(10); }

}  // namespace vr8
