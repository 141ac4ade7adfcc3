/*
 * Tests the inputs table: each input row's cells map to bit fields in the input records, the name
 * slots and the sensitivity bytes. StoreInputCell parses typed text and writes only the cell's
 * bits, InputCellLocation gives the byte offset and mask, and InputCellText and InputCellEditText
 * read the cell back. InputCellDiffers compares one cell of an image with a baseline. Each test
 * builds its own image, so the tests share no state and need no call order.
 */
#include "images/Accessors.h"
#include "panel/InputsTable.h"
#include "panel/PanelTexts.h"
#include "tests/panel/PanelTestSupport.h"

#include <gtest/gtest.h>

using namespace vr8;

using test::changedBytes;

// Each case stores into input 2 of a patterned panel and checks the stored value, the shown text,
// and that no other bit or byte moved. Out-of-list line types (7) and reactions (11) store 0, and
// the entry time clamps at 255. Sensitivity is typed in milliseconds and stored in units of 16 ms,
// rounding halves up and never going below 1: 104/16 = 6.5 stores 7, 100/16 = 6.25 stores 6, 5
// stores 1, and 4095 stores 255 (4080 ms).
TEST(InputsTable, NumbersAreClampedAsTheGridStoresThem) {
  const struct {
    int column;
    const char *typed;
    int value;  // the part's value after the store
    const char *shown;
  } cases[] = {
      {kLineTypeColumn, "3", 3, "3: EOL"},
      {kLineTypeColumn, "7", 0, "0: Brak czujki"},
      {kReactionColumn, "4", 4, "4: 24H NAPAD"},
      {kReactionColumn, "6", 6, "6: 24H SABOTAŻ "},
      {kReactionColumn, "11", 0, "0: Wejścia/Wyjścia"},
      {kEntryTimeColumn, "300", 255, "255 sek."},
      {kEntryTimeColumn, "30 sek.", 30, "30 sek."},
      {kSensitivityColumn, "5", 1, "16 ms"},
      {kSensitivityColumn, "4095", 255, "4080 ms"},
      {kSensitivityColumn, "100", 6, "96 ms"},
      {kSensitivityColumn, "104", 7, "112 ms"},
      {kSensitivityColumn, "120", 8, "128 ms"},
      {kSensitivityColumn, "16", 1, "16 ms"},
  };
  for (const auto &c : cases) {
    const Image before = test::patternedPanel();
    Image panel = before;
    StoreInputCell(panel, 2, c.column, QString::fromUtf8(c.typed));
    const InputCellBits cell = InputCellLocation(2, c.column);
    // The mask's lowest set bit gives the shift that brings the field down to bit 0 before it is
    // compared with the plain value.
    const int shift = qCountTrailingZeroBits(cell.mask);
    EXPECT_EQ((panel[cell.offset] & cell.mask) >> shift, c.value) << c.typed;
    EXPECT_EQ(panel[cell.offset] & ~cell.mask, before[cell.offset] & ~cell.mask) << c.typed;
    // changedBytes lists every differing offset, so any offset other than the cell's byte fails
    // here.
    for (int at : changedBytes(before, panel)) EXPECT_EQ(at, cell.offset) << c.typed;
    EXPECT_EQ(InputCellText(panel, 2, c.column), QString::fromUtf8(c.shown)) << c.typed;
  }
}

// Line type and reaction share the first record byte. Storing 5 and 10 over 0x80 gives 0x80 | 0x50
// | 0x0A = 0xDA, which puts the line type in bits 4-6 and the reaction in bits 0-3. Zeroing both
// must leave bit 7 set.
TEST(InputsTable, LineTypeAndReactionKeepBitSevenOfByteZero) {
  Image panel{};
  panel[InputRecordAddress(1)] = 0x80;
  StoreInputCell(panel, 1, kLineTypeColumn, "5");
  StoreInputCell(panel, 1, kReactionColumn, "10");
  EXPECT_EQ(panel[InputRecordAddress(1)], 0xDA);
  StoreInputCell(panel, 1, kLineTypeColumn, "0");
  StoreInputCell(panel, 1, kReactionColumn, "0");
  EXPECT_EQ(panel[InputRecordAddress(1)], 0x80);
}

