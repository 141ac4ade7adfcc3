/*
 * Tests the fixed-size binary window records and the rules that put a saved window back on the
 * desktop. Encode and Decode pairs turn a MainWindowRecord, or a server window's bounds, into
 * bytes and back. RestoredMainBounds, RestoredServerBounds and RestoredColumnWidths each decide
 * whether recorded values are used or replaced by the present ones. KeptWithin moves and shrinks
 * bounds into an available area. kDesktop and kCurrent are the desktop and present window bounds
 * most cases measure against.
 */
#include "app/WindowRecords.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

const QRect kDesktop(0, 0, 1920, 1080);
const WindowBounds kCurrent{10, 20, 1022, 728};

// The offsets give the layout: left and top in bytes 0 to 7, width and height in 8 to 15, then 32
// two-byte column widths from byte 16, so 16 + 32 × 2 = 80 and column 31 fills the last two bytes.
TEST(MainWindowRecord, IsEightyLittleEndianBytesOfBoundsThenWidths) {
  MainWindowRecord r;
  r.bounds = {-8, 0x01020304, 1022, 728};
  r.columnWidths[0] = 45;
  r.columnWidths[31] = 0xABCD;
  const QByteArray bytes = EncodeMainWindowRecord(r);
  ASSERT_EQ(bytes.size(), kMainWindowRecordSize);
  EXPECT_EQ(bytes.left(8), QByteArray::fromHex("f8ffffff04030201"));
  EXPECT_EQ(bytes.mid(8, 8), QByteArray::fromHex("fe030000d8020000"));
  EXPECT_EQ(bytes.mid(16, 2), QByteArray::fromHex("2d00"));
  EXPECT_EQ(bytes.right(2), QByteArray::fromHex("cdab"));

  const auto back = DecodeMainWindowRecord(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bounds, r.bounds);
  EXPECT_EQ(back->columnWidths, r.columnWidths);
}

// A four-byte value still decodes, with every missing byte taken as zero; only a value longer than
// the 80-byte record is refused.
TEST(MainWindowRecord, ShortValuesReadAsZeroPaddedAndLongOnesAreIgnored) {
  const auto shortRecord = DecodeMainWindowRecord(QByteArray::fromHex("0a000000"));
  ASSERT_TRUE(shortRecord);
  EXPECT_EQ(shortRecord->bounds, (WindowBounds{10, 0, 0, 0}));
  EXPECT_EQ(shortRecord->columnWidths[0], 0);
  EXPECT_FALSE(DecodeMainWindowRecord(QByteArray(81, '\1')));
}

// The -1 given for column 4 is saved as 1, and every slot past the seven widths given stays 0.
TEST(MainWindowRecord, SavedWidthsAreAbsoluteAndZeroPastTheLastColumn) {
  const MainWindowRecord r = MakeMainWindowRecord(kCurrent, {45, 48, 46, 395, -1, 145, 64});
  EXPECT_EQ(r.bounds, kCurrent);
  EXPECT_EQ(r.columnWidths[4], 1);
  EXPECT_EQ(r.columnWidths[6], 64);
  EXPECT_EQ(r.columnWidths[7], 0);
  EXPECT_EQ(r.columnWidths[31], 0);
}

// The server record is the four bounds alone, four bytes each, so 16 bytes in all; 17 bytes are
// refused.
TEST(ServerWindowRecord, IsSixteenBytesAndRoundTrips) {
  const WindowBounds b{300, -4, 520, 410};
  const QByteArray bytes = EncodeServerWindowRecord(b);
  EXPECT_EQ(bytes, QByteArray::fromHex("2c010000fcffffff080200009a010000"));
  EXPECT_EQ(DecodeServerWindowRecord(bytes), b);
  EXPECT_FALSE(DecodeServerWindowRecord(QByteArray(17, '\0')));
}

