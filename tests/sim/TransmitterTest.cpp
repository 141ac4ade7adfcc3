/*
 * Checks the simulator's Transmitter, which sends frames to a line callback and may add noise,
 * corrupt checksums or drop frames, logging each fault. SendMany pushes identical replies through
 * one transmitter, and GoodReplies counts the frames that arrive whole. The rates are checked at
 * zero and at one, and the same seed must give the same faults. A paced transmitter queues the
 * bytes and lets them out over time, in order.
 */
#include "sim/Transmitter.h"

#include "sim/SimFrames.h"
#include "tests/sim/PcSide.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

namespace vr8::sim {
namespace {

// One small reply: code 0x43, eight 0x11 bytes, then data "T+".
QByteArray Reply() { return PanelReply(0x43, QByteArray(8, '\x11'), "T+"); }

// Sends `count` replies through a transmitter and returns what reached the line.
QByteArray SendMany(FaultRates faults, quint32 seed, int count, QStringList *log = nullptr) {
  QByteArray line;
  // Pacing is off here, so each frame reaches `line` during send(), before SendMany returns.
  Transmitter tx(faults, seed, false, [&](const QByteArray &b) { line += b; },
                 [&](const QString &l) { if (log) *log << l; });
  for (int i = 0; i < count; ++i) tx.send(Reply(), PanelReplySumAt(Reply()));
  return line;
}

int GoodReplies(const QByteArray &line) {
  RxBuffer buffer;
  buffer.append(line);
  int good = 0;
  while (auto found = test::TakePanelReply(buffer)) good += found->sumGood && found->data() == "T+";
  return good;
}

TEST(SimTransmitterTest, WithoutFaultsEveryFrameGoesOutAsItIs) {
  EXPECT_EQ(SendMany({}, 1, 3), Reply() + Reply() + Reply());
}

TEST(SimTransmitterTest, CertainFaultsAlwaysHappen) {
  // From these results, the third rate drops frames, the second corrupts checksums and the first
  // adds noise. The noise goes before a frame, since the output still ends with an intact reply.
  EXPECT_TRUE(SendMany({0, 0, 1.0}, 1, 10).isEmpty());
  EXPECT_EQ(GoodReplies(SendMany({0, 1.0, 0}, 1, 10)), 0);
  const QByteArray noisy = SendMany({1.0, 0, 0}, 1, 10);
  EXPECT_GT(noisy.size(), 10 * Reply().size());
  EXPECT_TRUE(noisy.endsWith(Reply()));
}

TEST(SimTransmitterTest, TheSameSeedGivesTheSameFaults) {
  const FaultRates some{0.3, 0.3, 0.3};
  QStringList log;
  const QByteArray first = SendMany(some, 42, 200, &log);
  EXPECT_EQ(SendMany(some, 42, 200), first);
  // A different seed has to change the output, so the faults depend on the seed and not on a fixed
  // pattern.
  EXPECT_NE(SendMany(some, 43, 200), first);
  // Each kind of fault happened, and some frames came through whole.
  for (const char *kind : {"dropped", "checksum corrupted", "noise"})
    EXPECT_TRUE(log.filter(kind).size() > 0) << kind;
  const int good = GoodReplies(first);
  EXPECT_GT(good, 0);
  // At rates of 0.3, some of the 200 frames must arrive whole and some must not.
  EXPECT_LT(good, 200);
}

TEST(SimTransmitterTest, PacedBytesLeaveInOrderOverTime) {
  QByteArray line;
  Transmitter tx({}, 1, true, [&](const QByteArray &b) { line += b; }, [](const QString &) {});
  const QByteArray block = PanelReply(0, QByteArray(8, '\0'), QByteArray(256, 'b'));
  tx.send(block, PanelReplySumAt(block));
  tx.send(Reply(), PanelReplySumAt(Reply()));
  EXPECT_GT(tx.queuedBytes(), 0);  // 286 bytes take about 0.3 s at 9600 baud
  // The queue has to drain within 5 s. The block and the short reply must arrive in the order they
  // were sent.
  EXPECT_TRUE(test::WaitFor([&] { return tx.queuedBytes() == 0; }, 5000));
  EXPECT_EQ(line, block + Reply());
}

}  // namespace
}  // namespace vr8::sim