TEST(InputsTable, AFlagChangesOnlyItsBit) {
  Image panel{};
  const PanelAddress byte2 = InputRecordAddress(2) + 2;
  ASSERT_EQ(byte2, 0x01A);  // record of input 2 at 0x018: reaction/line, entry time, flags
  panel[byte2] = 0xE5;  // bits 5-7 set, flags A3 and BW set
  StoreInputCell(panel, 2, 9, kFlagSetText);  // "P"
  // 0xE5 becomes 0xED, so the flag in column 9 is bit 3, and clearing it restores 0xE5.
  EXPECT_EQ(panel[byte2], 0xED);
  EXPECT_EQ(InputCellText(panel, 2, 9), " X");
  StoreInputCell(panel, 2, 9, "");
  EXPECT_EQ(panel[byte2], 0xE5);
  EXPECT_EQ(InputCellText(panel, 2, 9), "");

  const PanelAddress byte3 = InputRecordAddress(2) + 3;
  StoreInputCell(panel, 2, kLastFlagColumn, kFlagSetText);  // "ALM", bit 4 of byte 3
  EXPECT_EQ(panel[byte3], 0x10);
}

// A stored 0 reads as the minimum sensitivity in both texts, and reading never writes the byte
// back.
TEST(InputsTable, AStoredSensitivityOfZeroShowsAsSixteenMilliseconds) {
  Image panel{};
  EXPECT_EQ(InputCellText(panel, 4, kSensitivityColumn), "16 ms");
  EXPECT_EQ(InputCellEditText(panel, 4, kSensitivityColumn), "16");
  EXPECT_EQ(panel[SensitivityAddress(4)], 0);
}

TEST(InputsTable, NamesLiveInTheirSixteenByteSlots) {
  Image panel{};
  panel.fill(0x5A);
  StoreInputCell(panel, 3, kInputNameColumn, "Garaż");
  EXPECT_EQ(InputNameAddress(3), 0x180);
  EXPECT_EQ(panel[0x180], 'G');
  EXPECT_EQ(panel[0x184], 0xBF);  // "ż" in Windows-1250
  EXPECT_EQ(panel[0x18F], ' ');
  EXPECT_EQ(panel[0x17F], 0x5A);
  EXPECT_EQ(panel[0x190], 0x5A);
  // The name is padded with blanks to the full 16 bytes, and the bytes on either side of the slot
  // are left as filled.
  EXPECT_EQ(InputCellText(panel, 3, kInputNameColumn), "Garaż           ");
}

TEST(InputsTable, ACellIsMarkedOnlyForItsOwnBits) {
  Image panel{}, baseline{};
  panel[InputRecordAddress(5)] = 0x80;  // bit 7: not a part of any cell
  panel[InputRecordAddress(5) + 2] = 0x20;  // bit 5 of the flag byte
  // No column may report a difference from bits that belong to no cell, even though the record
  // bytes do differ from the baseline.
  for (int column = kLineTypeColumn; column <= kLastFlagColumn; ++column)
    EXPECT_FALSE(InputCellDiffers(panel, baseline, 5, column)) << column;
  StoreInputCell(panel, 5, kReactionColumn, "3");
  EXPECT_TRUE(InputCellDiffers(panel, baseline, 5, kReactionColumn));
  EXPECT_FALSE(InputCellDiffers(panel, baseline, 5, kLineTypeColumn));
  // Only the stored cell is marked: not the line type that shares its byte, and not the same
  // column of another input.
  EXPECT_FALSE(InputCellDiffers(panel, baseline, 4, kReactionColumn));
}

TEST(InputsTable, TextsForValuesOutsideTheLists) {
  EXPECT_EQ(LineTypeText(6), "Błędna wartość");
  EXPECT_EQ(NumberedLineType(7), "7: Błędna wartość");
  EXPECT_EQ(ReactionTypeText(11), "???");
  EXPECT_EQ(NumberedReactionType(9), "9: Wejścia/Wyjścia finalna");
  // A list column's hint has one line per list entry, and the entry time column has no hint.
  EXPECT_EQ(InputColumnHint(kLineTypeColumn).split(u'\n').size(), kLineTypeCount);
  EXPECT_EQ(InputColumnHint(kReactionColumn).split(u'\n').size(), kReactionTypeCount);
  EXPECT_EQ(InputColumnHint(kEntryTimeColumn), "");
}
