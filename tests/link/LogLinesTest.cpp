#include "link/LogLines.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

TEST(LogLines, KeepsTheNewestLinesUpToItsLimit) {
  LogLines lines(3);
  EXPECT_FALSE(lines.add(QStringLiteral("a")));
  EXPECT_FALSE(lines.add(QStringLiteral("b\nc")));  // a text of two lines
  EXPECT_TRUE(lines.add(QStringLiteral("ą ż")));    // beyond the limit: "a" goes
  EXPECT_EQ(lines.count(), 3);
  EXPECT_EQ(lines.text(), QStringLiteral("b\nc\ną ż"));
  EXPECT_EQ(lines.text(1, 1), QStringLiteral("c"));
  EXPECT_EQ(lines.line(2), QStringLiteral("ą ż"));
  lines.clear();
  EXPECT_EQ(lines.count(), 0);
  EXPECT_EQ(lines.text(), QString());
}

TEST(LogLines, AWideLineBreaksAfterABlankOrAnywhereWithoutOne) {
  const struct {
    const char *line;
    int columns;
    QStringList pieces;
  } cases[] = {
      {"", 5, {""}},
      {"01 FF ", 6, {"01 FF "}},
      {"01 FF 02 ", 7, {"01 FF ", "02 "}},          // between two bytes
      {"12:00:01 RX: 01 FF", 12, {"12:00:01 RX: ", "01 FF"}},  // its blank may pass the edge
      {"ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},       // no blank: anywhere
      {"AB CDEFGHIJ", 4, {"AB ", "CDEF", "GHIJ"}},
      {"x", 0, {"x"}},
  };
  for (const auto &c : cases) {
    QStringList expected;
    for (const QString &piece : c.pieces) expected << piece;
    EXPECT_EQ(WrapLine(QString::fromUtf8(c.line), c.columns), expected) << c.line;
  }
}

}  // namespace
}  // namespace vr8
