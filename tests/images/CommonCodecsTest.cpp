/*
 * Checks the bit, bit-field and byte codecs through ShowField, StoreField and FieldDiffers. A
 * helper builds a Field at any offset and bit range. An empty string from StoreField means the
 * value was accepted; anything else is a refusal that must leave the byte unchanged.
 */
#include "images/CommonCodecs.h"

#include <gtest/gtest.h>

using namespace vr8;

namespace {
Field field(const FieldCodec &codec, int offset, int lo, int hi, int min = 0, int max = 0) {
  Field f;
  f.key = "test.field";
  f.offset = offset;
  f.codec = &codec;
  f.bitLo = lo;
  f.bitHi = hi;
  f.min = min;
  f.max = max;
  return f;
}
}  // namespace

TEST(CommonCodecs, BitChangesOnlyItsBitAndComparesOnlyItsBit) {
  DeviceModel m;
  m.PanelImage[0x0B] = m.PanelBaseline[0x0B] = 0xF0;
  // Bit 2 of 0xF0 is clear, so it shows "0", and storing "1" gives 0xF4.
  const Field groundStart = field(kBitCodec, 0x0B, 2, 2);
  EXPECT_EQ(ShowField(m, groundStart), "0");
  ASSERT_EQ(StoreField(m, groundStart, "1"), "");
  EXPECT_EQ(m.PanelImage[0x0B], 0xF4);
  EXPECT_TRUE(FieldDiffers(m, groundStart));
  m.PanelImage[0x0B] ^= 0x01;  // another bit of the byte
  ASSERT_EQ(StoreField(m, groundStart, "0"), "");
  EXPECT_FALSE(FieldDiffers(m, groundStart));  // colour follows the value, not the history
  // Only "0" and "1" are accepted for a single bit.
  EXPECT_NE(StoreField(m, groundStart, "2"), "");
  EXPECT_NE(StoreField(m, groundStart, "yes"), "");
}

TEST(CommonCodecs, BitsReplaceTheFieldAndKeepTheOtherBits) {
  DeviceModel m;
  m.PanelImage[0x09] = 0xE7;
  // Bits 3..4 of 0xE7 (11100111) are both clear, so it shows "0". Storing 3 sets both bits (0xFF),
  // and storing 1 leaves only bit 3 (0xEF).
  const Field backlight = field(kBitsCodec, 0x09, 3, 4, 0, 3);
  EXPECT_EQ(ShowField(m, backlight), "0");
  ASSERT_EQ(StoreField(m, backlight, "3"), "");
  EXPECT_EQ(m.PanelImage[0x09], 0xFF);
  ASSERT_EQ(StoreField(m, backlight, "1"), "");
  EXPECT_EQ(m.PanelImage[0x09], 0xEF);
  EXPECT_NE(StoreField(m, backlight, "4"), "");
  EXPECT_EQ(m.PanelImage[0x09], 0xEF);
}

TEST(CommonCodecs, ByteRefusesWhatTheControlCannotHold) {
  DeviceModel m;
  const Field delay = field(kByteCodec, 0x0D, 0, 7, 0, 99);
  // Surrounding spaces are trimmed before the range check against 0..99.
  ASSERT_EQ(StoreField(m, delay, " 42 "), "");
  EXPECT_EQ(m.PanelImage[0x0D], 42);
  // Out of range, negative, empty and trailing garbage are each refused, and the stored 42
  // survives every one.
  for (const char *bad : {"100", "-1", "", "4x"}) {
    EXPECT_NE(StoreField(m, delay, bad), "") << bad;
    EXPECT_EQ(m.PanelImage[0x0D], 42) << bad;
  }
}
