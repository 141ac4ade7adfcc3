/*
 * Tests the encoders that turn panel values into bytes and back. They cover tag-to-bit bindings,
 * the panel identifier (which is also copied into the module image), test periods and times in
 * BCD, password slots filled with 0xA nibbles, the signed clock correction, and output times in
 * 4-second units. Each test works on fresh images, so no state is shared between them.
 */
#include "module/ModuleMap.h"
#include "panel/PanelEncoders.h"

#include <gtest/gtest.h>

using namespace vr8;

// The tens digit picks the byte and the units digit picks the bit, so 24 is bit 4 of 0x009 and 63
// is bit 3 of 0x07F. The tens 6, 7 and 8 map to bytes outside the 0x008-0x00C run.
TEST(TagBinding, TensSelectTheByteAndUnitsTheBit) {
  const struct {
    int tag;
    PanelAddress offset;
    int bit;
  } bound[] = {{10, 0x008, 0}, {17, 0x008, 7}, {24, 0x009, 4}, {33, 0x00A, 3}, {42, 0x00B, 2},
               {52, 0x00C, 2}, {63, 0x07F, 3}, {74, 0x087, 4}, {80, 0x07E, 0}, {87, 0x07E, 7}};
  for (const auto &b : bound) {
    const auto t = TagBinding(b.tag);
    ASSERT_TRUE(t) << b.tag;
    EXPECT_EQ(t->offset, b.offset) << b.tag;
    EXPECT_EQ(t->bit, b.bit) << b.tag;
  }
  // Units 8 and 9 have no bit, and tens outside 1-8 have no byte, so 18, 68 and 90 are all
  // refused.
  for (int tag : {-10, -1, 0, 1, 5, 9, 18, 19, 28, 68, 88, 90, 95, 100, 110})
    EXPECT_FALSE(TagBinding(tag)) << tag;
}

// The two bytes give four nibbles, high byte first, and a zero nibble shows as a blank. A high
// byte of 0x00 is dropped entirely, while a zero low byte keeps its blanks ("12  ").
TEST(PanelId, ShowsZeroDigitsAsBlanksAndLeavesOutALeadingBlankByte) {
  const struct {
    quint8 high, low;
    const char *text;
  } cases[] = {{0x12, 0x34, "1234"}, {0x00, 0x12, "12"}, {0x10, 0x02, "1  2"}, {0x12, 0x00, "12  "},
               {0x00, 0x00, ""},     {0x00, 0xA0, "A "}, {0xFF, 0xFF, "FFFF"}};
  for (const auto &c : cases) {
    Image panel{};
    panel[kPanelId] = c.high;
    panel[kPanelId + 1] = c.low;
    EXPECT_EQ(PanelIdText(panel), QString::fromLatin1(c.text)) << c.text;
  }
}

// Short text is right-aligned ("12" gives 0x0012). Inner blanks, '#' and '*' each store a zero
// nibble in place, so "#1*2" gives 0x0102. The module gets the four nibbles one per byte, high
// first, at both identifier offsets, and the 0xEE bytes just outside are untouched.
TEST(PanelId, StoringWritesThePanelAndBothModuleIdentifiers) {
  const struct {
    const char *text;
    quint16 value;
  } cases[] = {{"12", 0x0012}, {"1234", 0x1234}, {"1  2", 0x1002}, {"12  ", 0x1200},
               {"", 0x0000},   {"#1*2", 0x0102}, {"ABCD", 0xABCD}};
  for (const auto &c : cases) {
    Image panel{}, module{};
    module.fill(0xEE);
    StorePanelId(panel, module, QString::fromLatin1(c.text));
    EXPECT_EQ(panel[kPanelId] << 8 | panel[kPanelId + 1], c.value) << c.text;
    for (int i = 0; i < kModuleObjectIdWidth; ++i) {
      // Digit i is nibble 3 - i of the value: for 0x1234, i = 0 takes bits 12-15 and gives 1.
      const int digit = c.value >> (4 * (3 - i)) & 0xF;
      EXPECT_EQ(module[kModuleObjectId1 + i], digit) << c.text << " digit " << i;
      EXPECT_EQ(module[kModuleObjectId2 + i], digit) << c.text << " digit " << i;
    }
    EXPECT_EQ(module[kModuleObjectId1 - 1], 0xEE);
    EXPECT_EQ(module[kModuleObjectId2 + kModuleObjectIdWidth], 0xEE);
  }
}

