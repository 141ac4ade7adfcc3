#include "panel/InputsTable.h"

#include "images/Accessors.h"
#include "images/LanguageResource.h"
#include "panel/PanelTexts.h"

#include <algorithm>

namespace vr8 {
namespace {

constexpr int kSensitivityUnitMs = 16;
constexpr quint8 kLineTypeMask = 0x70;
constexpr quint8 kReactionMask = 0x0F;
constexpr int kLineTypeShift = 4;

int flagIndex(int column) { return (column - kFirstFlagColumn) % kFlagsPerByte; }

int bitsValue(const Image &panel, const InputCellBits &cell) {
  int shift = 0;
  while (shift < 8 && !(cell.mask >> shift & 1)) ++shift;
  return (panel[cell.offset] & cell.mask) >> shift;
}

}  // namespace

PanelAddress InputRecordAddress(int input) {
  return PanelAddress(kInputRecords + (input - 1) * kInputRecordStride);
}
PanelAddress SensitivityAddress(int input) {
  return PanelAddress(kSensitivities + (input - 1) * kSensitivityStride);
}
PanelAddress InputNameAddress(int input) {
  return PanelAddress(kInputNames + (input - 1) * kNameStride);
}

int SensitivityMs(quint8 byte) { return std::max<int>(byte, 1) * kSensitivityUnitMs; }

quint8 SensitivityByte(quint32 ms) {
  ms = std::clamp(ms, quint32(kMinSensitivityMs), quint32(kMaxSensitivityMs));
  return quint8((ms + kSensitivityUnitMs / 2) / kSensitivityUnitMs);
}

InputCellBits InputCellLocation(int input, int column) {
  const PanelAddress record = InputRecordAddress(input);
  switch (column) {
    case kLineTypeColumn: return {record, kLineTypeMask};
    case kSensitivityColumn: return {SensitivityAddress(input), 0xFF};
    case kReactionColumn: return {record, kReactionMask};
    case kEntryTimeColumn: return {PanelAddress(record + 1), 0xFF};
    default: {
      const int flagByte = column < kFirstFlagColumn + kFlagsPerByte ? 2 : 3;
      return {PanelAddress(record + flagByte), quint8(1u << flagIndex(column))};
    }
  }
}

QString InputCellText(const Image &panel, int input, int column) {
  switch (column) {
    case kInputNumberColumn: return QString::number(input);
    case kInputNameColumn: return LoadName(panel, InputNameAddress(input), 1);
    case kLineTypeColumn: return NumberedLineType(bitsValue(panel, InputCellLocation(input, column)));
    case kSensitivityColumn: return InputCellEditText(panel, input, column) + QStringLiteral(" ms");
    case kReactionColumn: return NumberedReactionType(bitsValue(panel, InputCellLocation(input, column)));
    default: return InputCellEditText(panel, input, column);
  }
}

QString InputCellEditText(const Image &panel, int input, int column) {
  if (column == kInputNumberColumn || column == kInputNameColumn) return InputCellText(panel, input, column);
  const int value = bitsValue(panel, InputCellLocation(input, column));
  switch (column) {
    case kSensitivityColumn: return QString::number(SensitivityMs(quint8(value)));
    case kEntryTimeColumn: return QString::number(value) + QStringLiteral(" sek.");
    case kLineTypeColumn:
    case kReactionColumn: return QString::number(value);
    default: return value ? kFlagSetText : QString();
  }
}

void StoreInputCell(Image &panel, int input, int column, const QString &text) {
  if (column == kInputNameColumn) {
    StoreName(panel, InputNameAddress(input), 1, text.left(kNameStride));
    return;
  }
  if (column < kLineTypeColumn || column > kLastFlagColumn) return;
  const InputCellBits cell = InputCellLocation(input, column);
  quint8 &byte = panel[cell.offset];
  quint32 v = DecToInt(text);
  switch (column) {
    case kLineTypeColumn:
      if (v >= kLineTypeCount) v = 0;
      byte = quint8((byte & ~kLineTypeMask) | (v << kLineTypeShift));
      break;
    case kReactionColumn:
      if (v >= kReactionTypeCount) v = 0;
      byte = quint8((byte & ~kReactionMask) | v);
      break;
    case kSensitivityColumn: byte = SensitivityByte(v); break;
    case kEntryTimeColumn: byte = quint8(std::min(v, quint32(kMaxEntryTimeSeconds))); break;
    default:
      if (text == kFlagSetText)
        byte |= cell.mask;
      else
        byte &= quint8(~cell.mask);
  }
}

bool InputCellDiffers(const Image &panel, const Image &baseline, int input, int column) {
  if (column == kInputNameColumn)
    return InputCellText(panel, input, column) != InputCellText(baseline, input, column);
  if (column < kLineTypeColumn || column > kLastFlagColumn) return false;
  const InputCellBits cell = InputCellLocation(input, column);
  return (panel[cell.offset] & cell.mask) != (baseline[cell.offset] & cell.mask);
}

const QStringList &InputGridHeaders() {
  static const QStringList headers = {
      QStringLiteral("Nr"), QStringLiteral("Nazwa wejścia"), QStringLiteral("Typ linii"),
      QStringLiteral("Czułość"), QStringLiteral("Typ Reakcji"), QStringLiteral("Czas na We."),
      QStringLiteral("A3"), QStringLiteral("AW"), QStringLiteral("BW"), QStringLiteral("P"),
      QStringLiteral("PU"), QStringLiteral("RD"), QStringLiteral("RB"), QStringLiteral("AD"),
      QStringLiteral("CH"), QStringLiteral("ALM")};
  return headers;
}

QStringList InputGridHeadersFor(const QString &languageResource) {
  QStringList headers = InputGridHeaders();
  if (IsEnglishResource(languageResource)) {
    headers[7] = QStringLiteral("AE");
    headers[8] = QStringLiteral("BE");
  }
  return headers;
}

QString InputColumnHint(int column) {
  QStringList lines;
  switch (column) {
    case kLineTypeColumn:
      for (int v = 0; v < kLineTypeCount; ++v) lines.append(NumberedLineType(v));
      return lines.join(u'\n');
    case kReactionColumn:
      for (int v = 0; v < kReactionTypeCount; ++v) lines.append(NumberedReactionType(v));
      return lines.join(u'\n');
    case 6: return QStringLiteral("Automatycznie blokowana po 3 alarmach\n(AUTORESET 3)");
    case 7: return QStringLiteral("Alarm, jeśli naruszona \npo upłynięciu czasu na wyjście");
    case 8: return QStringLiteral("Blokowana przy braku wyjścia z obiektu");
    case 9: return QStringLiteral("Kontrolowana przy zał. czuwania\n(PRIORITY)");
    case 10: return QStringLiteral("Bez alarmów przez 120 sek. po zał. zasilania\n(POWER UP DELAY)");
    case 11: return QStringLiteral("Kod powrotu po skasowaniu alarmu\n(REATORE AFTER DISARM)");
    case 12: return QStringLiteral("Kod powrotu po alarmowaniu\n(RESTORE AFTER BELL)");
    case 13: return QStringLiteral("Nie monitoruj, gdy naruszono w czasie na wejście\n(ABORT DELAY)");
    case 14: return QStringLiteral("Sygnalizuje GONG w manipulatorze \n(CHIME)");
    case 15: return QStringLiteral("Wyzwala wyjście OUT1");
    default: return {};
  }
}

QString InputColumnMask(int column) {
  switch (column) {
    case kInputNameColumn: return QStringLiteral("cccccccccccccccc;1; ");
    case kLineTypeColumn: return QStringLiteral("0");
    case kSensitivityColumn: return QStringLiteral("9990");
    case kReactionColumn: return QStringLiteral("09");
    case kEntryTimeColumn: return QStringLiteral("990");
    default: return {};
  }
}

}  // namespace vr8
