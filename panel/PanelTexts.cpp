/*
 * Supplies the Polish texts and item lists that the panel's controls show: line types, reaction
 * types, transmission formats, output types, backlight, dialling and pulse-ratio choices, and
 * check-box captions. The value-to-text functions return a fallback text for any value outside
 * their table. Each list function builds its list once in a function-local static and returns a
 * reference to it, so each item's position in a list equals its stored value.
 */
#include "panel/PanelTexts.h"

#include "images/Accessors.h"

#include <array>

namespace vr8 {
namespace {

// Indexed by the stored line-type value, 0..5.
const std::array<const char *, kLineTypeCount> kLineTypes = {
    "Brak czujki", "NC", "NO", "EOL", "2EOL/NC", "2EOL/NO"};

// For example, numbered(2, "NO") gives "2: NO".
QString numbered(int value, const QString &text) {
  return QString::number(value) + QStringLiteral(": ") + text;
}

const QString k24h = QStringLiteral("24H ");

const QStringList kTransmissionFormatNames = {
    QStringLiteral("Ademco slow (10 BPS)"),
    QStringLiteral("Sescoa, Franklin, DCI, Vertex (20 BPS)"),
    QStringLiteral("Silent Knight fast"),
    QStringLiteral("Radionics 1400"),
    QStringLiteral("Radionics 2300"),
    QStringLiteral("Radionics 1400 with parity"),
    QStringLiteral("Radionics 2300 with parity"),
    QStringLiteral("Ademco Express"),
    QStringLiteral("Ademco slow, extended"),
    QStringLiteral("Sescoa, Franklin, DCI, Vertex, extended"),
    QStringLiteral("Silent Knight fast, extended"),
    QStringLiteral("Radionics 1400, extended"),
    QStringLiteral("Radionics 2300, extended"),
    QString(),  // built from the first name below
    QStringLiteral("Contact ID (wybrane kody)"),
    QStringLiteral("Contact ID (wszystkie kody)"),
};
// This item has no name of its own in the table and is built in TransmissionFormatItems.
constexpr int kUnacknowledgedFormat = 13;

const QStringList kOutputTypeNames = {
    QStringLiteral("Niewykorzystane"),
    QStringLiteral("Alarm włamaniowy"),
    QStringLiteral("Alarm w manipulatorze"),
    QStringLiteral("Wskaźnik GOTOWY"),
    QStringLiteral("Wskaźnik czuwania"),
    QStringLiteral("Awaria (AC+aku.+tel.)"),
    QStringLiteral("Awaria zas. AC"),
    QStringLiteral("Awaria akumulatora"),
    QStringLiteral("Wskaźnik awarii linii tel."),
    QStringLiteral("Ground Start"),
    QStringLiteral("Przełącznik linii tel."),
    QStringLiteral("Przełącznik MONO"),
    QStringLiteral("Przełącznik BI"),
    QStringLiteral("Zasilanie z resetem"),
    QStringLiteral("Alarm \"PRZYMUS\""),
    QStringLiteral("Potwierdz. monitoringu"),
    QStringLiteral("Wsk. czuwania z blok. we."),
};

}  // namespace

QString LineTypeText(int value) {
  // Negative values and values from kLineTypeCount up get the error text rather than an item.
  if (value < 0 || value >= kLineTypeCount) return QStringLiteral("Błędna wartość");
  return QString::fromUtf8(kLineTypes[value]);
}

QString NumberedLineType(int value) { return numbered(value, LineTypeText(value)); }

QString ReactionTypeText(int value) {
  switch (value) {
    case 0: return QStringLiteral("Wejścia/Wyjścia");
    case 1: return QStringLiteral("Opóźniona wewn.");
    case 2: return QStringLiteral("Natychmiastowa");
    case 3: return QStringLiteral("Licząca");
    case 4: return k24h + QStringLiteral("NAPAD");
    case 5: return k24h + QStringLiteral("POŻ.");
    // The uppercase form keeps the trailing blank, so the result is "24H SABOTAŻ ".
    case 6: return k24h + QStringLiteral("Sabotaż ").toUpper();
    case 7: return QStringLiteral("Zał/wył czuwanie");
    case 8: return QStringLiteral("Obwodowa");
    case 9: return QStringLiteral("Wejścia/Wyjścia finalna");
    case 10: return QStringLiteral("Opóźniona");
    default: return QStringLiteral("???");
  }
}

QString NumberedReactionType(int value) { return numbered(value, ReactionTypeText(value)); }

const QStringList &TransmissionFormatItems() {
  static const QStringList items = [] {
    QStringList list;
    for (int k = 0; k < kTransmissionFormatNames.size(); ++k) {
      const QString name = k == kUnacknowledgedFormat
                               ? kTransmissionFormatNames[0].left(12) + QStringLiteral(" bez potwierdzeń")
                               : kTransmissionFormatNames[k];
      // Each item is prefixed by ByteToHex of its index and a colon.
      list.append(ByteToHex(quint32(k)) + u':' + name);
    }
    return list;
  }();
  return items;
}

const QStringList &OutputTypeItems() {
  static const QStringList items = [] {
    QStringList list;
    // Items read "0: Niewykorzystane" through "16: Wsk. czuwania z blok. we.".
    for (int k = 0; k < kOutputTypeNames.size(); ++k) list.append(numbered(k, kOutputTypeNames[k]));
    return list;
  }();
  return items;
}

QString OutputTypeText(int value) {
  if (value < 0 || value >= kOutputTypeNames.size()) return QStringLiteral("???");
  return kOutputTypeNames[value];
}

const QStringList &BacklightItems() {
  static const QStringList items = {QStringLiteral("BRAK"), QStringLiteral("auto"),
                                    QStringLiteral("auto (klaw.)"), QStringLiteral("auto (kl.+we.)")};
  return items;
}

const QStringList &DiallingItems() {
  static const QStringList items = {QStringLiteral("Impulsowe"), QStringLiteral("Tonowe")};
  return items;
}

const QStringList &PulseRatioItems() {
  static const QStringList items = {QStringLiteral("1/2"), QStringLiteral("1/1,5")};
  return items;
}

QString CheckBoxCaption(const QString &text) {
  // An empty text is returned as it is; otherwise only the first character is uppercased.
  if (text.isEmpty()) return text;
  return text.left(1).toUpper() + text.mid(1);
}

}  // namespace vr8
