#pragma once
#include "images/Image.h"
#include "panel/PanelMap.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vr8 {

// The panel's monitoring event codes: one byte per event, two code digits,
// high nibble first; a nibble 0 is an absent digit. The "Monitorowanie" page
// shows them in three grids, selected by the grid's Tag.
enum CodeGrid {
  kInputCodesGrid = 0,   // SG_KodyWe
  kUserCodesGrid = 1,    // SG_KodySTR
  kSystemCodesGrid = 2,  // SG_KodySys
};
constexpr int kCodeGridCount = 3;
constexpr int kMaxCodeColumns = 6;  // data columns, the label column not counted
constexpr PanelAddress kNoCodeCell = 0;

// Whose name a row label carries after its prefix.
enum class CodeRowName { None, Input, User, Master };

struct CodeRow {
  QString key;     // "input3", "user1", "remotemaster", "acloss": names the fields
  QString label;   // a fixed label, or the prefix before the name ("1: ", "U1: ", "M : ")
  CodeRowName name = CodeRowName::None;
  int nameIndex = 0;    // the input or user number
  bool remote = false;  // the label ends in " (zdal.)"
  std::array<PanelAddress, kMaxCodeColumns> cells{};  // data columns 1..; kNoCodeCell = none
};

struct CodeGridLayout {
  QString control;         // "SG_KodyWe"
  QStringList headers;     // row 0, the label column first
  QStringList columnKeys;  // per data column: "alarm", "arm", "event", ...
  std::vector<CodeRow> rows;  // grid rows 1..
  int columnCount() const { return int(headers.size()); }
  int rowCount() const { return int(rows.size()) + 1; }
};

const CodeGridLayout &CodeGridLayoutOf(int grid);

// The panel address of a cell's code byte; kNoCodeCell for a cell that has
// none (and for the header row, the label column or a cell off the grid).
PanelAddress CodeCellAddress(int grid, int column, int row);

// Two upper-case hex digits, a "0" in either place shown as a blank, and
// nothing at all for 0x00: 0x03 " 3", 0x30 "3 ", 0x1A "1A".
QString CodeText(quint8 byte);
// Reads a code back: "#" and "*" are no digits; a blank is the absent digit
// in its place, as CodeText shows it ("3 " -> 0x30); the digits are
// right-aligned, so a lone digit d is 0x0d; no digits give 0x00.
quint8 ParseCode(const QString &text);
// The characters a code cell holds (upper-cased first): 0-9, A-F. The byte
// has no place for "#" or "*", so the cells take neither.
bool IsCodeCharacter(QChar ch);

// The fixed part of a row's label: "1", "U1", "M (zdal.)", "Alarm NAPAD".
QString CodeRowCaption(const CodeRow &row);
// The labels of rows 1.. as the page shows them: the fixed part and the
// remote users' mark (" (zdal.)" in Polish) in the program's language, the
// names of inputs and users as the panel holds them (a name of blanks only
// adds nothing).
QStringList CodeRowLabels(int grid, const Image &panel);

}  // namespace vr8
