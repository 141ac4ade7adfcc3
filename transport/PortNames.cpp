/*
 * Builds the ordered list of port names and maps each name to and from the system device it stands
 * for. Outside Windows the first four ttyS devices are listed as COM1..COM4 and opened again from
 * those names. A name taken from the list therefore reaches, through DevicePathForName, the device
 * it was listed for.
 */
#include "transport/PortNames.h"

#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace vr8 {

namespace {

constexpr int kFixedComPorts = 4;

// The number of a name "COM" + 0..99 (any case), or -1 for any other name.
int ComNumber(const QString &name) {
  // Up to two digits only: "COM100" and a bare "COM" give -1 and sort as other names.
  static const QRegularExpression com(QStringLiteral("^COM(\\d{1,2})$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const auto match = com.match(name);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

#ifndef Q_OS_WIN
const QString kUnixSerialPrefix = QStringLiteral("ttyS");
#endif

}  // namespace

QStringList SortPortNames(const QStringList &names) {
  QStringList merged;
  const auto add = [&merged](const QString &name) {
    // The first spelling met is kept. The system's names come before the four fixed ones, so
    // "com3" from the system suppresses the added "COM3".
    if (!name.isEmpty() && !merged.contains(name, Qt::CaseInsensitive)) merged << name;
  };
  for (const QString &name : names) add(name);
  for (int n = 1; n <= kFixedComPorts; ++n) add(QStringLiteral("COM%1").arg(n));

  // The sort is stable, so entries that compare equal, such as "COM1" and "COM01", keep their
  // merged order. Example: {"ttyUSB0", "COM10", "com3"} becomes COM1, COM2, com3, COM4, COM10,
  // ttyUSB0.
  std::stable_sort(merged.begin(), merged.end(), [](const QString &a, const QString &b) {
    const int na = ComNumber(a), nb = ComNumber(b);
    if (na >= 0 && nb >= 0) return na < nb;
    if (na >= 0 || nb >= 0) return na >= 0;
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  return merged;
}

QStringList PresentSerialPorts() {
  QStringList names;
  for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
    names << PortNameForDevice(info.portName());
  return names;
}

QStringList ListSerialPorts() { return SortPortNames(PresentSerialPorts()); }

bool PortPresent(const QString &name, const QStringList &present) {
  if (FindPortIndex(present, name) >= 0) return true;
  return QDir::isAbsolutePath(name) && QFileInfo::exists(name);
}

int FindPortIndex(const QStringList &list, const QString &name) {
  for (int i = int(list.size()) - 1; i >= 0; --i)
    if (list[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString PortNameForDevice(const QString &systemName) {
#ifndef Q_OS_WIN
  QString name = systemName;
  if (name.startsWith(QLatin1String("/dev/"))) name = name.mid(5);
  if (name.startsWith(kUnixSerialPrefix)) {
    bool ok = false;
    // "/dev/ttyS2" gives 2 and is listed as "COM3"; "ttyS4" and "ttyS1a" keep their own names.
    const int n = name.mid(kUnixSerialPrefix.size()).toInt(&ok);
    if (ok && n >= 0 && n < kFixedComPorts) return QStringLiteral("COM%1").arg(n + 1);
  }
  return name;
#else
  return systemName;
#endif
}

QString DevicePathForName(const QString &name) {
#ifndef Q_OS_WIN
  if (name.startsWith(u'/')) return name;
  const int n = ComNumber(name);
  // "COM3" opens /dev/ttyS2, while "COM5" is not one of the four and opens /dev/COM5.
  if (n >= 1 && n <= kFixedComPorts) return QStringLiteral("/dev/") + kUnixSerialPrefix + QString::number(n - 1);
  return QStringLiteral("/dev/") + name;
#else
  return name;
#endif
}

}  // namespace vr8
