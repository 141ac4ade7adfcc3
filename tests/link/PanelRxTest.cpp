/*
 * Checks how panel replies arriving on the serial port are framed, checked and stored. Each piece
 * goes through serialBytesReceived into PanelRxBuffer, and HandlePanelRx takes one complete reply
 * per call. A block reply whose checksum matches and whose block is the one BlockCounter expects
 * is copied into both PanelImage and PanelBaseline. It then emits blockRead, advances the counter
 * and writes the next read request. The fixture sets CurrentOperation and BlockCounter directly,
 * so a test can start in the middle of a read.
 */
#include "LinkDoubles.h"
#include "link/PanelFrame.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace vr8 {
namespace {

using test::LinkRig;
using test::PanelReply;

// The byte pattern wraps modulo 256 through char; seed 5 gives 05 08 0B and so on, so blocks built
// from different seeds differ and a mixed-up store shows.
QByteArray BlockData(int seed) {
  QByteArray data(256, '\0');
  for (int i = 0; i < 256; ++i) data[i] = char(i * 3 + seed);
  return data;
}

// Block n covers image bytes n*256 to n*256+255; block 1 is bytes 256 to 511.
QByteArray ImageBlock(const Image &image, int block) {
  return test::ImageBytes(image, block * 256, 256);
}

class PanelRx : public ::testing::Test {
protected:
  // Every blockRead is recorded, so a test can check which blocks were stored and how many times.
  PanelRx() {
    QObject::connect(&rig.seq, &LinkSequencer::blockRead,
                     [this](Device, int block) { blocksStored << block; });
  }
  // Reading the configuration, block 1 expected next.
  void expectBlock1() {
    // The fields are set by hand, as if block 0 were already done; nothing has been written to the
    // port before the test feeds its bytes.
    rig.seq.CurrentOperation = kReadPanel;
    rig.seq.BlockCounter = 1;
  }
  // Each piece is a separate call, as if the port had delivered it on its own.
  void feed(const QList<QByteArray> &pieces) {
    for (const QByteArray &piece : pieces) rig.seq.serialBytesReceived(piece);
  }
  LinkRig rig;
  QList<int> blocksStored;
};

// A block reply cut into two pieces at every byte, and into three with the
// first cut among the first bytes: stored once, whole, and the next request
// follows at once.
TEST(PanelRxSplit, BlockReplyCutAnywhereIsStoredWhole) {
  // A 256-byte block reply is 270 bytes, so the loop below makes 269 two-piece splits.
  const QByteArray reply = PanelReply(0, 1, BlockData(5));
  QList<QList<QByteArray>> splits;
  for (int cut = 1; cut < reply.size(); ++cut) splits << QList{reply.left(cut), reply.mid(cut)};
  // Three-piece splits put the first cut inside the first four bytes and step the second cut by
  // 13.
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b < reply.size(); b += 13)
      splits << QList{reply.left(a), reply.mid(a, b - a), reply.mid(b)};

  for (const QList<QByteArray> &pieces : splits) {
    // A fresh rig for each split, so state left by one split cannot hide a failure in the next.
    LinkRig rig;
    int stored = 0;
    QObject::connect(&rig.seq, &LinkSequencer::blockRead, [&](Device, int) { ++stored; });
    rig.seq.CurrentOperation = kReadPanel;
    rig.seq.BlockCounter = 1;
    for (const QByteArray &piece : pieces) rig.seq.serialBytesReceived(piece);
    const QString where =
        QStringLiteral("pieces of %1, %2").arg(pieces[0].size()).arg(pieces[1].size());
    ASSERT_EQ(stored, 1) << where.toStdString();
    EXPECT_EQ(ImageBlock(rig.model.PanelImage, 1), BlockData(5)) << where.toStdString();
    EXPECT_EQ(ImageBlock(rig.model.PanelBaseline, 1), BlockData(5));
    EXPECT_EQ(rig.seq.BlockCounter, 2);
    ASSERT_FALSE(rig.port.written.isEmpty());
    EXPECT_EQ(test::ParsePanelRequest(rig.port.written.last()).data, QByteArray("R2"));
  }
}

TEST_F(PanelRx, FrameAfterNoiseIsFound) {
  expectBlock1();
  // The fixed seed makes the noise the same on every run.
  QRandomGenerator random(11);
  QByteArray noise(3000, '\0');
  for (char &c : noise) c = char(random.bounded(256));
  noise += QByteArray::fromHex("0101000101");  // false starts right before the frame
  const QByteArray bytes = noise + PanelReply(0, 1, BlockData(9));
  // The bytes arrive seven at a time, so the frame's start and end fall inside a chunk.
  for (int at = 0; at < bytes.size(); at += 7) rig.seq.serialBytesReceived(bytes.mid(at, 7));
  EXPECT_EQ(blocksStored, QList<int>{1});
  EXPECT_EQ(ImageBlock(rig.model.PanelImage, 1), BlockData(9));
}

