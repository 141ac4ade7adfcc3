/*
 * Tests the table of supported contact-ID codes, the group each code falls into, and the printed
 * form of a code with its fields.
 */
#include "cid/CidCodes.h"

#include <gtest/gtest.h>

#include <set>

using namespace vr8;

TEST(CidCodes, ThirtySevenDistinctSupportedCodes) {
  const std::set<int> distinct(kSupportedCidCodes.begin(), kSupportedCidCodes.end());
  EXPECT_EQ(distinct.size(), 37u);
  for (int code : {130, 407, 602, 100, 570}) EXPECT_TRUE(IsSupportedCidCode(code)) << code;
  for (int code : {0, 131, 999, 403}) EXPECT_FALSE(IsSupportedCidCode(code)) << code;
}

// 50 and 655 both land in group 0, while 654 is still group 6.
TEST(CidCodes, GroupOfACodeIsTheFirstRangeHoldingIt) {
  const std::pair<int, int> cases[] = {{602, 6}, {50, 0},  {100, 1}, {199, 1}, {200, 2},
                                       {350, 3}, {401, 4}, {570, 5}, {654, 6}, {655, 0}};
  for (auto [code, group] : cases) EXPECT_EQ(CidGroupOfCode(code), group) << code;
  EXPECT_STREQ(kCidGroups[6].name, "Testy/pozostałe");
}

TEST(CidCodes, CodeTextMarksFieldsThatDoNotApply) {
  EXPECT_EQ(CidCodeText(1, 130, 1, 5), "1 130 01 005");
  EXPECT_EQ(CidCodeText(3, 50, 99, 999), "3 050 99 999");
  // kCidFieldUnused prints as x's filling the field's width.
  EXPECT_EQ(CidCodeText(1, 602, kCidFieldUnused, kCidFieldUnused), "1 602 xx xxx");
}
