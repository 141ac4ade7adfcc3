/*
 * Checks the bounded receive buffer. append keeps the newest bytes up to kCapacity and returns how
 * many of the oldest it dropped. DropLeading and FindPattern count positions from 1, and
 * FindPattern returns 0 when nothing is found. A long random run compares the buffer against a
 * std::deque after every append and drop.
 */
#include "link/RxBuffer.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <deque>

namespace vr8 {
namespace {

// Consecutive byte values make each byte's position visible in its value.
QByteArray Bytes(int n, char first = 0) {
  QByteArray bytes(n, '\0');
  for (int i = 0; i < n; ++i) bytes[i] = char(first + i);
  return bytes;
}

TEST(RxBuffer, KeepsTheNewestBytesWhenAppendingWouldOverflow) {
  struct Case {
    int held;
    int appended;
    int dropped;
  };
  // 32000 + 1000 = 33000 drops 232, and 10 + 40000 = 40010 drops 7242, so kCapacity is 32768;
  // filling it exactly drops nothing.
  for (const Case c : {Case{32000, 768, 0}, Case{32000, 1000, 232}, Case{10, 40000, 7242},
                       Case{0, RxBuffer::kCapacity, 0}}) {
    RxBuffer buffer;
    buffer.append(QByteArray(c.held, 'o'));
    const QByteArray fresh = Bytes(c.appended, 'a');
    EXPECT_EQ(buffer.append(fresh), c.dropped) << c.held << "+" << c.appended;
    const int kept = std::min(c.held + c.appended, RxBuffer::kCapacity);
    ASSERT_EQ(buffer.count(), kept);
    // The newest bytes are the last ones held.
    const int tail = std::min(c.appended, kept);
    EXPECT_EQ(buffer.mid(kept - tail, tail), fresh.right(tail));
  }
}

TEST(RxBuffer, DropLeadingRemovesTheBytesBeforeAOneBasedPosition) {
  struct Case {
    int k;
    int left;
    char front;
  };
  // k of 0 or 1 drops nothing, k of 2 drops one byte, and 11 or more empties the ten-byte buffer.
  for (const Case c : {Case{0, 10, 'a'}, Case{1, 10, 'a'}, Case{2, 9, 'b'}, Case{10, 1, 'j'},
                       Case{11, 0, 0}, Case{500, 0, 0}}) {
    RxBuffer buffer;
    buffer.append(Bytes(10, 'a'));
    DropLeading(buffer, c.k);
    ASSERT_EQ(buffer.count(), c.left) << "k=" << c.k;
    if (c.left) {
      EXPECT_EQ(char(buffer.at(0)), c.front) << "k=" << c.k;
    }
  }
}

TEST(RxBuffer, FindPatternIsOneBasedAndLooksOnlyAtTheFirstCountBytes) {
  RxBuffer buffer;
  buffer.append(QByteArray::fromHex("0011FFFF22FF"));
  const QByteArray marker = QByteArray::fromHex("FFFF");
  EXPECT_EQ(FindPattern(marker, buffer, buffer.count()), 3);
  // With a limit of 3 only 00 11 FF is searched, so the FFFF at positions 3 and 4 is not found.
  EXPECT_EQ(FindPattern(marker, buffer, 3), 0);
  EXPECT_EQ(FindPattern(QByteArray::fromHex("22FF"), buffer, buffer.count()), 5);
  EXPECT_EQ(FindPattern(QByteArray::fromHex("AB"), buffer, buffer.count()), 0);
}

// Many appends and drops, so that the held bytes wander through the storage
// and are moved back to its start again and again: the contents stay right.
TEST(RxBuffer, ContentsSurviveLongRunsOfAppendsAndDrops) {
  QRandomGenerator random(7);
  RxBuffer buffer;
  std::deque<char> model;
  char next = 0;
  for (int round = 0; round < 20000; ++round) {
    QByteArray chunk(random.bounded(1, 900), '\0');
    for (char &c : chunk) c = next++;
    buffer.append(chunk);
    model.insert(model.end(), chunk.begin(), chunk.end());
    while (int(model.size()) > RxBuffer::kCapacity) model.pop_front();
    // The drop can be anything from nothing to every byte held.
    const int drop = random.bounded(0, int(model.size()) + 1);
    buffer.dropFront(drop);
    model.erase(model.begin(), model.begin() + drop);
    ASSERT_EQ(buffer.count(), int(model.size()));
    if (!model.empty()) {
      ASSERT_EQ(char(buffer.at(0)), model.front()) << round;
      ASSERT_EQ(char(buffer.at(buffer.count() - 1)), model.back()) << round;
    }
  }
}

}  // namespace
}  // namespace vr8