TEST_F(PanelRx, BadChecksumCostsOneByteAndTheNextFrameIsStillFound) {
  expectBlock1();
  QByteArray bad = PanelReply(0, 1, BlockData(1));
  // Flipping one bit of a data byte leaves the frame's shape intact but breaks its checksum.
  bad[20] = char(bad[20] ^ 0x01);
  feed({bad});
  EXPECT_TRUE(blocksStored.isEmpty());
  EXPECT_TRUE(rig.logHas(QStringLiteral("BAD CRC:")));
  // PanelSeenAt stays invalid, so a frame with a bad checksum does not count as hearing from the
  // panel.
  EXPECT_FALSE(rig.seq.PanelSeenAt.isValid());
  feed({PanelReply(0, 1, BlockData(2))});
  EXPECT_EQ(blocksStored, QList<int>{1});
  EXPECT_EQ(ImageBlock(rig.model.PanelImage, 1), BlockData(2));
}

TEST_F(PanelRx, NothingHappensUntilAReplyIsComplete) {
  const QByteArray reply = PanelReply(2, 0x80, "W+");
  feed({reply.left(11)});
  EXPECT_TRUE(rig.log.isEmpty());
  feed({reply.mid(11, reply.size() - 12)});
  EXPECT_TRUE(rig.log.isEmpty());
  feed({reply.right(1)});
  // The frame twice, with the time; the verdict on its own.
  const QString time = LongTimeText(rig.clock.now());
  // The checksum covers the reply from its third byte on, the same span that is summed when a
  // reply is built.
  const QByteArray digits = PanelSumDigits(PanelSum(QByteArrayView(reply).sliced(2)));
  EXPECT_EQ(rig.log, (QStringList{time + QStringLiteral(" Rx: ") + TextDump(reply),
                                  time + QStringLiteral(" Rx: ") + HexDump(reply),
                                  QStringLiteral("CRC OK:") + QLatin1String(digits)}));
}

TEST_F(PanelRx, HandlerTakesOneReplyPerCallAndTheReceiverTakesAll) {
  rig.seq.CurrentOperation = kReadEvents;
  rig.seq.BlockCounter = 4;
  const QByteArray two = PanelReply(0, 4, BlockData(4)) + PanelReply(0, 5, BlockData(5));
  // Two 270-byte replies, 540 bytes, go straight into the buffer without the receiver.
  rig.seq.PanelRxBuffer.append(two);
  EXPECT_TRUE(rig.seq.HandlePanelRx());
  EXPECT_EQ(blocksStored, QList<int>{4});
  // 540 minus the 270 taken leaves the second reply untouched.
  EXPECT_EQ(rig.seq.PanelRxBuffer.count(), 270);

  rig.seq.PanelRxBuffer.clear();
  rig.seq.BlockCounter = 4;
  blocksStored.clear();
  // Through the receiver both replies are handled from one batch.
  feed({two});
  EXPECT_EQ(blocksStored, (QList<int>{4, 5}));
}

TEST_F(PanelRx, BlockOtherThanTheExpectedOneIsLoggedAndIgnored) {
  expectBlock1();
  // The checksum is right but the block is 2 while 1 is expected: it is logged, not stored, and
  // the counter stays at 1.
  feed({PanelReply(0, 2, BlockData(3))});
  EXPECT_TRUE(rig.logHas(QStringLiteral("CRC OK:")));
  EXPECT_TRUE(blocksStored.isEmpty());
  EXPECT_EQ(rig.seq.BlockCounter, 1);
  EXPECT_EQ(ImageBlock(rig.model.PanelImage, 2), QByteArray(256, '\0'));
}

TEST_F(PanelRx, StatusFrameNamesThePanelAndIsAnswered) {
  QByteArray shown;
  QObject::connect(&rig.seq, &LinkSequencer::panelStatusChanged,
                   [&](const QByteArray &record) { shown = record; });
  const QByteArray frame = test::PanelStatusFrame("VR-8 Biuro");
  // The status frame is wrapped in a leading 01 and a trailing FF.
  feed({QByteArray::fromHex("01") + frame + QByteArray::fromHex("FF")});
  EXPECT_EQ(rig.seq.LinkIdentity, QStringLiteral("VR-8 Biuro").leftJustified(21) +
                                      QStringLiteral("   SN:0011223344556677"));
  EXPECT_EQ(shown, frame);
  EXPECT_TRUE(rig.seq.statusPolling());
  ASSERT_EQ(rig.port.written.size(), 1);
  const test::PanelRequest answer = test::ParsePanelRequest(rig.port.written[0]);
  EXPECT_EQ(answer.code, '#');
  EXPECT_EQ(answer.data, QByteArray("OK"));
}

TEST_F(PanelRx, OverflowKeepsTheNewestBytesAndSaysSo) {
  expectBlock1();
  // More bytes in one batch than the buffer holds: the oldest go, the frame
  // at the end stays.
  feed({QByteArray(40000, '\x01') + PanelReply(0, 1, BlockData(6))});
  EXPECT_TRUE(rig.logHas(QStringLiteral("receive buffer full")));
  EXPECT_EQ(blocksStored, QList<int>{1});
  EXPECT_LE(rig.seq.PanelRxBuffer.count(), RxBuffer::kCapacity);
}

}  // namespace
}  // namespace vr8
