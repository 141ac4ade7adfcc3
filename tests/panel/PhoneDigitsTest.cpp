/*
 * Tests how a phone number is packed into nibbles at a given address of an Image and read back.
 * `EncodePhone` writes it, `DecodePhone` reads it, and `PhoneNibbleCount` and `IsPhoneCharacter`
 * say how many nibbles a number needs and which characters survive. The expected hex shows the
 * scheme: digits and B–F as themselves, `*` `#` `a`–`d` as A0–A5, and A as fill.
 */
#include "panel/PhoneDigits.h"

#include <gtest/gtest.h>

using namespace vr8;

namespace {

// An address away from zero, so the byte just before the field can be checked as well as the one
// after it.
constexpr int kAt = 0x030;

QByteArray bytesAt(const Image &image, int address) {
  // Each expected string below has 16 hex digits, i.e. one byte per two nibbles of the field.
  return QByteArray(reinterpret_cast<const char *>(image.data() + address), kPhoneDigitsSize);
}

QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

struct EncodeCase {
  const char *number;
  const char *bytes;
  const char *decoded;  // what reads back
};

}  // namespace

TEST(PhoneDigits, EncodesEscapesAndFillAndDecodesBack) {
  // Worked case: `*12#` becomes A0 1 2 A1, which is six nibbles, then A fill to sixteen. A `#`
  // after sixteen digits has no room for its two nibbles and is dropped, so it does not read back.
  const EncodeCase cases[] = {
      {"0221234567", "0221234567AAAAAA", "0221234567"},
      {"*12#", "A012A1AAAAAAAAAA", "*12#"},
      {"abcd", "A2A3A4A5AAAAAAAA", "abcd"},
      {"BCDEF", "BCDEFAAAAAAAAAAA", "BCDEF"},
      {"1234567890123456", "1234567890123456", "1234567890123456"},  // all 16 nibbles
      {"123456789012*", "123456789012A0AA", "123456789012*"},        // 14 nibbles
      {"1234567890123456#", "1234567890123456", "1234567890123456"}, // the # is lost
      {"12A3-4 5", "12345AAAAAAAAAAA", "12345"},                     // A and others dropped
      {"", "AAAAAAAAAAAAAAAA", ""},
  };
  for (const auto &c : cases) {
    Image image{};
    // The 0x55 fill lets the checks on the neighbouring bytes catch a write that spills outside
    // the field.
    image.fill(0x55);
    EncodePhone(image, QString::fromUtf8(c.number), kAt);
    EXPECT_EQ(bytesAt(image, kAt).toHex().toUpper(), QByteArray(c.bytes)) << c.number;
    EXPECT_EQ(image[kAt - 1], 0x55) << c.number;
    EXPECT_EQ(image[kAt + kPhoneDigitsSize], 0x55) << c.number;
    EXPECT_EQ(DecodePhone(image, kAt), QString::fromUtf8(c.decoded)) << c.number;
  }
}

// A, then 6 to F, ends decoding. After AA the second A opens the escape, so 12 A A0 34 reads
// `12*34`. Bare F nibbles decode as `F`.
TEST(PhoneDigits, DecodingStopsAtAnEscapeThatNamesNoCharacter) {
  struct Case {
    const char *bytes;
    const char *decoded;
  } cases[] = {
      {"12A634AAAAAAAAAA", "12"},     // A6 ends the number
      {"12AF34AAAAAAAAAA", "12"},     // so does AF
      {"12AA034AAAAAAAAA", "12*34"},  // an escape after an escape is itself the escape
      {"123456789012345A", "123456789012345"},  // escape in the last nibble
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF"},
  };
  for (const auto &c : cases) {
    Image image{};
    const QByteArray b = hex(c.bytes);
    std::copy(b.begin(), b.end(), image.begin() + kAt);
    EXPECT_EQ(DecodePhone(image, kAt), QString::fromLatin1(c.decoded)) << c.bytes;
  }
}

TEST(PhoneDigits, CountsTheNibblesANumberNeeds) {
  EXPECT_EQ(PhoneNibbleCount("0221234567"), 10);
  EXPECT_EQ(PhoneNibbleCount("*12#"), 6);
  // In `1A-` only the `1` counts: the A and the hyphen are dropped, as in the encode cases.
  EXPECT_EQ(PhoneNibbleCount("1A-"), 1);
  EXPECT_TRUE(IsPhoneCharacter(u'd'));
  EXPECT_TRUE(IsPhoneCharacter(u'B'));
  // Lower-case `e` and `f`, upper-case A, plus, minus and space are all refused.
  for (QChar ch : QStringLiteral("Aef+- ")) EXPECT_FALSE(IsPhoneCharacter(ch)) << int(ch.unicode());
}
