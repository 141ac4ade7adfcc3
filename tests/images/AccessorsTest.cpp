/*
 * Exercises the low-level helpers over a configuration image: hex and decimal text conversion, bit
 * masks, fixed 16-byte names stored in Windows-1250, and byte comparisons between an image and its
 * baseline. Names are checked through StoreName and LoadName together. The image is pre-filled
 * with 0x55 so that bytes a store skips stay visible.
 */
#include "images/Accessors.h"
#include "images/Cp1250.h"

#include <gtest/gtest.h>

using namespace vr8;

TEST(Accessors, ByteToHexAlwaysHasAnEvenNumberOfDigits) {
  // Values above 0xFF take four digits, so the output is padded with a leading zero to an even
  // length (0x123 gives "0123").
  const std::pair<quint32, const char *> cases[] = {
      {0, "00"}, {5, "05"}, {0x0A, "0A"}, {0xFF, "FF"}, {0x123, "0123"}, {0x1234, "1234"}};
  for (auto [value, text] : cases) EXPECT_EQ(ByteToHex(value), text) << value;
}

TEST(Accessors, HexToIntDropsNonDigitsAndRefusesMoreThanSevenDigits) {
  // Characters that are not hex digits are dropped first ("G5" reads as 5). More than seven
  // remaining digits gives 0, as both the eight- and nine-digit cases show.
  const std::pair<const char *, quint32> cases[] = {
      {"12:34", 0x1234}, {"59", 0x59},         {"", 0},       {"zz", 0}, {"1f", 0x1F},
      {"G5", 0x05},      {"1234567", 0x1234567}, {"123456789", 0}, {"12345678", 0}};
  for (auto [text, value] : cases) EXPECT_EQ(HexToInt(text), value) << text;
}

TEST(Accessors, DecToIntReadsTheLeadingNumber) {
  // Leading spaces and a plus sign are accepted; a minus sign gives 0. A "$" or "0x" prefix reads
  // hex. Values past 32 bits saturate at 0xFFFFFFFF instead of wrapping.
  const std::pair<const char *, quint32> cases[] = {
      {"42", 42},      {"  7", 7},     {"12ab", 12},         {"abc", 0},  {"", 0},
      {"-5", 0},       {"+9", 9},      {"$1F", 0x1F},        {"0x10", 16}, {"4294967295", 0xFFFFFFFF},
      {"4294967296", 0xFFFFFFFF},      {"99999999999", 0xFFFFFFFF}, {"-0", 0}};
  for (auto [text, value] : cases) EXPECT_EQ(DecToInt(text), value) << text;
}

TEST(Accessors, BitMaskCoversAllThirtyTwoBits) {
  EXPECT_EQ(BitMask(0), 1u);
  EXPECT_EQ(BitMask(7), 0x80u);
  EXPECT_EQ(BitMask(31), 0x80000000u);
}

TEST(Accessors, StoreNameCutsPadsAndKeepsBytesUnderControlCharacters) {
  Image image{};
  image.fill(0x55);
  // Slot n starts at base + (n − 1) × 16, so slot 3 is at 0x160 + 32. The 22-character name is cut
  // to its first 16 characters.
  StoreName(image, 0x160, 3, "Wejście drzwi frontowe");  // 22 characters
  EXPECT_EQ(LoadName(image, 0x160, 3), QString("Wejście drzwi fr"));
  EXPECT_EQ(image[0x160 + 32 + 3], 0x9C);  // "ś" in Windows-1250
  EXPECT_EQ(image[0x160 + 32 + 16], 0x55);  // nothing past the 16th

  StoreName(image, 0x160, 1, "Okn");
  // A shorter name is padded with spaces to the full 16 bytes.
  EXPECT_EQ(LoadName(image, 0x160, 1), QString("Okn             "));

  // The control character still uses up its position, 0x171, but writes nothing there.
  StoreName(image, 0x160, 2, QString("A") + QChar(7) + "C");
  EXPECT_EQ(image[0x170], 'A');
  EXPECT_EQ(image[0x171], 0x55);  // the control character left the old byte
  EXPECT_EQ(image[0x172], 'C');
}

TEST(Accessors, NamesDropWhatWindows1250CannotHold) {
  Image image{};
  // The check mark has no Windows-1250 byte and is dropped without taking a position, so "Ż" moves
  // up next to "€" and the padding fills the rest.
  StoreName(image, 0x100, 1, QString::fromUtf8("Ab€✓Ż"));
  EXPECT_EQ(LoadName(image, 0x100, 1), QString::fromUtf8("Ab€Ż            "));
}

TEST(Accessors, LoadNameLeavesOutControlBytes) {
  Image image{};
  image[0x100] = 'X';
  image[0x101] = 0x0D;
  image[0x102] = 'Y';
  for (int i = 3; i < 16; ++i) image[0x100 + i] = ' ';
  // The 0x0D byte is skipped, so 15 bytes give "XY" and 13 spaces.
  EXPECT_EQ(LoadName(image, 0x100, 1), QString("XY") + QString(13, ' '));
}

TEST(Accessors, RangeAndImageDifferences) {
  Image image{}, baseline{};
  EXPECT_FALSE(ImagesDiffer(image, baseline, kImageSize));
  image[0x2FF] = 1;
  // ImagesDiffer looks only at the first n bytes, so byte 0x2FF counts at n = 0x300 but not at
  // 0x2FF.
  EXPECT_TRUE(ImagesDiffer(image, baseline, 0x300));
  EXPECT_FALSE(ImagesDiffer(image, baseline, 0x2FF));
  EXPECT_FALSE(ImagesDiffer(image, baseline, 0));
  EXPECT_TRUE(RangeDiffers(image, baseline, 0x2F0, 16));
  EXPECT_FALSE(RangeDiffers(image, baseline, 0x2F0, 15));
  // A field at kAbsentField never differs.
  EXPECT_FALSE(RangeDiffers(image, baseline, kAbsentField, 16));
  image[kImageSize - 1] = 1;
  EXPECT_TRUE(RangeDiffers(image, baseline, kImageSize - 4, 100));  // clipped at the end
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  // All 256 byte values must come back unchanged after going to text and back.
  EXPECT_EQ(StringToCp1250(Cp1250ToString(all)), all);
  EXPECT_EQ(Cp1250ToString("\xA3\xF3\xB3\xE6"), QString::fromUtf8("Łółć"));
}
