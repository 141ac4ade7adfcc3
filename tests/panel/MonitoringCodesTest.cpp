/*
 * Tests the monitoring code grids. CodeText and ParseCode convert between a code byte and its
 * two-character text, with zero nibbles shown as blanks. CodeGridLayoutOf describes the three
 * grids: the header row, the label column, the rows and the column keys. CodeCellAddress maps a
 * grid cell to the panel byte it edits. CodeRowLabels builds the row labels, taking input and user
 * names from a panel image.
 */
#include "cid/MonitoringCodes.h"
#include "images/Accessors.h"

#include <gtest/gtest.h>

#include <set>

using namespace vr8;

// Each nibble becomes one hex character and a zero nibble becomes a blank, so 0x30 shows as "3 "
// and 0x00 shows as two blanks trimmed to nothing.
TEST(MonitoringCodes, CodeTextShowsZeroDigitsAsBlanks) {
  const struct {
    quint8 byte;
    const char *text;
  } cases[] = {{0x00, ""}, {0x03, " 3"}, {0x30, "3 "}, {0x1A, "1A"}, {0xF0, "F "}};
  for (const auto &c : cases) EXPECT_EQ(CodeText(c.byte), QString::fromLatin1(c.text)) << int(c.byte);
}

// Two characters keep their places, with a blank read as a zero nibble. '#' and '*' are dropped
// rather than kept in place, so "5*" leaves one digit, which is right-aligned to 0x05, while "3 "
// gives 0x30. Lower-case hex is accepted.
TEST(MonitoringCodes, ParseCodeRightAlignsDigitsAndKeepsBlanksInPlace) {
  const struct {
    const char *text;
    quint8 byte;
  } cases[] = {{"3", 0x03},  {"30", 0x30}, {" 3", 0x03}, {"3 ", 0x30}, {"1A", 0x1A}, {"1a", 0x1A},
               {"#5", 0x05}, {"5*", 0x05}, {"", 0x00},   {"  ", 0x00}, {"#", 0x00}};
  for (const auto &c : cases) EXPECT_EQ(ParseCode(QString::fromLatin1(c.text)), c.byte) << c.text;
}

TEST(MonitoringCodes, EveryCodeReadsBackAsItIsShown) {
  // Checks all 256 bytes: because blanks keep their places, the shown text always parses back to
  // the same byte.
  for (int b = 0; b <= 0xFF; ++b) ASSERT_EQ(ParseCode(CodeText(quint8(b))), b) << CodeText(quint8(b)).toStdString();
}

TEST(MonitoringCodes, KeysTheCellsTake) {
  // Only hex digits of either case are accepted as keys. Blanks, '#', '*' and other letters are
  // not.
  for (QChar ch : QStringLiteral("09AFaf")) EXPECT_TRUE(IsCodeCharacter(ch)) << int(ch.unicode());
  for (QChar ch : QStringLiteral("#*Gz -.")) EXPECT_FALSE(IsCodeCharacter(ch)) << int(ch.unicode());
}

