#pragma once
#include "link/LinkClock.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>

namespace vr8 {

// The local time as the link log shows it at the start of every line: the
// system's long time format, without a time-zone name.
QString LongTimeText(const QDateTime &moment);

// For each byte its two upper-case hex digits and a space ("01 FF ").
QString HexDump(QByteArrayView bytes);

// For each byte three columns: a space, the character and a space when the
// byte is printable (32..127 and the Polish letters of Windows-1250),
// otherwise its two hex digits and a space.
QString TextDump(QByteArrayView bytes);

// The link log: every frame sent and received, checksum verdicts and link
// events. It keeps nothing itself; the desktop's log page and the command-line
// tool's --log FILE subscribe to lineAdded. Frame dumps start with the local
// time; the verdicts and events that follow them ("CRC OK:1A", "COM1 1") are
// written as they are.
class LinkLog : public QObject {
  Q_OBJECT
public:
  explicit LinkLog(const LinkClock &clock, QObject *parent = nullptr);

  // Adds the line as it is.
  void add(const QString &text);
  // Adds the local time, a blank, prefix and the bytes' HexDump or TextDump
  // (made only when listened to). A frame the module's checksum rejects is
  // dumped without the time (Stamp::None).
  enum class Dump { Hex, Text };
  enum class Stamp { Time, None };
  void addDump(const QString &prefix, QByteArrayView bytes, Dump dump = Dump::Hex,
               Stamp stamp = Stamp::Time);
  // The log page's "CLS".
  void clear();
  // Whether anyone takes the lines; frame dumps are not made for nobody.
  bool isListened() const;

Q_SIGNALS:
  void lineAdded(const QString &line);
  void cleared();

private:
  const LinkClock &clock_;
  qint64 timeTextSecond_ = -1;
  QString timeText_;
};

}  // namespace vr8
