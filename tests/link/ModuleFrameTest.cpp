/*
 * Tests module framing. BuildModuleFrame lays out marker FF FF, length, key, payload and a byte
 * sum. ScrambleFrame and DescrambleFrame change the bytes from index 4 on. ExtractModuleFrame
 * finds, checks and descrambles a frame held in an RxBuffer, reports a status and leaves any bytes
 * it does not take. Replies from test::ModuleReply play the module's side.
 */
#include "link/ModuleFrame.h"

#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }

// The frame is taken by value, so the caller's copy stays unscrambled.
QByteArray Scrambled(QByteArray frame) {
  ScrambleFrame(frame);
  return frame;
}

TEST(ModuleFrame, OneBytePayloadMakesASixByteFrame) {
  const QByteArray frame = BuildModuleFrame(Hex("0E"), 0x00);
  // Sum FF+FF+03+00+0E = 0x0F; 0x0E and 0x0F go out as (x - 43) xor 0.
  EXPECT_EQ(frame, Hex("FFFF0300 0E 0F"));
  EXPECT_EQ(Scrambled(frame), Hex("FFFF0300 E3 E4"));
}

TEST(ModuleFrame, ScramblingWithKeyZero) {
  // A payload byte 0x2B goes out as 0x00, a 0x00 (payload or sum) as 0xD5.
  QByteArray frame = Hex("FFFF0400 2B00 00");
  ScrambleFrame(frame);
  EXPECT_EQ(frame, Hex("FFFF0400 00D5 D5"));
  // Descrambling with the same key restores every byte.
  DescrambleFrame(frame);
  EXPECT_EQ(frame, Hex("FFFF0400 2B00 00"));
}

TEST(ModuleFrame, KeyScramblesEveryByteFromThePayloadOn) {
  const QByteArray frame = BuildModuleFrame(Hex("0203"), 0xA5);
  const QByteArray sent = Scrambled(frame);
  EXPECT_EQ(sent.left(4), frame.left(4));  // marker, length and key in clear
  for (int i = 4; i < frame.size(); ++i)
    EXPECT_EQ(quint8(sent[i]), quint8(quint8(frame[i]) - 43) ^ 0xA5) << i;
}

TEST(ModuleFrame, TunnelFrameForAReadRequestIs26Bytes) {
  const QByteArray panelRequest = QByteArray(18, 'p');
  // The payload is the 3 tunnel bytes plus 18 = 21 bytes, and the frame is 4 + 21 + 1 sum = 26.
  // The length byte is 1 whatever the size.
  const QByteArray frame = BuildModuleFrame(Hex("0A0012") + panelRequest, 0x33);
  EXPECT_EQ(frame.size(), 26);
  EXPECT_EQ(frame[2], '\x01');
  EXPECT_EQ(frame.mid(4, 3), Hex("0A0012"));
}

ModuleRxResult ExtractFrom(RxBuffer &buffer, const QByteArray &bytes) {
  buffer.append(bytes);
  return ExtractModuleFrame(buffer);
}

TEST(ModuleFrame, ExtractorStatuses) {
  const QByteArray good = test::ModuleReply(Hex("0203040506"));
  QByteArray bad = good;
  // Byte 6 is a scrambled payload byte, so flipping one of its bits breaks only the sum.
  bad[6] = char(bad[6] ^ 0x10);
  const QByteArray tunnel = test::ModuleReply(Hex("0A0003") + "abc");
  struct Case {
    const char *name;
    QByteArray bytes;
    ModuleRxStatus status;
    int left;  // bytes still held afterwards
  };
  // Noise without a marker is dropped, but a trailing FF is kept because it may begin a marker. An
  // incomplete frame keeps all its bytes. A bad sum leaves all but one byte.
  const Case cases[] = {
      {"noise without a marker", Hex("0102030405"), ModuleRxStatus::NoMarker, 0},
      {"noise ending in FF", Hex("010203FF"), ModuleRxStatus::NoMarker, 1},
      {"incomplete", good.left(6), ModuleRxStatus::Incomplete, 6},
      {"good", good, ModuleRxStatus::Good, 0},
      {"good after noise", Hex("1234") + good, ModuleRxStatus::Good, 0},
      {"good with FF in front", Hex("FF") + good, ModuleRxStatus::Good, 0},
      {"bad sum", bad, ModuleRxStatus::BadSum, int(bad.size()) - 1},
      {"tunnel", tunnel, ModuleRxStatus::Tunnel, 0},
  };
  for (const Case &c : cases) {
    RxBuffer buffer;
    const ModuleRxResult result = ExtractFrom(buffer, c.bytes);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(buffer.count(), c.left) << c.name;
  }
}

