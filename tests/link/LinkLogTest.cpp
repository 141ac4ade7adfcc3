/*
 * Tests the log's text output. HexDump and TextDump give three columns per byte, and LinkLog puts
 * the clock's local time in front of dump lines only, before emitting lineAdded.
 */
#include "link/LinkLog.h"

#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

TEST(LinkDumps, HexDumpGivesTwoDigitsAndABlankPerByte) {
  EXPECT_EQ(HexDump(QByteArray::fromHex("01FF0a")), QStringLiteral("01 FF 0A "));
  // Empty input gives an empty string, with no trailing blank.
  EXPECT_EQ(HexDump(QByteArray()), QString());
}

TEST(LinkDumps, TextDumpGivesThreeColumnsPerByte) {
  struct Case {
    const char *hex;
    QString text;
  };
  // A printable byte is shown between two blanks and any other byte as two hex digits and a blank.
  // Some high bytes count as letters, while 0x80 and 0xFF do not.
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

// Frame dumps carry the time; the verdicts and events after them do not.
TEST(LinkLog, FrameDumpsStartWithTheLocalTimeOtherLinesAreWrittenAsTheyAre) {
  test::FakeClock clock;
  clock.moment = QDateTime(QDate(2025, 3, 7), QTime(9, 41, 27));
  LinkLog log(clock);
  QStringList lines;
  QObject::connect(&log, &LinkLog::lineAdded, [&](const QString &line) { lines << line; });
  // The expected time comes from the same function and moment, so the test checks only that the
  // minutes and seconds appear, whatever the locale format.
  const QString time = LongTimeText(clock.moment);
  EXPECT_TRUE(time.contains(QStringLiteral("41"))) << time.toStdString();
  EXPECT_TRUE(time.contains(QStringLiteral("27"))) << time.toStdString();

  const QByteArray frame = QByteArray::fromHex("0101");
  // Even in Text mode 0x01 is not printable, so both dumps read "01 01 ".
  log.addDump(QStringLiteral("Rx: "), frame, LinkLog::Dump::Text);
  log.addDump(QStringLiteral("Q2Rx: "), frame);
  for (const char *text : {"CRC OK:0A", "BAD CRC:0B", "bad crc", "VR8+ retr. RX", "COM1 1",
                           "Need2rep: 7"})
    log.add(QString::fromLatin1(text));
  EXPECT_EQ(lines, (QStringList{time + QStringLiteral(" Rx: 01 01 "),
                                time + QStringLiteral(" Q2Rx: 01 01 "), "CRC OK:0A", "BAD CRC:0B",
                                "bad crc", "VR8+ retr. RX", "COM1 1", "Need2rep: 7"}));
}

}  // namespace
}  // namespace vr8
