#include "link/LinkLog.h"

#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

TEST(LinkDumps, HexDumpGivesTwoDigitsAndABlankPerByte) {
  EXPECT_EQ(HexDump(QByteArray::fromHex("01FF0a")), QStringLiteral("01 FF 0A "));
  EXPECT_EQ(HexDump(QByteArray()), QString());
}

TEST(LinkDumps, TextDumpGivesThreeColumnsPerByte) {
  struct Case {
    const char *hex;
    QString text;
  };
  const Case cases[] = {
      {"41", QStringLiteral(" A ")},
      {"20", QStringLiteral("   ")},
      {"1F", QStringLiteral("1F ")},
      {"7F", QStringLiteral(" \x7F ")},         // 127 counts as printable
      {"80", QStringLiteral("80 ")},            // the euro sign is not one of the letters
      {"B9", QStringLiteral(" ą ")},            // Polish letters show as letters
      {"A3", QStringLiteral(" Ł ")},
      {"F8", QStringLiteral(" ř ")},
      {"FF", QStringLiteral("FF ")},
  };
  for (const Case &c : cases) EXPECT_EQ(TextDump(QByteArray::fromHex(c.hex)), c.text) << c.hex;
}

TEST(LinkLog, EveryLineStartsWithTheLocalTime) {
  test::FakeClock clock;
  clock.moment = QDateTime(QDate(2025, 3, 7), QTime(9, 41, 27));
  LinkLog log(clock);
  QStringList lines;
  QObject::connect(&log, &LinkLog::lineAdded, [&](const QString &line) { lines << line; });
  log.add(QStringLiteral("CRC OK:0A"));
  ASSERT_EQ(lines.size(), 1);
  const QString time = LongTimeText(clock.moment);
  EXPECT_TRUE(time.contains(QStringLiteral("41"))) << time.toStdString();
  EXPECT_TRUE(time.contains(QStringLiteral("27"))) << time.toStdString();
  EXPECT_EQ(lines[0], time + QStringLiteral(" CRC OK:0A"));
}

}  // namespace
}  // namespace vr8
