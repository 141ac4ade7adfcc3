#include "events/EventDecoder.h"

#include "events/EventCodes.h"
#include "images/Accessors.h"
#include "panel/PanelMap.h"

#include <QCoreApplication>

namespace vr8 {
namespace {

// Source numbers with a meaning of their own.
constexpr int kKeypadSource = 6;   // zone events: raised from the keypad
constexpr int kUserASource = 6;    // user events: user A, printed without a number
constexpr int kServiceSource = 7;  // user events: the service
constexpr int kEntrySource = 8;    // user events: from the entry; named only when clearing
constexpr int kAlarmClearCode = 3;  // the one user event that names the entry

constexpr int kTextPartWidth = 30;

// The texts below are translated at the call: the command-line tool installs
// no translator and keeps them Polish.

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }
QString TwoWide(int value) { return QString::number(value).rightJustified(2, u' '); }

QString DateTimeText(const EventRecord &r) {
  constexpr int kLastMinuteOfDay = 23 * 60 + 59;
  const bool valid = r.day() != 0 && r.month() >= 1 && r.month() <= 12 &&
                     r.minuteOfDay() <= kLastMinuteOfDay;
  if (!valid) return QStringLiteral("?\?/?? ??:??");  // escaped: "??/" is a trigraph
  return TwoWide(r.day()) + u'/' + TwoDigits(r.month()) + u' ' + TwoWide(r.minuteOfDay() / 60) +
         u':' + TwoDigits(r.minuteOfDay() % 60);
}

QString ZoneSuffix(int source, const Image &image) {
  //: W is the input's letter, %1 its number, %2 its name.
  return QCoreApplication::translate("EventDecoder", "- W%1: %2")
      .arg(QString::number(source), LoadName(image, kInputNames, source));
}

QString UserSuffix(int source, int code, const Image &image) {
  switch (source) {
    case kUserASource:
      return QStringLiteral("- U : ") + LoadName(image, kUserNames, kUserASource);
    case kServiceSource:
      return QStringLiteral("- U : ") + QCoreApplication::translate("EventDecoder", "Serwis");
    case kEntrySource:
      //: Alarm cleared from the arm/disarm input.
      return code == kAlarmClearCode ? QCoreApplication::translate("EventDecoder", "- wejście")
                                     : QString();
    default:
      return QStringLiteral("- U") + QString::number(source) + QStringLiteral(": ") +
             LoadName(image, kUserNames, source);
  }
}

QString TrimBlanks(const QString &text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.mid(first, last - first);
}

QString TextPart(const EventRecord &r, const Image &image) {
  QString text = EventText(r.eventClass(), r.code(), r.restore());
  const auto padded = [&text] { return text.leftJustified(kTextPartWidth, u' '); };
  switch (EventSuffixOf(r.eventClass(), r.code(), r.restore())) {
    case EventSuffix::None:
      return text;
    case EventSuffix::Zone:
      if (r.source() == kKeypadSource)
        return padded() + QCoreApplication::translate("EventDecoder", "- z manipulatora");
      return padded() + ZoneSuffix(r.source(), image);
    case EventSuffix::User:
      return padded() + UserSuffix(r.source(), r.code(), image);
    case EventSuffix::LockedZone:
      // Locking has no keypad case: source 6 is zone 6 like any other.
      text = TrimBlanks(text);
      return padded() + ZoneSuffix(r.source(), image);
  }
  return text;
}

}  // namespace

QString EventDiscontinuityText() {
  return QCoreApplication::translate("EventDecoder", "NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");
}

QString DecodeEvent(const EventRecord &record, const Image &panelImage) {
  if (record.isEmpty()) return QString(13, u' ') + EventDiscontinuityText();
  return DateTimeText(record) + u' ' + TextPart(record, panelImage);
}

QString EventSlotText(const EventEntry &entry) {
  QString text = ByteToHex(entry.offset) + u' ';
  if (text.size() == 3) text.prepend(QStringLiteral("00"));
  for (quint8 b : entry.record.bytes) text += ByteToHex(b) + u' ';
  return text;
}

quint32 EventKindColourRgb(QChar kind) {
  switch (kind.unicode()) {
    case u'A': return 0xFF0000;  // red
    case u'C': return 0x00FF00;  // lime
    case u'T': return 0xFFFF00;  // yellow
    case u'F': return 0xFFFFFF;  // white
    case u'O': return 0x00FFFF;  // aqua
    default: return 0xC0C0C0;    // silver
  }
}

}  // namespace vr8