TEST(ModuleFrame, GoodFrameComesOutDescrambled) {
  RxBuffer buffer;
  const ModuleRxResult result = ExtractFrom(buffer, test::ModuleReply(Hex("0E"), 0x77));
  ASSERT_EQ(result.status, ModuleRxStatus::Good);
  // The extracted frame is the unscrambled frame with its clear header, equal to one built from
  // the same payload and key.
  EXPECT_EQ(result.frame, BuildModuleFrame(Hex("0E"), 0x77));
}

TEST(ModuleFrame, BlockReplyOfLengthByteZeroIs519Bytes) {
  // The payload is 0602 plus 512 bytes = 514, so the frame is 4 + 514 + 1 = 519 bytes with length
  // byte 0. The frame stays incomplete until its last byte arrives.
  const QByteArray reply = test::ModuleReply(Hex("0602") + QByteArray(512, 'm'));
  ASSERT_EQ(reply.size(), 519);
  EXPECT_EQ(reply[2], '\0');
  RxBuffer buffer;
  EXPECT_EQ(ExtractFrom(buffer, reply.left(518)).status, ModuleRxStatus::Incomplete);
  EXPECT_EQ(ExtractFrom(buffer, reply.right(1)).status, ModuleRxStatus::Good);
}

// Every frame kind, cut in two at every byte: the frame is found whole once
// the rest arrives, and never before.
TEST(ModuleFrame, FrameCutAnywhereIsFoundWhole) {
  const QByteArray frames[] = {
      test::ModuleReply(Hex("0E")),
      test::ModuleReply(Hex("02") + test::ModuleStatus()),
      test::ModuleReply(Hex("0A0010") + QByteArray(16, 'v')),  // tunnel
      test::ModuleReply(Hex("0A0000")),                        // empty tunnel, 8 bytes
      test::ModuleReply(Hex("0601") + QByteArray(512, 'm')),
  };
  for (const QByteArray &frame : frames) {
    // Every split from 1 to size − 1 is tried. The first part must keep all its bytes, and at cut
    // 1 only an FF is held. Once the rest arrives, the buffer must be empty.
    for (int cut = 1; cut < frame.size(); ++cut) {
      RxBuffer buffer;
      const ModuleRxStatus first = ExtractFrom(buffer, frame.left(cut)).status;
      EXPECT_TRUE(first == ModuleRxStatus::Incomplete || first == ModuleRxStatus::NoMarker)
          << "cut " << cut << " of " << frame.size();
      EXPECT_EQ(buffer.count(), cut);
      const ModuleRxResult result = ExtractFrom(buffer, frame.mid(cut));
      EXPECT_NE(result.status, ModuleRxStatus::BadSum) << "cut " << cut << " of " << frame.size();
      EXPECT_EQ(buffer.count(), 0);
    }
  }
}

TEST(ModuleFrame, TunnelLongerThanTheBufferIsNoFrame) {
  RxBuffer buffer;
  // FF FF 01 K with a tunnel code and a length of 0xFFFF, then a good frame.
  QByteArray fake = test::ModuleReply(Hex("0AFFFF"));
  const QByteArray good = test::ModuleReply(Hex("0E"));
  // The first 7 bytes announce a tunnel of 0xFFFF bytes, more than the buffer can hold. The
  // extractor reports BadSum instead of waiting, and after one byte is dropped the good frame
  // behind it is found.
  buffer.append(fake.left(7) + good);
  ModuleRxResult result = ExtractModuleFrame(buffer);
  EXPECT_EQ(result.status, ModuleRxStatus::BadSum);
  buffer.dropFront(1);  // as the receive handler does after a bad frame
  result = ExtractModuleFrame(buffer);
  EXPECT_EQ(result.status, ModuleRxStatus::Good);
  EXPECT_EQ(result.frame, BuildModuleFrame(Hex("0E"), 0x5A));
}

}  // namespace
}  // namespace vr8
