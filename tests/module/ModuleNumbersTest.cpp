/*
 * Checks the byte-level helpers behind the module fields. Firmware version text is compared as a
 * number to decide between the advanced ports and the update page. Ports are stored big-endian and
 * are copied into the advanced port while that port is hidden. The other helpers cover digit
 * cells, counts capped at 255, three-digit event codes, and the qualifier byte of each SMS event
 * record. Each case writes into a fresh Image and compares it with BytesAt.
 */
#include "module/ModuleMap.h"
#include "module/ModuleValues.h"
#include "tests/module/ModuleTestBytes.h"

#include <gtest/gtest.h>

using namespace vr8;
using vr8::test::BytesAt;

TEST(ModuleValues, FirmwareVersionsAreComparedAsNumbers) {
  const std::pair<const char *, bool> below200[] = {
      {"", false},     {"1.05", true},   {"1.20", true}, {"2.00", false}, {"2.10", false},
      {"10.00", false}, {"1.9", true},   {"3", false},   {"0.99", true},  {"?", false}};
  for (auto [version, below] : below200) {
    EXPECT_EQ(IsFirmwareBelow200(version), below) << version;
    // All three calls follow the one comparison: advanced ports are shown and the update page is
    // disabled on exactly the same versions.
    EXPECT_EQ(AdvancedPortsShown(version), below) << version;
    EXPECT_EQ(UpdatePageEnabled(version), !below) << version;
  }
}

TEST(ModuleValues, PortsAreBigEndian) {
  Image image{};
  // 0x1388 is 5000, stored high byte first.
  StorePort(image, kModuleUpdatePort, 0x1388);
  EXPECT_EQ(BytesAt(image, kModuleUpdatePort, 2), (std::vector<int>{0x13, 0x88}));
  EXPECT_EQ(LoadPort(image, kModuleUpdatePort), 5000);
  StorePort(image, kModuleUpdatePort, 65535);
  EXPECT_EQ(LoadPort(image, kModuleUpdatePort), 65535);
}

TEST(ModuleValues, StationPortGoesToTheAdvancedFieldOnlyWhileThatIsHidden) {
  Image image{};
  StoreStationPort(image, kModuleStationPort2, kModuleAdvancedPort2, 2000, false);
  EXPECT_EQ(BytesAt(image, kModuleStationPort2, 2), (std::vector<int>{0x07, 0xD0}));
  EXPECT_EQ(BytesAt(image, kModuleAdvancedPort2, 2), (std::vector<int>{0x07, 0xD0}));
  EXPECT_EQ(LoadPort(image, kModuleStationPort1), 0);
  EXPECT_EQ(LoadPort(image, kModuleAdvancedPort1), 0);

  // The last argument tells whether the advanced port is shown; when it is, the advanced port
  // keeps its own value.
  StoreStationPort(image, kModuleStationPort1, kModuleAdvancedPort1, 5000, true);
  EXPECT_EQ(LoadPort(image, kModuleStationPort1), 5000);
  EXPECT_EQ(LoadPort(image, kModuleAdvancedPort1), 0);
}

TEST(ModuleValues, HexCellsReadUpToTheFirstEmptyCell) {
  const std::pair<std::vector<int>, QString> cases[] = {
      {{1, 0xA, 3, 0xF}, "1A3F"}, {{0xFF, 1, 2, 3}, ""}, {{0, 0, 1, 2}, "0012"},
      {{5, 16, 1, 1}, "5"},
  };
  for (const auto &[cells, digits] : cases) {
    Image image{};
    for (int i = 0; i < 4; ++i) image[kModuleObjectId1 + i] = quint8(cells[i]);
    EXPECT_EQ(LoadHexCells(image, kModuleObjectId1, 4), digits);
  }
}

