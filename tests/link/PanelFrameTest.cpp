#include "link/PanelFrame.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }

TEST(PanelFrame, ReadRequestIsFramedAndSummed) {
  // 01 01 01, length 2, 'C', "DWNL-PC-", "R0", sum 0xFC as "FC", FF
  const QByteArray expected = Hex("01010102 43") + "DWNL-PC-" + "R0" + "FC" + Hex("FF");
  EXPECT_EQ(BuildPanelFrame(kPanelCommand, "R0"), expected);
  EXPECT_EQ(expected.size(), 18);
}

TEST(PanelFrame, BlockWriteHasLengthByteZeroAndIs272Bytes) {
  const QByteArray frame = BuildPanelFrame(kPanelWriteBlock, QByteArray(256, '\0'));
  ASSERT_EQ(frame.size(), 272);
  EXPECT_EQ(frame[3], '\0');
  EXPECT_EQ(quint8(frame[4]), 0x80);
  // Summed over 266 bytes from the length byte: 0x13 + 0x80 + the tag = 0xB5.
  EXPECT_EQ(frame.mid(269, 2), QByteArray("B5"));
  EXPECT_EQ(quint8(frame[271]), 0xFF);
}

TEST(PanelFrame, SumIsWrittenAsTwoUpperCaseDigits) {
  EXPECT_EQ(PanelSumDigits(0x0A), QByteArray("0A"));
  EXPECT_EQ(PanelSumDigits(0xFF), QByteArray("FF"));
}

TEST(PanelFrame, BlockReplyOf256BytesIs270BytesLong) {
  RxBuffer buffer;
  QByteArray reply = Hex("0101 00 02 0011223344556677") + QByteArray(256, 'x');
  reply += PanelSumDigits(PanelSum(QByteArrayView(reply).sliced(2)));
  buffer.append(reply.left(269));
  EXPECT_EQ(CompletePanelReplyLength(buffer), 0);
  buffer.append(reply.right(1));
  EXPECT_EQ(CompletePanelReplyLength(buffer), 270);
}

TEST(PanelFrame, AlignerSkipsWhatCannotBeginAReply) {
  struct Case {
    const char *held;
    const char *after;
  };
  const Case cases[] = {
      {"010101 18 23", "0101 18 23"},      // a third 01 in front: dropped
      {"AA BB 0101 02", "0101 02"},        // leading garbage
      {"0101 01 43 00", "0101 43 00"},     // length byte 01: taken for a third 01 in front
      {"AA BB CC 0101", "CC 0101"},        // the last three bytes may be a start
      {"AA 01", "AA 01"},                  // three bytes or fewer are left alone
      {"FF 0101 0101 05", "0101 05"},
  };
  for (const Case &c : cases) {
    RxBuffer buffer;
    buffer.append(Hex(c.held));
    AlignPanelRx(buffer);
    EXPECT_EQ(buffer.mid(0, buffer.count()).toHex(), Hex(c.after).toHex()) << c.held;
  }
}

TEST(PanelFrame, CommandTexts) {
  EXPECT_EQ(PanelReadCommand(5), QByteArray("R5"));
  // Year, month, day, hour, minute: "T6=" and 12 digits.
  EXPECT_EQ(PanelClockCommand(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9))),
            QByteArray("T6=202503071405"));
}

}  // namespace
}  // namespace vr8
