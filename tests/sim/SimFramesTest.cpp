/*
 * Checks the frames the simulators build and the readers they use against the PC-side codecs in
 * PcSide.h. `PanelRequestReader` and `ModuleRequestReader` take bytes with `append` and hand out
 * whole requests through `next`, reporting bad sums through an optional complaint. `PanelReply`,
 * `ModuleFrame` and `TunnelFrame` build replies that the PC helpers must accept. Stream tests
 * split the bytes at every position to show that reassembly does not depend on how they arrive.
 */
#include "sim/SimFrames.h"

#include "tests/sim/PcSide.h"

#include <gtest/gtest.h>

namespace vr8::sim {
namespace {

// 256 bytes of (i*31 + seed) mod 256.
QByteArray Block(int seed) {
  QByteArray block;
  for (int i = 0; i < 256; ++i) block.append(char(i * 31 + seed));
  return block;
}

// Feeds the bytes in two pieces cut at `cut` and collects the requests.
std::vector<PanelRequest> ReadCutAt(const QByteArray &bytes, int cut) {
  // A fresh reader per call keeps state from leaking between cut positions; `next` is drained
  // after each piece.
  PanelRequestReader reader;
  std::vector<PanelRequest> requests;
  for (const QByteArray &piece : {bytes.left(cut), bytes.mid(cut)}) {
    reader.append(piece);
    while (auto request = reader.next()) requests.push_back(*request);
  }
  return requests;
}

// The asserts pin the write frame at 272 bytes with a zero at offset 3, so every cut exercises a
// frame holding that zero.
TEST(SimPanelRequestReaderTest, FindsARequestCutAnywhereAfterNoise) {
  // Noise that looks like the start of a frame, then a read and a 256-byte write.
  const QByteArray noise("\x01\xFF\x01\x01\x05", 5);
  const QByteArray read = test::PanelRequest(0x43, "R0");
  const QByteArray write = test::PanelRequest(0x81, Block(1));
  ASSERT_EQ(write.size(), 272);
  ASSERT_EQ(quint8(write[3]), 0);
  const QByteArray stream = noise + read + write;
  // Cuts run from 0 to the full size inclusive, so an empty first piece and an empty second piece
  // are both tried.
  for (int cut = 0; cut <= stream.size(); ++cut) {
    const auto requests = ReadCutAt(stream, cut);
    ASSERT_EQ(requests.size(), 2u) << "cut at " << cut;
    EXPECT_EQ(requests[0].code, 0x43);
    EXPECT_EQ(requests[0].data, "R0");
    EXPECT_EQ(requests[1].code, 0x81);
    EXPECT_EQ(requests[1].data, Block(1));
  }
}

// Toggling the second-to-last character between `0` and `1` breaks the sum. The reader must
// complain, still return the next good request, and then have nothing left.
TEST(SimPanelRequestReaderTest, ARequestWithABadChecksumIsSkipped) {
  QByteArray bad = test::PanelRequest(0x43, "R1");
  bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
  PanelRequestReader reader;
  reader.append(bad + test::PanelRequest(0x43, "R2"));
  QString complaint;
  auto request = reader.next(&complaint);
  EXPECT_FALSE(complaint.isEmpty());
  ASSERT_TRUE(request);
  EXPECT_EQ(request->data, "R2");
  EXPECT_FALSE(reader.next());
}

// Each frame is its data plus 14 bytes: 256+14 = 270, 2+14 = 16, 24+14 = 38. The stray bytes test
// realignment.
TEST(SimPanelReplyTest, RepliesPassThePcsChecks) {
  const QByteArray serial("\x00\x01\x02\x03\x04\x05\x06\x07", 8);
  const struct {
    quint8 code;
    QByteArray data;
    int frameLength;
  } cases[] = {{3, Block(7), 270}, {0x82, "W+", 16}, {0x43, "T+", 16}, {0x23, QByteArray(24, 'x'), 38}};
  for (const auto &c : cases) {
    const QByteArray reply = PanelReply(c.code, serial, c.data);
    EXPECT_EQ(reply.size(), c.frameLength);
    RxBuffer buffer;
    buffer.append(QByteArray("\x01\xFF", 2) + reply);  // a stray byte before it
    const auto found = test::TakePanelReply(buffer);
    ASSERT_TRUE(found) << int(c.code);
    EXPECT_TRUE(found->sumGood);
    EXPECT_EQ(found->code(), c.code);
    EXPECT_EQ(found->data(), c.data);
    EXPECT_EQ(found->frame.mid(kPanelReplySerialAt, 8), serial);
  }
}

TEST(SimModuleFrameTest, KnownFramesOnTheWire) {
  // One payload byte: six bytes, marker, length and key in clear.
  EXPECT_EQ(ModuleFrame(QByteArray("\x0E", 1), 0x00), QByteArray("\xFF\xFF\x03\x00\xE3\xE4", 6));
  // With key 0, 0x2B travels as 0x00.
  EXPECT_EQ(quint8(ModuleFrame(QByteArray("\x2B", 1), 0x00)[4]), 0x00);
  // A tunnel frame: length byte 1, its own length inside.
  const QByteArray tunnel = TunnelFrame(test::PanelRequest(0x43, "R0"), 0x5A);
  // The length byte at offset 2 is 1 for a tunnel frame, whatever its real length.
  EXPECT_EQ(tunnel.size(), 26);
  EXPECT_EQ(quint8(tunnel[2]), 1);
}

// Every key from 0 to 255 is tried with payloads of 1, 2, 514 and 54 bytes. Each must decode as
// Good with the payload at offset 4 and leave the buffer empty.
TEST(SimModuleFrameTest, EveryKeyAndSizeIsReadByThePc) {
  const QByteArray block = Block(3) + Block(4);
  const QByteArray payloads[] = {QByteArray("\x0E", 1), QByteArray("\x01\x05", 2),
                                 QByteArray("\x06\x02", 2) + block,
                                 QByteArray("\x02", 1) + QByteArray(53, 'S')};
  for (int key = 0; key < 256; ++key) {
    for (const QByteArray &payload : payloads) {
      RxBuffer buffer;
      buffer.append(ModuleFrame(payload, quint8(key)));
      const auto found = test::TakeModuleFrame(buffer);
      ASSERT_TRUE(found) << key;
      ASSERT_EQ(found->status, ModuleRxStatus::Good) << key << " " << payload.size();
      EXPECT_EQ(found->frame.mid(4, payload.size()), payload);
      EXPECT_TRUE(buffer.isEmpty());
    }
  }
  // The block-read reply and the tunnel frame reuse the buffer, which the first take emptied.
  RxBuffer buffer;
  buffer.append(ModuleFrame(QByteArray("\x06\x00", 2) + block, 9));
  EXPECT_EQ(test::TakeModuleFrame(buffer)->frame.size(), kModuleBlockReplyLength);
  buffer.append(TunnelFrame(PanelReply(1, QByteArray(8, '\0'), Block(1)), 0xC3));
  EXPECT_EQ(test::TakeModuleFrame(buffer)->status, ModuleRxStatus::Tunnel);
}

// Three scrambled requests with keys 0x2B, 0xF0 and 0x11 follow noise containing FF bytes. Every
// cut must yield exactly those three payloads in order.
TEST(SimModuleRequestReaderTest, FindsTheModulesRequestsCutAnywhere) {
  const QByteArray write = QByteArray("\x01\x60", 2) + QByteArray(16, '\x7F');
  const QByteArray tunnel = test::TunnelPayload(test::PanelRequest(0x43, "R0"));
  // Noise, a lone FF and a triple FF before the frames.
  const QByteArray stream = QByteArray("\x13\x37\xFF\x00\xFF", 5) + QByteArray("\xFF", 1) +
                            test::ModuleRequest(write, 0x2B) + test::ModuleRequest(tunnel, 0xF0) +
                            test::ModuleRequest(QByteArray("\x0E", 1), 0x11);
  for (int cut = 0; cut <= stream.size(); ++cut) {
    ModuleRequestReader reader;
    std::vector<QByteArray> payloads;
    for (const QByteArray &piece : {stream.left(cut), stream.mid(cut)}) {
      reader.append(piece);
      while (auto payload = reader.next()) payloads.push_back(*payload);
    }
    ASSERT_EQ(payloads.size(), 3u) << "cut at " << cut;
    EXPECT_EQ(payloads[0], write);
    EXPECT_EQ(payloads[1], tunnel);
    EXPECT_EQ(payloads[2], QByteArray("\x0E", 1));
  }
}

TEST(SimModuleRequestReaderTest, AFrameWithABadSumIsSkipped) {
  QByteArray bad = test::ModuleRequest(QByteArray("\x06\x01", 2), 0x44);
  // Flipping bit 4 of the last byte breaks the sum; the reader complains and returns the second
  // frame's payload.
  bad[bad.size() - 1] = char(bad[bad.size() - 1] ^ 0x10);
  ModuleRequestReader reader;
  reader.append(bad + test::ModuleRequest(QByteArray("\x06\x02", 2), 0x45));
  QString complaint;
  const auto payload = reader.next(&complaint);
  EXPECT_FALSE(complaint.isEmpty());
  ASSERT_TRUE(payload);
  EXPECT_EQ(*payload, QByteArray("\x06\x02", 2));
}

}  // namespace
}  // namespace vr8::sim
