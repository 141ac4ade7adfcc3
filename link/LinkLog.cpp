#include "link/LinkLog.h"

#include "images/Cp1250.h"

#include <QLocale>
#include <QMetaMethod>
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

void PutHex(QChar *out, quint8 byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out[0] = QLatin1Char(kDigits[byte >> 4]);
  out[1] = QLatin1Char(kDigits[byte & 0x0F]);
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

// Frames are dumped twice each, noise included: written into place, three
// columns a byte, with no text made per byte.
QString HexDump(QByteArrayView bytes) {
  QString text(bytes.size() * 3, u' ');
  QChar *out = text.data();
  for (char byte : bytes) {
    PutHex(out, quint8(byte));
    out += 3;
  }
  return text;
}

QString TextDump(QByteArrayView bytes) {
  QString text(bytes.size() * 3, u' ');
  QChar *out = text.data();
  for (char ch : bytes) {
    const quint8 byte = quint8(ch);
    if (IsPrintable(byte))
      out[1] = Cp1250ToChar(byte);
    else
      PutHex(out, byte);
    out += 3;
  }
  return text;
}

LinkLog::LinkLog(const LinkClock &clock, QObject *parent) : QObject(parent), clock_(clock) {}

void LinkLog::add(const QString &text) { Q_EMIT lineAdded(text); }

void LinkLog::addDump(const QString &prefix, QByteArrayView bytes, Dump dump, Stamp stamp) {
  if (!isListened()) return;
  const QString text = prefix + (dump == Dump::Hex ? HexDump(bytes) : TextDump(bytes));
  if (stamp == Stamp::None) {
    add(text);
    return;
  }
  const QDateTime now = clock_.now();
  // Frames come in bursts; the time text changes once a second.
  const qint64 second = now.toSecsSinceEpoch();
  if (second != timeTextSecond_) {
    timeTextSecond_ = second;
    timeText_ = LongTimeText(now);
  }
  add(timeText_ + u' ' + text);
}

bool LinkLog::isListened() const {
  return isSignalConnected(QMetaMethod::fromSignal(&LinkLog::lineAdded));
}

void LinkLog::clear() { Q_EMIT cleared(); }

}  // namespace vr8