TEST(PanelId, EveryIdentifierStoresBackAsItIsShown) {
  // Showing the monitoring page stores the identifier it shows: no value may change.
  for (int value = 0; value <= 0xFFFF; ++value) {
    Image panel{}, module{};
    panel[kPanelId] = quint8(value >> 8);
    panel[kPanelId + 1] = quint8(value);
    StorePanelId(panel, module, PanelIdText(panel));
    ASSERT_EQ(panel[kPanelId] << 8 | panel[kPanelId + 1], value) << PanelIdText(panel).toStdString();
  }
}

// The six digits DDHHMM are stored as BCD bytes, minutes at the lowest address and days two bytes
// up.
TEST(TestPeriod, DaysHoursMinutesGoToTheBytesInReverse) {
  Image panel{};
  StoreTestPeriod(panel, kTestPeriod, "010230");  // 1 day 2 hours 30 minutes
  EXPECT_EQ(panel[kTestPeriod], 0x30);
  EXPECT_EQ(panel[kTestPeriod + 1], 0x02);
  EXPECT_EQ(panel[kTestPeriod + 2], 0x01);
  EXPECT_EQ(TestPeriodDigits(panel, kTestPeriod), "010230");

  StoreTestPeriod(panel, kArmedTestPeriod, "1230");  // left-filled: 0 days
  EXPECT_EQ(panel[kArmedTestPeriod + 2], 0x00);
  EXPECT_EQ(panel[kArmedTestPeriod + 1], 0x12);
  EXPECT_EQ(panel[kArmedTestPeriod], 0x30);
  EXPECT_EQ(panel[kTestPeriod], 0x30);  // the other period untouched

  // The days byte 0x9A shows its 9 and a blank for the nibble A.
  panel[kTestPeriod + 2] = 0x9A;  // a nibble no digit mask can show
  EXPECT_EQ(TestPeriodDigits(panel, kTestPeriod), "9 0230");
}

// A valid time is stored as BCD hour and minute bytes. Any other text, including a four-character
// "1:05", stores 0x99 0x99, but a leading blank before a single hour digit is accepted.
TEST(TestTime, StoresValidTimesAndNoDailyTestOtherwise) {
  const struct {
    const char *text;
    quint8 hour, minute;
  } cases[] = {{"23:59", 0x23, 0x59}, {"00:00", 0x00, 0x00}, {" 1:05", 0x01, 0x05},
               {" 7:05", 0x07, 0x05},  // a lone hour digit is that hour
               {"24:00", 0x99, 0x99},  {"12:60", 0x99, 0x99}, {"  :30", 0x99, 0x99},
               {"12:  ", 0x99, 0x99},  {"", 0x99, 0x99},      {"1:05", 0x99, 0x99}};
  for (const auto &c : cases) {
    Image panel{};
    StoreTestTime(panel, QString::fromLatin1(c.text));
    EXPECT_EQ(panel[kTestTime], c.hour) << c.text;
    EXPECT_EQ(panel[kTestTime + 1], c.minute) << c.text;
  }
}

// Only BCD times within 00:00-23:59 are shown. Hex nibbles, hour 24 and minute 60 all show as
// empty.
TEST(TestTime, ShowsOnlyATimeOfDay) {
  const struct {
    quint8 hour, minute;
    const char *text;
  } cases[] = {{0x23, 0x59, "23:59"}, {0x07, 0x05, "07:05"}, {0x99, 0x99, ""},
               {0x24, 0x00, ""},      {0x12, 0x60, ""},      {0x1A, 0x00, ""}};
  for (const auto &c : cases) {
    Image panel{};
    panel[kTestTime] = c.hour;
    panel[kTestTime + 1] = c.minute;
    EXPECT_EQ(TestTimeText(panel), QString::fromLatin1(c.text)) << c.text;
  }
}

