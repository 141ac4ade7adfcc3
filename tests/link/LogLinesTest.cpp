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

// Hex dumps are kept as bytes: every line reads back exactly as it was added.
TEST(LogLines, ReadBackEveryLineAsAdded) {
  const QString lines[] = {
      QStringLiteral("12:00:01 VrRx: 01 FF 7E 00 10 20 30 40 50 "),  // packed
      QStringLiteral("01 02 03 04 05 06 07 08 "),                    // a dump alone
      QStringLiteral("12:00:01 VrRx: 01 FF 7E "),                    // too short to pack
      QStringLiteral("RX: 01 FF 7E 00 10 20 30 40 5"),               // not a whole dump
      QStringLiteral("ab 01 02 03 04 05 06 07 08 09 0a "),           // lower case: text
      QStringLiteral("Zażółć 01 02 03 04 05 06 07 08 "),
      QString(),
      QStringLiteral("CRC OK:1A"),
  };
  LogLines log;
  for (const QString &line : lines) log.add(line);
  ASSERT_EQ(log.count(), int(std::size(lines)));
  for (int i = 0; i < log.count(); ++i) EXPECT_EQ(log.line(i), lines[i]) << i;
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
