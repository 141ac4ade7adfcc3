/*
 * Checks the text, phone and address codecs that module fields build on. Texts are zero-ended in
 * Windows-1250 and cut at the field width. The identifier and keys are padded with blanks, and a
 * PIN shorter than four characters is stored as no PIN. Phone numbers are packed into nibbles, and
 * an IPv4 address is stored low octet first, with StoreModuleAddress also setting the kind byte.
 * Each case starts from an image filled with a non-zero value, so writes past a field show up.
 */
#include "module/ModuleAddress.h"
#include "module/ModuleMap.h"
#include "module/ModulePhone.h"
#include "module/ModuleText.h"
#include "tests/module/ModuleTestBytes.h"

#include <gtest/gtest.h>

using namespace vr8;
using vr8::test::BytesAt;

namespace {
// An image whose bytes are not zero, so that a store which leaves a byte
// alone shows up.
Image filled(quint8 value) {
  Image image;
  image.fill(value);
  return image;
}
}  // namespace

TEST(ModuleText, ZeroEndedTextIsCutClearedAndStopsAtControlCharacters) {
  struct Case {
    QString text;
    std::vector<int> stored;  // 8 bytes
    QString readBack;
  };
  const Case cases[] = {
      {"abc", {'a', 'b', 'c', 0, 0, 0, 0, 0}, "abc"},
      {"ABCDEFGHIJKL", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
      {"ab\tcd", {'a', 'b', 0, 0, 0, 0, 0, 0}, "ab"},
      {"", {0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {"Łódź", {0xA3, 0xF3, 0x64, 0x9F, 0, 0, 0, 0}, "Łódź"},
      {"a€b→c", {'a', 0x80, 'b', 'c', 0, 0, 0, 0}, "a€bc"},  // "→" has no Windows-1250 byte
  };
  for (const Case &c : cases) {
    Image image = filled(0x55);
    StoreModuleText(image, kModuleUssdSms, kModuleShortTextWidth, c.text);
    EXPECT_EQ(BytesAt(image, kModuleUssdSms, 8), c.stored) << c.text.toStdString();
    EXPECT_EQ(image[kModuleUssdSms + 8], 0x55) << "the next field is left alone";
    EXPECT_EQ(LoadModuleText(image, kModuleUssdSms, kModuleShortTextWidth), c.readBack);
  }
}

TEST(ModuleText, LoadStopsAtTheFirstByteBelowBlankOrAtTheFieldEnd) {
  Image image = filled('x');
  EXPECT_EQ(LoadModuleText(image, kModuleGprsApn, 24), QString(24, u'x'));
  // 0x1F is the last byte below a blank, so it ends the text after "xxx".
  image[kModuleGprsApn + 3] = 0x1F;
  EXPECT_EQ(LoadModuleText(image, kModuleGprsApn, 24), "xxx");
}

TEST(ModuleText, IdentifierIsTrimmedAndPaddedOrZeroWhenEmpty) {
  const std::pair<QString, std::vector<int>> cases[] = {
      {"AB", {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"  AB ", {'A', 'B', ' ', ' ', ' ', ' ', ' ', ' '}},
      {"A B", {'A', ' ', 'B', ' ', ' ', ' ', ' ', ' '}},
      {"", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"    ", {0, 0, 0, 0, 0, 0, 0, 0}},
      {"ABCDEFGHIJ", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}},
  };
  for (const auto &[text, stored] : cases) {
    Image image = filled(0x55);
    StoreModuleIdentifier(image, text);
    EXPECT_EQ(BytesAt(image, kModuleId, kModuleIdWidth), stored) << text.toStdString();
    // Reading back gives the trimmed text cut to 8 characters.
    EXPECT_EQ(LoadPaddedText(image, kModuleId, kModuleIdWidth), text.trimmed().left(8));
  }
}

TEST(ModuleText, PinShorterThanFourCharactersMeansNoPin) {
  const std::pair<QString, std::vector<int>> cases[] = {
      {"12", {0, 0, 0, 0}},         {"", {0, 0, 0, 0}},
      {"1234", {'1', '2', '3', '4'}}, {" 0042 ", {'0', '0', '4', '2'}},
      {"12 ", {0, 0, 0, 0}},        {"123456", {'1', '2', '3', '4'}},
  };
  for (const auto &[text, stored] : cases) {
    Image image = filled(0x55);
    StoreModulePin(image, text);
    EXPECT_EQ(BytesAt(image, kModulePin, kModulePinWidth), stored) << text.toStdString();
  }
  Image image = filled(0x55);
  StoreModulePin(image, "12");
  EXPECT_EQ(LoadModulePin(image), "");
  image[kModulePin] = ' ';
  image[kModulePin + 1] = '7';
  // Reading trims blanks and stops at the zero bytes, so " 7" shows as "7".
  EXPECT_EQ(LoadModulePin(image), "7");  // " 7" and two 0 bytes, trimmed
}

TEST(ModuleText, StationKeyKeepsItsBlanksWhileTheGprsKeyIsTrimmed) {
  Image image = filled(0x55);
  // The station key is not trimmed: its leading blank is kept, and the 12 bytes are padded with
  // blanks.
  StoreStationKey(image, kModuleStationKey2, " ab");
  EXPECT_EQ(BytesAt(image, kModuleStationKey2, 12),
            (std::vector<int>{' ', 'a', 'b', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}));
  EXPECT_EQ(LoadStationKey(image, kModuleStationKey2), " ab         ");
  StoreStationKey(image, kModuleStationKey2, "0123456789ABCDEF");
  // Sixteen characters are cut to the first 12.
  EXPECT_EQ(LoadStationKey(image, kModuleStationKey2), "0123456789AB");

  // The GPRS key is trimmed before it is padded to 8 bytes, and it is shown trimmed.
  StoreGprsKey(image, kModuleGprsKey1, " k1 ");
  EXPECT_EQ(BytesAt(image, kModuleGprsKey1, 8),
            (std::vector<int>{'k', '1', ' ', ' ', ' ', ' ', ' ', ' '}));
  EXPECT_EQ(LoadGprsKey(image, kModuleGprsKey1), "k1");
}

TEST(ModulePhone, EncodesSignsAsNibblesDropsOtherCharactersAndFillsWithF) {
  struct Case {
    QString text;
    std::vector<int> stored;
    QString readBack;
  };
  const Case cases[] = {
      {"+48 600*1#", {0xC4, 0x86, 0x00, 0xB1, 0xAF, 0xFF, 0xFF, 0xFF}, "+48600*1#"},
      {"", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
      {"12-34 (x)", {0x12, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "1234"},
      {"1234567890123456",
       {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56},
       "1234567890123456"},
      {"12345678901234567#", {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56}, "1234567890123456"},
      {"0", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "0"},
  };
  for (const Case &c : cases) {
    Image image = filled(0x55);
    EncodeModulePhone(image, kModuleSmsCentre, c.text);
    EXPECT_EQ(BytesAt(image, kModuleSmsCentre, 8), c.stored) << c.text.toStdString();
    EXPECT_EQ(image[kModuleSmsCentre + 8], 0x55);
    EXPECT_EQ(DecodeModulePhone(image, kModuleSmsCentre), c.readBack);
  }
}

TEST(ModulePhone, NibblesDEAndFAllEndTheNumber) {
  const std::pair<std::vector<int>, QString> cases[] = {
      {{0xD1, 0x23}, ""},   {{0xE1, 0x23}, ""},   {{0xF1, 0x23}, ""},
      {{0x12, 0xD3}, "12"}, {{0x12, 0x3E}, "123"}, {{0xAB, 0xCF}, "#*+"},
  };
  for (const auto &[bytes, number] : cases) {
    Image image = filled(0x11);  // digits after the end must not be read
    image[kModulePhoneWidth - 1] = 0xFF;
    for (size_t i = 0; i < bytes.size(); ++i) image[i] = quint8(bytes[i]);
    EXPECT_EQ(DecodeModulePhone(image, 0), number) << bytes[0];
  }
}

TEST(ModuleAddress, IpIsStoredLowOctetFirstAndShownInTheMask) {
  Image image = filled(0x55);
  StoreIp(image, kModuleDnsServer, TextToIp("192.168.1.10"));
  EXPECT_EQ(BytesAt(image, kModuleDnsServer, 4), (std::vector<int>{10, 1, 168, 192}));
  // Each octet is shown right-aligned in three places, and TextToIp reads that padded text back to
  // the same value.
  EXPECT_EQ(IpToText(image, kModuleDnsServer), "192.168.  1. 10");
  EXPECT_EQ(TextToIp(IpToText(image, kModuleDnsServer)), 0xC0A8010Au);
}

TEST(ModuleAddress, TextToIpKeepsDigitsAndDotsAndCapsOctets) {
  const std::pair<const char *, quint32> cases[] = {
      {"10.0.0.1", 0x0A000001},      {" 10 . 0 . 0 . 1 ", 0x0A000001}, {"1.2.3", 0},
      {"1.2.3.4.5", 0},              {"300.1.99999999999.1", 0xFF01FF01},
      {"a1.b2.c3.d4", 0x01020304},   {"...", 0},                       {"", 0}};
  for (auto [text, value] : cases) EXPECT_EQ(TextToIp(text), value) << text;
}

TEST(ModuleAddress, IsIpAddressAcceptsOnlyFourDottedOctets) {
  const std::pair<const char *, bool> cases[] = {
      {" 010.000.000.001 ", true}, {"255.255.255.255", true}, {" 1 . 2 . 3 . 4 ", true},
      {"", false},                 {"   ", false},             {"1.2.3", false},
      {"256.1.1.1", false},        {"1.2.3.4x", false},       {"host.example.pl", false},
      {"1..2.3", false},           {"1.2.3.", false},         {"99999999999.1.1.1", false},
      // Extra dots or digits split by a blank are not an address: reading
      // them as 1.2.3.4 would silently drop what was typed.
      {"1.2.3.4.5", false},        {"1 2.3.4.5", false},      {"1.2.3.4 5", false},
  };
  for (auto [text, ip] : cases) EXPECT_EQ(IsIpAddress(text), ip) << text;
}

TEST(ModuleAddress, NormaliseIpDropsLeadingZerosAndBlanks) {
  EXPECT_EQ(NormaliseIp("010.001.002.003"), "10.1.2.3");
  EXPECT_EQ(NormaliseIp(" 0 .00.000.255"), "0.0.0.255");
}

TEST(ModuleAddress, StoringAnAddressSetsItsKindAndNormalisesIpText) {
  struct Case {
    QString typed;
    QString stored;
    quint8 kind;
  };
  const Case cases[] = {
      {" 010.000.000.001 ", "10.0.0.1", kAddressIsIp},
      {"192.168.001.020", "192.168.1.20", kAddressIsIp},
      {"  stacja.example.pl ", "stacja.example.pl", kAddressIsName},
      {"", "", kAddressIsName},
      {"1.2.3.4.5", "1.2.3.4.5", kAddressIsName},
      {"a-very-long-host-name.example.com", "a-very-long-host-name.ex", kAddressIsName},
  };
  for (const Case &c : cases) {
    Image image = filled(0x55);
    // The return value is true only when the text counts as an IP; the kind byte is set to match,
    // and the other station's kind byte is left alone.
    const bool ip = StoreModuleAddress(image, kModuleStationAddress2, kModuleAddressKind2, c.typed);
    EXPECT_EQ(ip, c.kind == kAddressIsIp) << c.typed.toStdString();
    EXPECT_EQ(image[kModuleAddressKind2], c.kind) << c.typed.toStdString();
    EXPECT_EQ(image[kModuleAddressKind1], 0x55);
    EXPECT_EQ(LoadModuleText(image, kModuleStationAddress2, 24), c.stored);
    // Text shorter than 24 bytes ends in a 0 byte; a name that fills the field has no terminator,
    // and its last byte is its last character.
    EXPECT_EQ(image[kModuleStationAddress2 + 23], c.stored.size() < 24 ? 0 : c.stored.back().unicode());
  }
}