// Worked numbers: centreLeft is (1920 - 1022) / 2 = 449 and centreTop is (1080 - 728) / 2 = 176. A
// rejected record gives the present size centred on the desktop; a top of 1056 is rejected while
// 1055 is kept.
TEST(RestoredMainBounds, KeepsReachableBoundsAndRecentresTheOthers) {
  const int centreLeft = (1920 - 1022) / 2, centreTop = (1080 - 728) / 2;
  const struct {
    const char *what;
    std::optional<WindowBounds> recorded;
    WindowBounds expected;
  } cases[] = {
      {"no record", std::nullopt, kCurrent},
      {"all zero", WindowBounds{}, kCurrent},
      {"on screen", WindowBounds{100, 50, 800, 600}, WindowBounds{100, 50, 800, 600}},
      {"left far right", WindowBounds{5000, 50, 800, 600},
       WindowBounds{centreLeft, centreTop, 1022, 728}},  // both axes together, at the present size
      {"left of the desktop", WindowBounds{-30, 50, 800, 600},
       WindowBounds{centreLeft, centreTop, 1022, 728}},
      {"top within 25 of the bottom", WindowBounds{100, 1056, 800, 600},
       WindowBounds{centreLeft, centreTop, 1022, 728}},
      {"top 24 above the bottom", WindowBounds{100, 1055, 800, 600}, WindowBounds{100, 1055, 800, 600}},
      {"above the desktop", WindowBounds{100, -400, 800, 600},
       WindowBounds{centreLeft, centreTop, 1022, 728}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RestoredMainBounds(c.recorded, kCurrent, kDesktop), c.expected) << c.what;
}

// The present 1022 by 728 window is taller than the 700-pixel area. It is centred across, at -1280
// + 129 = -1151, and put at the area's top.
TEST(RestoredMainBounds, WindowLargerThanTheDesktopGoesToItsCorner) {
  const QRect small(-1280, 0, 1280, 700);  // a second screen left of the first
  EXPECT_EQ(RestoredMainBounds(WindowBounds{5000, 0, 1, 1}, kCurrent, small),
            (WindowBounds{-1280 + (1280 - 1022) / 2, 0, 1022, 728}));
}

// The fourth argument is set against the recorded left: 600 passes against 500 but not against
// 601. A top of -1 is rejected even with no fourth value, and no record at all keeps the present
// bounds.
TEST(RestoredServerBounds, IsAlsoRejectedAboveTheScreenOrLeftOfTheMainWindow) {
  const WindowBounds current{0, 0, 400, 300};
  const WindowBounds centred{(1920 - 400) / 2, (1080 - 300) / 2, 400, 300};
  const WindowBounds fine{600, 100, 123, 456};
  EXPECT_EQ(RestoredServerBounds(fine, current, kDesktop, 500), fine);
  EXPECT_EQ(RestoredServerBounds(fine, current, kDesktop, 601), centred);
  EXPECT_EQ(RestoredServerBounds(WindowBounds{600, -1, 1, 1}, current, kDesktop, std::nullopt),
            centred);
  EXPECT_EQ(RestoredServerBounds(std::nullopt, current, kDesktop, std::nullopt), current);
}

// One column at 1921, a pixel over the 1920 passed in, drops the whole record and returns the
// design widths.
TEST(RestoredColumnWidths, AppliesTheRecordUnlessAnyColumnIsWiderThanTheDesktop) {
  const std::vector<int> design{45, 48, 46, 395};
  MainWindowRecord r;
  r.columnWidths = {50, 60, 70, 300, 999, 999};  // past the grid's columns: not looked at
  EXPECT_EQ(RestoredColumnWidths(r, design, 1920), (std::vector<int>{50, 60, 70, 300}));
  r.columnWidths[2] = 1921;
  EXPECT_EQ(RestoredColumnWidths(r, design, 1920), design);
}

// The zeros saved past the fourth column leave the design's -1, 145 and 64 in place.
TEST(RestoredColumnWidths, StoredZeroKeepsTheGridsOwnWidth) {
  // Written with four columns, read back in service mode with seven.
  MainWindowRecord r = MakeMainWindowRecord(kCurrent, {40, 41, 42, 300});
  EXPECT_EQ(RestoredColumnWidths(r, {45, 48, 46, 395, -1, 145, 64}, 1920),
            (std::vector<int>{40, 41, 42, 300, -1, 145, 64}));
}

}  // namespace
}  // namespace vr8

namespace vr8 {
namespace {

// Worked case: 600 + 1022 = 1622 overruns 1024, so the left becomes 1024 - 1022 = 2 and the top
// 740 - 728 = 12. On the right screen the left is 1920 + 1280 - 1022 = 2178 and the top 1024 - 728
// = 296.
TEST(KeptWithin, AWindowSavedOnALargerScreenLiesWhollyOnTheSmallerOne) {
  const QRect small(0, 0, 1024, 740);  // 1024×768 less a task bar
  const QRect right(1920, 0, 1280, 1024);
  struct Case {
    WindowBounds saved;
    QRect available;
    WindowBounds kept;
  } cases[] = {
      {{600, 300, 1022, 728}, small, {2, 12, 1022, 728}},     // a third off: moved back
      {{1, 5, 1022, 728}, small, {1, 5, 1022, 728}},          // already on it: kept
      {{100, 50, 1600, 1000}, small, {0, 0, 1024, 740}},      // larger: shrunk to the area
      {{-40, -10, 800, 600}, small, {0, 0, 800, 600}},        // above and left
      {{3000, 500, 1022, 728}, right, {2178, 296, 1022, 728}},  // a second screen on the right
  };
  for (const Case &c : cases) EXPECT_EQ(KeptWithin(c.saved, c.available), c.kept);
}

}  // namespace
}  // namespace vr8
