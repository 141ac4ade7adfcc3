/*
 * Turns the panel's status record into what its strip shows. DecodePanelStatus first pads the
 * record with zero bytes, so a short frame reads as zeros. It then takes one of two paths: byte 0
 * being zero gives the idle view, and anything else gives the name and serial, the state label and
 * the trouble hint, all read at fixed offsets. The tables hold untranslated texts, which Shown
 * translates only when a label is built.
 */
#include "events/PanelStatus.h"

#include "events/StatusColours.h"
#include "images/Accessors.h"
#include "images/Cp1250.h"

#include <QCoreApplication>

namespace vr8 {
namespace {

constexpr int kSerialOffset = 4;
constexpr int kSerialLength = 8;
constexpr int kNameOffset = 12;
constexpr int kNameLength = 21;
constexpr int kStateOffset = 33;
constexpr int kTroubleOffset = 34;
// Long enough to reach the second trouble byte at offset 35.
constexpr int kRecordLength = 36;

// The texts of the tables are marked for translation here and translated
// where they are shown (the command-line tool keeps them Polish).
struct StateBit {
  // A bit index 0-7, turned into a mask by BitMask.
  int bit;
  const char *text;
};
// Checked in this order; a later match replaces an earlier one.
const StateBit kStateBits[] = {
    {4, QT_TRANSLATE_NOOP("PanelStatus", "Był alarm")},
    {5, QT_TRANSLATE_NOOP("PanelStatus", "Był pożar")},
    {1, QT_TRANSLATE_NOOP("PanelStatus", "Cz. na wy.")},
    {3, QT_TRANSLATE_NOOP("PanelStatus", "Czuwa")},
    {6, QT_TRANSLATE_NOOP("PanelStatus", "Czuwanie ciche")},
    {2, QT_TRANSLATE_NOOP("PanelStatus", "Cz. na we.")},
    {0, QT_TRANSLATE_NOOP("PanelStatus", "Tryb serwisowy")},
};

// Trouble texts by bit, for the first and the second trouble byte ("F2",
// "1.2" and the like are the panel's own marks of unused bits).
const char *const kFirstTroubles[8] = {
    QT_TRANSLATE_NOOP("PanelStatus", "Brak zas. AC"),
    QT_TRANSLATE_NOOP("PanelStatus", "Nienal. akumulator"),
    "F2",
    "F3",
    QT_TRANSLATE_NOOP("PanelStatus", "Utrata zegara RTC"),
    QT_TRANSLATE_NOOP("PanelStatus", "Awaria tel."),
    QT_TRANSLATE_NOOP("PanelStatus", "Awaria PCF"),
    QT_TRANSLATE_NOOP("PanelStatus", "Awaria DWNL"),
};
// Indexed by the same bit as kFirstTroubles, so one loop walks both bytes.
const char *const kSecondTroubles[8] = {
    QT_TRANSLATE_NOOP("PanelStatus", "Brak GPRS"),
    QT_TRANSLATE_NOOP("PanelStatus", "GPRS nie potw. zdarzeń"),
    "1.2",
    "1.3",
    "1.4",
    QT_TRANSLATE_NOOP("PanelStatus", "Brak akumilatora"),
    QT_TRANSLATE_NOOP("PanelStatus", "Brak potw. zdarz."),
    QT_TRANSLATE_NOOP("PanelStatus", "Brak sygn./zachęty"),
};

// Uses the "PanelStatus" context the tables were marked with. Unmarked marks such as "F2" have no
// translation, so Qt returns them as they are.
QString Shown(const char *text) { return QCoreApplication::translate("PanelStatus", text); }

QString TroubleLine(const char *text) { return QStringLiteral("\r - ") + Shown(text); }

// Only ever lengthens the record, so reading any offset up to 35 stays in range. A longer record
// is kept whole.
QByteArray Padded(const QByteArray &record) {
  QByteArray full = record;
  if (full.size() < kRecordLength) full.append(kRecordLength - full.size(), '\0');
  return full;
}

}  // namespace

QString PanelIdentityText(const QByteArray &record) {
  // Pads the record itself, so a caller may pass a short record straight in.
  const QByteArray full = Padded(record);
  QString text = Cp1250ToString(full.mid(kNameOffset, kNameLength)) + QStringLiteral("   SN:");
  // Each of the 8 serial bytes becomes its hex text, one after another with no separator.
  for (int i = 0; i < kSerialLength; ++i) text += ByteToHex(quint8(full[kSerialOffset + i]));
  return text;
}

QString PanelStateText(quint8 state) {
  QString text;
  // No break, so the last matching entry wins. For example, state 0x09 (bits 0 and 3) first gives
  // "Czuwa", and bit 0, listed last, then replaces it with the service mode text.
  for (const StateBit &s : kStateBits)
    if (state & BitMask(s.bit)) text = Shown(s.text);
  return text;
}

QString PanelTroubleText(quint8 first, quint8 second) {
  QString text;
  // Bits interleave: for first = 0x01 and second = 0x01, the lines are "Brak zas. AC" and then
  // "Brak GPRS".
  for (int bit = 0; bit < 8; ++bit) {
    if (first & BitMask(bit)) text += TroubleLine(kFirstTroubles[bit]);
    if (second & BitMask(bit)) text += TroubleLine(kSecondTroubles[bit]);
  }
  // The hex pair is added only after at least one line, so no set bit still gives an empty text.
  if (!text.isEmpty()) text += QStringLiteral("\r (") + ByteToHex(first) + ByteToHex(second) + u')';
  return text;
}

PanelStatusView DecodePanelStatus(const QByteArray &record) {
  const QByteArray full = Padded(record);
  PanelStatusView view;
  // Returns before statusPolling is set, so the optional stays empty and the flag is left as it
  // was.
  if (full[0] == 0) {
    view.text = QCoreApplication::translate("PanelStatus", "VR-8 P Vuda nie połączono");
    view.colour = kStripIdleRgb;
    view.textColour = kStripIdleTextRgb;
    return view;
  }
  view.text = PanelIdentityText(full);
  view.colour = kStripConnectedRgb;
  view.textColour = kStripConnectedTextRgb;
  view.statusPolling = true;
  view.stateText = PanelStateText(quint8(full[kStateOffset]));
  const quint8 first = quint8(full[kTroubleOffset]);
  const quint8 second = quint8(full[kTroubleOffset + 1]);
  // Both bytes zero leave the hint empty, which hides the warning icon.
  if (first || second) view.troubleHint = QCoreApplication::translate("PanelStatus", "Awaria: ") + PanelTroubleText(first, second);
  return view;
}

}  // namespace vr8
