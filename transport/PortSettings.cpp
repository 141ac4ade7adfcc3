/*
 * Copies the serial port's name and line values between a QSettings store and a TComm64. Each line
 * value is kept as a one-byte binary value holding the enum ordinal. Reading checks each ordinal's
 * range, so a damaged or missing value still yields a valid setting.
 */
#include "transport/PortSettings.h"

#include "transport/Comm64.h"

#include <QByteArray>

namespace vr8 {

namespace {

const QString kName = QStringLiteral("cm");
const QString kBaud = QStringLiteral("cp");
const QString kStopbits = QStringLiteral("cs");
const QString kDatabits = QStringLiteral("cd");
const QString kParity = QStringLiteral("cpa");
const QString kDtr = QStringLiteral("cdtr");
const QString kRts = QStringLiteral("crts");
const QString kTransport = QStringLiteral("RS");

quint8 ReadByte(QSettings &settings, const QString &name) {
  const QByteArray value = settings.value(name).toByteArray();
  // Only the first byte counts; the quint8 cast keeps a byte above 127 from turning negative
  // through char.
  return value.isEmpty() ? 0 : quint8(value[0]);
}

void WriteByte(QSettings &settings, const QString &name, quint8 value) {
  settings.setValue(name, QByteArray(1, char(value)));
}

}  // namespace

void ReadPortSettings(QSettings &settings, TComm64 &port) {
  const QString name = settings.value(kName).toString();
  port.DeviceName = name.isEmpty() ? QStringLiteral("COM1") : name;

  const quint8 baud = ReadByte(settings, kBaud);
  // An ordinal past cbr921600 (12) gives cbr19200, while a missing value reads as 0 and gives
  // cbr110.
  port.setBaudRate(baud <= cbr921600 ? TBaudRate(baud) : cbr19200);
  const quint8 stopbits = ReadByte(settings, kStopbits);
  port.setStopbits(stopbits <= sb2_0 ? TStopbits(stopbits) : sb1_0);
  const quint8 databits = ReadByte(settings, kDatabits);
  // Ordinals 0 and 1 (da4, da5) are rejected, as are those above da8.
  port.setDatabits(databits >= da6 && databits <= da8 ? TDatabits(databits) : da8);
  const quint8 parity = ReadByte(settings, kParity);
  port.setParity(parity <= paSpace ? TParity(parity) : paNone);
}

void WritePortSettings(QSettings &settings, const TComm64 &port) {
  settings.setValue(kName, port.DeviceName);
  WriteByte(settings, kBaud, quint8(port.BaudRate()));
  WriteByte(settings, kStopbits, quint8(port.Stopbits()));
  WriteByte(settings, kDatabits, quint8(port.Databits()));
  WriteByte(settings, kParity, quint8(port.Parity()));
  WriteByte(settings, kDtr, 1);
  WriteByte(settings, kRts, 1);
}

bool ReadRs232Chosen(QSettings &settings) {
  // A missing key reads as an empty string, which is not "0", so RS-232 is the default.
  return settings.value(kTransport).toString() != QLatin1String("0");
}

void WriteRs232Chosen(QSettings &settings, bool rs232) {
  settings.setValue(kTransport, rs232 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace vr8
