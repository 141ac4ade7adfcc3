/*
 * Maps each cell of the inputs grid to bytes of the panel image and converts between those bytes
 * and text. InputCellLocation picks the byte and bit mask of every column except number and name.
 * The readers (InputCellText, InputCellShownText, InputCellEditText), the writer StoreInputCell
 * and the change test InputCellDiffers all go through it, so bits are read and written alike. The
 * name lives in its own area and is loaded and stored whole. Column headers, hints and editor
 * masks are kept here too, for the page to hand to its model.
 */
#include "panel/InputsTable.h"

#include "images/Accessors.h"
#include "images/LanguageResource.h"
#include "images/ShownTexts.h"
#include "panel/PanelTexts.h"

#include <algorithm>

#include <QCoreApplication>

namespace vr8 {
namespace {

// One sensitivity step is 16 ms, so the limits 16 and 4080 ms are steps 1 and 255.
constexpr int kSensitivityUnitMs = 16;
// Line type is bits 4-6 and reaction bits 0-3 of record byte 0. The shift puts a line-type number
// into place, so type 3 becomes 0x30.
constexpr quint8 kLineTypeMask = 0x70;
constexpr quint8 kReactionMask = 0x0F;
constexpr int kLineTypeShift = 4;

// Bit of a flag within its byte: columns 6-10 use bits 0-4 of byte 2 and columns 11-15 bits 0-4 of
// byte 3. For example, column 12 gives (12 - 6) % 5 = 1.
int flagIndex(int column) { return (column - kFirstFlagColumn) % kFlagsPerByte; }

// Shifts the masked bits down by the mask's lowest set bit. Mask 0x70 gives shift 4, so byte 0x35
// reads line type 3. A zero mask stops at shift 8 and reads 0.
int bitsValue(const Image &panel, const InputCellBits &cell) {
  int shift = 0;
  while (shift < 8 && !(cell.mask >> shift & 1)) ++shift;
  return (panel[cell.offset] & cell.mask) >> shift;
}

// "3: EOL" with the name in the program's language.
QString shownNumbered(int value, const QString &polishName) {
  return QString::number(value) + QStringLiteral(": ") + ShownText(polishName);
}

}  // namespace

// Inputs count from 1: input n sits at base + (n - 1) * stride, with no range check.
PanelAddress InputRecordAddress(int input) {
  return PanelAddress(kInputRecords + (input - 1) * kInputRecordStride);
}
PanelAddress SensitivityAddress(int input) {
  return PanelAddress(kSensitivities + (input - 1) * kSensitivityStride);
}
PanelAddress InputNameAddress(int input) {
  return PanelAddress(kInputNames + (input - 1) * kNameStride);
}

// A stored 0 reads as one step (16 ms), the same as 1; otherwise byte * 16, at most 255 * 16 =
// 4080.
int SensitivityMs(quint8 byte) { return std::max<int>(byte, 1) * kSensitivityUnitMs; }

quint8 SensitivityByte(quint32 ms) {
  ms = std::clamp(ms, quint32(kMinSensitivityMs), quint32(kMaxSensitivityMs));
  // Clamps first, then rounds half up: 100 ms gives (100 + 8) / 16 = 6 and 4080 gives 4088 / 16 =
  // 255. The result always fits a byte, and anything under 16 ms stores 1.
  return quint8((ms + kSensitivityUnitMs / 2) / kSensitivityUnitMs);
}

InputCellBits InputCellLocation(int input, int column) {
  const PanelAddress record = InputRecordAddress(input);
  switch (column) {
    case kLineTypeColumn: return {record, kLineTypeMask};
    // Sensitivity has a whole byte in its own area, not in the record.
    case kSensitivityColumn: return {SensitivityAddress(input), 0xFF};
    case kReactionColumn: return {record, kReactionMask};
    case kEntryTimeColumn: return {PanelAddress(record + 1), 0xFF};
    default: {
      // The first five flag columns live in record byte 2 and the other five in byte 3.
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
    // Builds on the edit text, so a byte of 6 shows "96 ms".
    case kSensitivityColumn: return InputCellEditText(panel, input, column) + QStringLiteral(" ms");
    case kReactionColumn: return NumberedReactionType(bitsValue(panel, InputCellLocation(input, column)));
    default: return InputCellEditText(panel, input, column);
  }
}

QString InputCellShownText(const Image &panel, int input, int column) {
  // Only line type, reaction and entry time get language-dependent text; other columns read as
  // InputCellText does.
  if (column != kLineTypeColumn && column != kReactionColumn && column != kEntryTimeColumn)
    return InputCellText(panel, input, column);
  const int value = bitsValue(panel, InputCellLocation(input, column));
  switch (column) {
    case kLineTypeColumn: return shownNumbered(value, LineTypeText(value));
    case kReactionColumn: return shownNumbered(value, ReactionTypeText(value));
    default: return QString::number(value) + u' ' + ShownText(QStringLiteral("sek."));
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
    // Any flag column, where the value is the single masked bit shifted to 0 or 1, so nonzero
    // means set.
    default: return value ? kFlagSetText : QString();
  }
}

void StoreInputCell(Image &panel, int input, int column, const QString &text) {
  if (column == kInputNameColumn) {
    // Names longer than kNameStride characters are cut before they are stored.
    StoreName(panel, InputNameAddress(input), 1, text.left(kNameStride));
    return;
  }
  // The number column and columns outside 2..15 store nothing.
  if (column < kLineTypeColumn || column > kLastFlagColumn) return;
  const InputCellBits cell = InputCellLocation(input, column);
  quint8 &byte = panel[cell.offset];
  quint32 v = DecToInt(text);
  switch (column) {
    case kLineTypeColumn:
      if (v >= kLineTypeCount) v = 0;
      // Keeps the other bits of byte 0 (reaction and bit 7): type 3 into 0x85 gives (0x85 & 0x8F)
      // | 0x30 = 0xB5. An out-of-range type stores 0 rather than being clamped.
      byte = quint8((byte & ~kLineTypeMask) | (v << kLineTypeShift));
      break;
    case kReactionColumn:
      if (v >= kReactionTypeCount) v = 0;
      byte = quint8((byte & ~kReactionMask) | v);
      break;
    case kSensitivityColumn: byte = SensitivityByte(v); break;
    // Entry time is clamped to a byte, so 300 stores 255.
    case kEntryTimeColumn: byte = quint8(std::min(v, quint32(kMaxEntryTimeSeconds))); break;
    default:
      // Only an exact " X" sets the bit; any other text, empty included, clears it and leaves the
      // byte's other flags alone.
      if (text == kFlagSetText)
        byte |= cell.mask;
      else
        byte &= quint8(~cell.mask);
  }
}

bool InputCellDiffers(const Image &panel, const Image &baseline, int input, int column) {
  // Names are compared as decoded text, not as raw bytes.
  if (column == kInputNameColumn)
    return InputCellText(panel, input, column) != InputCellText(baseline, input, column);
  if (column < kLineTypeColumn || column > kLastFlagColumn) return false;
  const InputCellBits cell = InputCellLocation(input, column);
  // Only this column's bits are compared, so a change to a neighbour sharing the byte doesn't mark
  // this cell.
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
  // Only columns 7 and 8 change; every other header is the same in either language.
  if (IsEnglishResource(languageResource)) {
    headers[7] = QStringLiteral("AE");
    headers[8] = QStringLiteral("BE");
  }
  return headers;
}

QString InputColumnHint(int column) {
  // The flag columns' hints, from column 6 on.
  static const char *const kFlagHints[] = {
      QT_TRANSLATE_NOOP("InputsTable", "Automatycznie blokowana po 3 alarmach\n(AUTORESET 3)"),
      QT_TRANSLATE_NOOP("InputsTable", "Alarm, jeśli naruszona \npo upłynięciu czasu na wyjście"),
      QT_TRANSLATE_NOOP("InputsTable", "Blokowana przy braku wyjścia z obiektu"),
      QT_TRANSLATE_NOOP("InputsTable", "Kontrolowana przy zał. czuwania\n(PRIORITY)"),
      QT_TRANSLATE_NOOP("InputsTable", "Bez alarmów przez 120 sek. po zał. zasilania\n(POWER UP DELAY)"),
      QT_TRANSLATE_NOOP("InputsTable", "Kod powrotu po skasowaniu alarmu\n(REATORE AFTER DISARM)"),
      QT_TRANSLATE_NOOP("InputsTable", "Kod powrotu po alarmowaniu\n(RESTORE AFTER BELL)"),
      QT_TRANSLATE_NOOP("InputsTable", "Nie monitoruj, gdy naruszono w czasie na wejście\n(ABORT DELAY)"),
      QT_TRANSLATE_NOOP("InputsTable", "Sygnalizuje GONG w manipulatorze \n(CHIME)"),
      QT_TRANSLATE_NOOP("InputsTable", "Wyzwala wyjście OUT1"),
  };
  QStringList lines;
  switch (column) {
    case kLineTypeColumn:
      // One line per line type, numbered as the page shows them, so the hint lists every choice.
      for (int v = 0; v < kLineTypeCount; ++v) lines.append(shownNumbered(v, LineTypeText(v)));
      return lines.join(u'\n');
    case kReactionColumn:
      for (int v = 0; v < kReactionTypeCount; ++v) lines.append(shownNumbered(v, ReactionTypeText(v)));
      return lines.join(u'\n');
    default:
      if (column < kFirstFlagColumn || column > kLastFlagColumn) return {};
      // The table starts at the first flag column, so column 6 takes entry 0 and column 15 entry
      // 9.
      return QCoreApplication::translate("InputsTable", kFlagHints[column - kFirstFlagColumn]);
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