// Each row has a 4-byte slot at 0x1D8 + 4 * row. Digits are packed two per byte from the start of
// the slot, blanks are skipped, and the unused nibbles are filled with 0xA. Two digits store but
// read back empty.
TEST(Passwords, DigitsFillTheSlotOfTheRowWithAFill) {
  const struct {
    int row;
    const char *typed;
    PanelAddress slot;
    quint32 bytes;  // the four bytes, first at the slot
    const char *shown;
  } cases[] = {
      {4, "1234", 0x1E8, 0x1234AAAA, "1234"},         // U4
      {0, "12345678", 0x1D8, 0x12345678, "12345678"},  // A
      {6, "123456", 0x1F0, 0x123456AA, "123456"},      // S
      {1, "12", 0x1DC, 0x12AAAAAA, ""},                // too short to be shown
      {2, " 1234 ", 0x1E0, 0x1234AAAA, "1234"},
      {3, "12 34", 0x1E4, 0x1234AAAA, "1234"},  // an inner blank is no digit either
      {5, "", 0x1EC, 0xAAAAAAAA, ""},
  };
  for (const auto &c : cases) {
    Image panel{};
    ASSERT_TRUE(EncodePassword(panel, c.row, QString::fromLatin1(c.typed))) << c.typed;
    const quint32 stored = quint32(panel[c.slot]) << 24 | panel[c.slot + 1] << 16 | panel[c.slot + 2] << 8 |
                           panel[c.slot + 3];
    EXPECT_EQ(stored, c.bytes) << c.typed;
    EXPECT_EQ(DecodePassword(panel, c.row), QString::fromLatin1(c.shown)) << c.typed;
    // The bytes just before and after the slot stay 0, so a store never spills into a neighbouring
    // slot.
    EXPECT_EQ(panel[c.slot - 1], 0) << c.typed;
    EXPECT_EQ(panel[c.slot + 4], 0) << c.typed;
  }
}

// For rows outside 0-6, EncodePassword returns false, leaves every byte of the filled image as it
// was, and DecodePassword returns empty.
TEST(Passwords, ARowWithoutASlotIsRefused) {
  for (int row : {-1, 7, 100}) {
    EXPECT_EQ(PasswordAddress(row), kServerPort);
    Image panel{};
    panel.fill(0x12);
    EXPECT_FALSE(EncodePassword(panel, row, "1234"));
    EXPECT_TRUE(std::all_of(panel.begin(), panel.end(), [](quint8 b) { return b == 0x12; }));
    EXPECT_EQ(DecodePassword(panel, row), "");
  }
}

// Bit 7 carries the sign and the rest a BCD magnitude of at most 19, so 0x95 reads as -15 and 0x80
// as 0. A write sets bit 7 for negatives: -7 becomes 0x87.
TEST(ClockCorrection, SignBitAndBcdMagnitude) {
  const struct {
    quint8 byte;
    int shown;
  } reads[] = {{0x15, 15}, {0x95, -15}, {0x1C, 19}, {0x0B, 0},  {0x80, 0},
               {0xE5, -5}, {0x99, -19}, {0x00, 0},  {0xFF, -19}};
  for (const auto &r : reads) EXPECT_EQ(ClockCorrectionValue(r.byte), r.shown) << int(r.byte);

  const struct {
    int seconds;
    quint8 byte;
  } writes[] = {{-7, 0x87}, {19, 0x19}, {-19, 0x99}, {0, 0x00}, {10, 0x10}};
  for (const auto &w : writes) EXPECT_EQ(ClockCorrectionByte(w.seconds), w.byte) << w.seconds;
}

// The byte is seconds / 4 with halves rounded to even: 6 gives 1.5, which becomes 2, and 10 gives
// 2.5, which becomes 2. Any nonzero time stores at least 1 (2 seconds would round to 0) and at
// most 255 (1500 seconds). Reading multiplies by 4.
TEST(OutputTimes, QuartersRoundHalvesToEvenAndNeverToZero) {
  const struct {
    int seconds;
    quint8 byte;
  } cases[] = {{0, 0},  {1, 1},  {2, 1},     {3, 1},     {4, 1},     {6, 2},
               {10, 2}, {14, 4}, {1018, 254}, {1020, 255}, {1500, 255}};
  for (const auto &c : cases) EXPECT_EQ(OutputTimeByte(c.seconds), c.byte) << c.seconds;
  EXPECT_EQ(OutputTimeSeconds(255), 1020);
  EXPECT_EQ(OutputTimeSeconds(1), 4);
}

TEST(PanelEncoders, RingCountAndCommunicationPasswords) {
  EXPECT_EQ(RingCount(0xFF), 7);
  EXPECT_EQ(RingCount(0x0A), 2);
  Image panel{};
  // Eight bytes 0x0A, 0x1A, ... 0x7A are shown as sixteen hex characters, two per byte in address
  // order.
  for (int i = 0; i < kCommPasswordSize; ++i) panel[kPanelCommPassword + i] = quint8(0x10 * i + 0x0A);
  EXPECT_EQ(CommPasswordText(panel, kPanelCommPassword), "0A1CE6B0528DAD16");
}