TEST(ModuleValues, ObjectIdIsPaddedOnTheLeftWithZeros) {
  const std::pair<const char *, std::vector<int>> cases[] = {
      {"12", {0, 0, 1, 2}}, {"ABCD", {10, 11, 12, 13}}, {"", {0, 0, 0, 0}},
      {"a1", {0, 0, 10, 1}}, {"12345", {1, 2, 3, 4}},   {"1 2", {0, 1, 0, 2}}};
  for (const auto &[text, cells] : cases) {
    Image image;
    image.fill(0x55);
    StoreObjectId(image, kModuleObjectId2, text);
    EXPECT_EQ(BytesAt(image, kModuleObjectId2, 4), cells) << text;
    // The byte after the four cells keeps its 0x55 fill.
    EXPECT_EQ(image[kModuleObjectId2 + 4], 0x55);
  }
}

TEST(ModuleValues, CountsAboveTwoHundredFiftyFiveAreStoredAs255) {
  const std::pair<int, int> cases[] = {{0, 0}, {24, 24}, {255, 255}, {256, 255}, {300, 255}, {999, 255}};
  for (auto [typed, stored] : cases) {
    Image image{};
    StoreCount(image, kModuleRestartHours, typed);
    EXPECT_EQ(image[kModuleRestartHours], stored) << typed;
  }
}

TEST(ModuleValues, EventCodesNeedThreeDigitsOrClearTheEvent) {
  const std::pair<const char *, std::vector<int>> cases[] = {
      {"130", {1, 3, 0}},      {"1A", {0xFF, 0xFF, 0xFF}}, {"", {0xFF, 0xFF, 0xFF}},
      {"E3A", {14, 3, 10}},    {"4015", {4, 0, 1}},
  };
  for (const auto &[text, code] : cases) {
    Image image{};
    StoreEventCode(image, 12, text);
    const int record = SmsEventRecord(12);
    // Each event takes four bytes from kModuleSmsEvents: event 12 starts 44 bytes in, with the
    // qualifier first and then three code cells.
    EXPECT_EQ(record, kModuleSmsEvents + 11 * 4);
    // A code shorter than three characters, or an empty one, clears all three cells to 0xFF; a
    // longer code keeps only its first three characters, as in "4015".
    EXPECT_EQ(BytesAt(image, record + 1, 3), code) << text;
    EXPECT_EQ(image[record], 0) << "the qualifier stays";
    EXPECT_EQ(image[record + 4], 0) << "the next record stays";
  }
  Image image{};
  StoreEventCode(image, 1, "E3A");
  EXPECT_EQ(LoadEventCode(image, 1), "E3A");
  StoreEventCode(image, 1, "1");
  // A one-character code clears the event, and it then shows as empty.
  EXPECT_EQ(LoadEventCode(image, 1), "");
}

TEST(ModuleValues, EventNumbersOutsideTheTableAreIgnored) {
  Image image;
  image.fill(0x07);
  const Image before = image;
  for (int k : {0, 33, -1}) {
    EXPECT_EQ(LoadEventCode(image, k), "??");
    StoreEventCode(image, k, "130");
  }
  EXPECT_EQ(image, before);
  // Event 32 still reads its three 0x07 cells as "777".
  EXPECT_EQ(LoadEventCode(image, 32), "777");
}

TEST(ModuleValues, QualifierIsEventOrRestoreAndDrawingRepairsOtherValues) {
  // Only 3 counts as a restore; drawing rewrites every other stored value to 1.
  const std::pair<int, int> drawn[] = {{0, 1}, {1, 1}, {2, 1}, {3, 3}, {0xFF, 1}};
  for (auto [stored, repaired] : drawn) {
    Image image{};
    image[SmsEventRecord(32)] = quint8(stored);
    EXPECT_EQ(IsRestoreEvent(image, 32), stored == 3);
    NormaliseQualifier(image, 32);
    EXPECT_EQ(image[SmsEventRecord(32)], repaired) << stored;
  }
  Image image{};
  StoreQualifier(image, 5, true);
  EXPECT_EQ(image[SmsEventRecord(5)], kQualifierRestore);
  StoreQualifier(image, 5, false);
  EXPECT_EQ(image[SmsEventRecord(5)], kQualifierEvent);
}