// An address of 0 marks a cell with no code byte: gaps inside a grid, the header row (row 0), the
// label column (column 0), rows or columns past the grid, and grid numbers that do not exist. One
// grid column can map into byte ranges that lie far apart, as in the user grid rows 7-12 at 0x0B8
// onwards.
TEST(MonitoringCodes, CellAddressesFollowTheThreeGrids) {
  const struct {
    int grid, column, row;
    PanelAddress address;
  } cases[] = {
      {kInputCodesGrid, 1, 1, 0x040},  {kInputCodesGrid, 2, 3, 0x052},  {kInputCodesGrid, 3, 2, 0x049},
      {kInputCodesGrid, 4, 5, 0x05C},  {kInputCodesGrid, 5, 1, 0x0A8},  {kInputCodesGrid, 6, 5, 0x0B4},
      {kUserCodesGrid, 1, 1, 0x060},   {kUserCodesGrid, 2, 5, 0x06C},   {kUserCodesGrid, 1, 6, 0x065},
      {kUserCodesGrid, 2, 6, 0x06D},   {kUserCodesGrid, 1, 7, 0x0B8},   {kUserCodesGrid, 2, 12, 0x0C5},
      {kUserCodesGrid, 1, 13, 0x066},  {kUserCodesGrid, 2, 13, 0x06E},  {kUserCodesGrid, 1, 14, 0x067},
      {kUserCodesGrid, 2, 14, 0},      {kUserCodesGrid, 1, 15, 0},      {kUserCodesGrid, 2, 15, 0x06F},
      {kUserCodesGrid, 1, 16, 0x045},  {kUserCodesGrid, 1, 19, 0x04D},  {kUserCodesGrid, 1, 20, 0x04E},
      {kSystemCodesGrid, 1, 1, 0x070}, {kSystemCodesGrid, 2, 7, 0x086}, {kSystemCodesGrid, 2, 8, 0},
      {kSystemCodesGrid, 1, 14, 0x07D}, {kSystemCodesGrid, 1, 15, 0x04F}, {kSystemCodesGrid, 2, 15, 0x057},
      {kSystemCodesGrid, 2, 17, 0x0CB}, {kSystemCodesGrid, 1, 18, 0x0CC}, {kSystemCodesGrid, 2, 18, 0},
      // header row, label column, off the grid, unknown grid
      {kInputCodesGrid, 1, 0, 0},      {kInputCodesGrid, 0, 1, 0},      {kInputCodesGrid, 7, 1, 0},
      {kInputCodesGrid, 1, 6, 0},      {kUserCodesGrid, 1, 21, 0},      {kSystemCodesGrid, 3, 1, 0},
      {3, 1, 1, 0},                    {-1, 1, 1, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CodeCellAddress(c.grid, c.column, c.row), c.address)
        << "grid " << c.grid << " column " << c.column << " row " << c.row;
}

// The nine ranges hold 21+6+30+7+5+5+6+6+5 = 91 bytes. Comparing multisets fails both on a byte
// that no cell reaches and on a byte that two cells share.
TEST(MonitoringCodes, TheGridsCoverEveryCodeByteOnce) {
  // The map's code bytes: 0x040-0x054, 0x057-0x05C, 0x060-0x07D, 0x080-0x086,
  // 0x0A8-0x0AC, 0x0B0-0x0B4, 0x0B8-0x0BD, 0x0C0-0x0C5, 0x0C8-0x0CC.
  const std::pair<int, int> ranges[] = {{0x040, 0x054}, {0x057, 0x05C}, {0x060, 0x07D},
                                        {0x080, 0x086}, {0x0A8, 0x0AC}, {0x0B0, 0x0B4},
                                        {0x0B8, 0x0BD}, {0x0C0, 0x0C5}, {0x0C8, 0x0CC}};
  std::multiset<int> expected, cells;
  for (auto [first, last] : ranges)
    for (int a = first; a <= last; ++a) expected.insert(a);
  for (int grid = 0; grid < kCodeGridCount; ++grid) {
    const CodeGridLayout &layout = CodeGridLayoutOf(grid);
    // Starting at row 1 and column 1 skips the header row and the label column, which never map to
    // a byte.
    for (int row = 1; row < layout.rowCount(); ++row)
      for (int column = 1; column < layout.columnCount(); ++column)
        if (const PanelAddress a = CodeCellAddress(grid, column, row); a != kNoCodeCell) cells.insert(a);
  }
  EXPECT_EQ(cells, expected);
}

TEST(MonitoringCodes, GridShapes) {
  const struct {
    int grid, columns, rows;
  } shapes[] = {{kInputCodesGrid, 7, 6}, {kUserCodesGrid, 3, 21}, {kSystemCodesGrid, 3, 19}};
  // Counts include the header row and the label column, so the inputs grid of 7 by 6 has 6 code
  // columns for 5 inputs. columnKeys has one entry per code column.
  for (const auto &s : shapes) {
    EXPECT_EQ(CodeGridLayoutOf(s.grid).columnCount(), s.columns);
    EXPECT_EQ(CodeGridLayoutOf(s.grid).rowCount(), s.rows);
    EXPECT_EQ(CodeGridLayoutOf(s.grid).columnKeys.size(), s.columns - 1);
  }
  EXPECT_EQ(CodeGridLayoutOf(kInputCodesGrid).headers[3], "Sabotaż ");
}

// The panel is filled with blanks, so every unset name reads as 16 blanks.
TEST(MonitoringCodes, RowLabelsCarryTheNamesOfInputsAndUsers) {
  Image panel{};
  panel.fill(' ');
  StoreName(panel, kInputNames, 2, "Drzwi");
  StoreName(panel, kUserNames, 1, "Anna");
  StoreName(panel, kUserAName, 1, "Szef");
  const QStringList inputs = CodeRowLabels(kInputCodesGrid, panel);
  // Names are padded to 16 characters, the width of a name slot.
  const auto name = [](const char *text) { return QString::fromUtf8(text).leftJustified(16); };
  EXPECT_EQ(inputs[0], "1: " + name(""));  // input names are used as they are
  EXPECT_EQ(inputs[1], "2: " + name("Drzwi"));
  const QStringList users = CodeRowLabels(kUserCodesGrid, panel);
  ASSERT_EQ(users.size(), 20);
  EXPECT_EQ(users[0], "U1: " + name("Anna"));
  // A user whose name is all blank gets the bare prefix with no padding, unlike an input row,
  // which keeps its blanks.
  EXPECT_EQ(users[1], "U2: ");  // a blank user name adds nothing
  EXPECT_EQ(users[5], "M : " + name("Szef"));
  // Rows 7-12 repeat the six user rows of rows 1-6 with " (zdal.)" appended. Row 13 starts the
  // labels that do not depend on names.
  EXPECT_EQ(users[6], "U1: " + name("Anna") + " (zdal.)");
  EXPECT_EQ(users[7], "U2:  (zdal.)");
  EXPECT_EQ(users[11], "M : " + name("Szef") + " (zdal.)");
  EXPECT_EQ(users[12], "Wejście zał./wył.");
  EXPECT_EQ(CodeRowLabels(kSystemCodesGrid, panel)[17], "Podmiana modułu GPRS");
  // CodeRowCaption gives the short caption of a layout row, with no name in it.
  EXPECT_EQ(CodeRowCaption(CodeGridLayoutOf(kUserCodesGrid).rows[11]), "M (zdal.)");
  EXPECT_EQ(CodeRowCaption(CodeGridLayoutOf(kInputCodesGrid).rows[2]), "3");
}
