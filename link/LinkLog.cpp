#include "link/LinkLog.h"

#include "images/Accessors.h"
#include "images/Cp1250.h"

#include <QLocale>
#include <QRegularExpression>

namespace vr8 {
namespace {

// The Polish letters of Windows-1250 that the log shows as letters.
bool IsPrintable(quint8 byte) {
  static const quint8 kPolishLetters[] = {0x8C, 0x8F, 0x9C, 0x9F, 0xA3, 0xA5, 0xAF,
                                          0xB3, 0xB9, 0xBF, 0xC6, 0xCA, 0xD1, 0xD3,
                                          0xE5, 0xE6, 0xEA, 0xF1, 0xF3, 0xF8};
  if (byte >= 32 && byte <= 127) return true;
  for (quint8 letter : kPolishLetters)
    if (byte == letter) return true;
  return false;
}

QString LongTimeFormat() {
  // Qt's long format may end in a time-zone name; the log shows the clock only.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
  return format.trimmed();
}

}  // namespace

QString LongTimeText(const QDateTime &moment) {
  static const QString format = LongTimeFormat();
  return QLocale::system().toString(moment.time(), format);
}

QString HexDump(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size() * 3);
  for (char byte : bytes) text += ByteToHex(quint8(byte)) + u' ';
  return text;
}

QString TextDump(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    const quint8 byte = quint8(ch);
    if (IsPrintable(byte))
      text += u' ' + QString(Cp1250ToChar(byte)) + u' ';
    else
      text += ByteToHex(byte) + u' ';
  }
  return text;
}

LinkLog::LinkLog(const LinkClock &clock, QObject *parent) : QObject(parent), clock_(clock) {}

void LinkLog::add(const QString &text) {
  Q_EMIT lineAdded(LongTimeText(clock_.now()) + u' ' + text);
}

void LinkLog::clear() { Q_EMIT cleared(); }

}  // namespace vr8
