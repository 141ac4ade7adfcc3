#pragma once
#include "images/Image.h"
#include "panel/PanelMap.h"

#include <QString>
#include <QStringList>

namespace vr8 {

// The five inputs as the "Wejścia" grid shows them: one row per input, one
// column per part of its record. Every cell is made from the image and every
// edit goes straight back into it.
//
// Input record (4 bytes): byte 0 bits 0-3 reaction type, bits 4-6 line type,
// bit 7 kept; byte 1 entry time in seconds; bytes 2 and 3 bits 0-4 the option
// flags of columns 6-10 and 11-15, bits 5-7 kept.
enum InputColumn {
  kInputNumberColumn = 0,
  kInputNameColumn = 1,
  kLineTypeColumn = 2,
  kSensitivityColumn = 3,
  kReactionColumn = 4,
  kEntryTimeColumn = 5,
  kFirstFlagColumn = 6,
  kLastFlagColumn = 15,
  kInputColumnCount = 16,
};
constexpr int kFlagsPerByte = 5;

PanelAddress InputRecordAddress(int input);  // input 1..5
PanelAddress SensitivityAddress(int input);
PanelAddress InputNameAddress(int input);

// The ranges of the typed number cells.
constexpr int kMinSensitivityMs = 16;
constexpr int kMaxSensitivityMs = 4080;
constexpr int kMaxEntryTimeSeconds = 255;

// Sensitivity in units of 16 ms: 0 reads as 16 ms. Storing rounds to the
// nearest 16 ms within 16..4080 ms (100 -> 6, 104 -> 7).
int SensitivityMs(quint8 byte);
quint8 SensitivityByte(quint32 ms);

// Where a column's value lives: a byte of the record (or the sensitivity
// byte) and its bits. Not used for the name and number columns.
struct InputCellBits {
  PanelAddress offset;
  quint8 mask;
};
InputCellBits InputCellLocation(int input, int column);

// The text the cell shows: "3: EOL", "96 ms", "4: 24H NAPAD", "30 sek.", " X".
QString InputCellText(const Image &panel, int input, int column);
// The same in the program's language, as the page shows it ("3: No detector").
QString InputCellShownText(const Image &panel, int input, int column);
// The text the cell editor starts from: the line-type and reaction numbers,
// the sensitivity in ms, the entry time with " sek.", " X" or nothing.
QString InputCellEditText(const Image &panel, int input, int column);
// Stores an edited cell as the grid does: numbers read with DecToInt, a line
// type above 5 or a reaction above 10 stores 0, an entry time above 255
// stores 255; a flag is set by exactly " X" and cleared by anything else.
void StoreInputCell(Image &panel, int input, int column, const QString &text);
// Whether the cell is marked: its bits (the decoded name) against the baseline.
bool InputCellDiffers(const Image &panel, const Image &baseline, int input, int column);

// Row 0 of the grid, and the hint of a column (empty where there is none).
const QStringList &InputGridHeaders();
// The headers as the grid shows them in a language resource: an English one
// ("EN", "ENX") heads columns 7 and 8 "AE" and "BE". The field keys and
// captions keep InputGridHeaders().
QStringList InputGridHeadersFor(const QString &languageResource);
QString InputColumnHint(int column);
// The cell editor's input mask per column (empty: no mask).
QString InputColumnMask(int column);
// The flag columns show this when set.
inline const QString kFlagSetText = QStringLiteral(" X");

}  // namespace vr8
