/*
 * Tests how BuildEventList orders the panel's 256 log slots and how EventLines turns them into
 * event page rows. Each case starts from a log whose slots are all distinct and non-empty, empties
 * chosen slots, and maps each entry's offset back to its slot to compare the order. The list runs
 * newest first from the slot before the first empty one, wraps past slot 0 to slot 255 and ends at
 * that empty slot, the write position; EventLines drops that last entry.
 */
#include "events/EventDecoder.h"
#include "events/EventLines.h"
#include "EventTestSupport.h"

#include <gtest/gtest.h>

using namespace vr8;
using namespace vr8::test;

namespace {

// A panel image whose every log slot holds a distinct non-empty record:
// byte 3 is the slot number, bytes 0-2 a valid date.
Image FullLog() {
  Image image = NamedPanelImage();
  for (int slot = 0; slot < kEventSlotCount; ++slot) {
    const int at = kEventLog + 4 * slot;
    image[at] = 0x35;
    image[at + 1] = 0x2D;
    image[at + 2] = 0x45;  // class 2, day 5
    // The slot number in byte 3 makes each record distinct and, in class 2, is also its code, so
    // slot 9 decodes as code 9.
    image[at + 3] = quint8(slot);
  }
  return image;
}

void EmptySlot(Image &image, int slot) {
  for (int i = 0; i < 4; ++i) image[kEventLog + 4 * slot + i] = 0;
}

// With slot 0 at offset 0x400, offset 0x7FC maps back to (0x7FC - 0x400) / 4 = slot 255.
std::vector<int> SlotOrder(const EventList &list) {
  std::vector<int> slots;
  for (const EventEntry &e : list) slots.push_back((e.offset - kEventLog) / 4);
  return slots;
}

// Inclusive at both ends: Descending(9, 0) holds ten slots.
std::vector<int> Descending(int from, int to) {
  std::vector<int> v;
  for (int s = from; s >= to; --s) v.push_back(s);
  return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(BuildEventList, NewestFirstFromTheSlotBeforeTheFirstEmptyOne) {
  const struct {
    const char *name;
    std::vector<int> emptySlots;
    std::vector<int> order;
  } cases[] = {
      {"no empty slot: slot 255 first, slot 0 last", {}, Descending(255, 0)},
      {"slot 10 empty: 9..0, 255..11, then 10",
       {10},
       Join(Join(Descending(9, 0), Descending(255, 11)), {10})},
      {"only the first empty slot counts", {10, 20}, Join(Join(Descending(9, 0), Descending(255, 11)), {10})},
      {"slot 0 empty: 255..1, then 0", {0}, Join(Descending(255, 1), {0})},
      {"slot 255 empty: 254..0, then 255", {255}, Join(Descending(254, 0), {255})},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Image image = FullLog();
    for (int slot : c.emptySlots) EmptySlot(image, slot);
    const EventList list = BuildEventList(image);
    // All 256 slots are listed however many are empty; only their order changes.
    ASSERT_EQ(list.size(), 256u);
    EXPECT_EQ(SlotOrder(list), c.order);
  }
}

TEST(BuildEventList, EntriesCopyTheRecordAndItsOffset) {
  Image image = FullLog();
  const EventList list = BuildEventList(image);
  // Slot 255 sits at 0x400 + 4 × 255 = 0x7FC and is newest when no slot is empty.
  EXPECT_EQ(list.front().offset, 0x7FC);
  EXPECT_EQ(list.back().offset, 0x400);
  const std::array<quint8, 4> newest{0x35, 0x2D, 0x45, 255};
  EXPECT_EQ(list.front().record.bytes, newest);
  // A copy: later edits of the image do not reach the list.
  image.fill(0);
  EXPECT_EQ(list.front().record.bytes, newest);
}

TEST(BuildEventList, AnEmptyLogIsAllDiscontinuities) {
  const EventList list = BuildEventList(Image{});
  ASSERT_EQ(list.size(), 256u);
  EXPECT_EQ(list.front().offset, 0x7FC);  // slot 0 is the write position
  EXPECT_EQ(list.back().offset, 0x400);
  for (const EventEntry &e : list) EXPECT_TRUE(e.record.isEmpty());
}

TEST(EventLines, TheEventPageRowsNewestFirstWithoutTheWritePosition) {
  Image image = FullLog();
  EmptySlot(image, 10);
  const QStringList lines = EventLines(image);
  // 255 rows: the 256 entries less the last one, the empty write position.
  ASSERT_EQ(lines.size(), 255);
  const EventList list = BuildEventList(image);
  for (int row = 0; row < 255; ++row)
    EXPECT_EQ(lines[row], DecodeEvent(list[row].record, image)) << row;
  // Slot 9 (byte 3 = 9, class 2 code 9) is the newest; slot 11 is the oldest shown.
  EXPECT_EQ(lines.front(), " 5/03 22:05  Pomyślny downloading");
  // Slot 10 is the write position, so the order 9..0, 255..11 ends at slot 11, code 11.
  EXPECT_EQ(lines.back(), " 5/03 22:05  Transmisja testowa");
  // The empty write position is not among them.
  EXPECT_FALSE(lines.join('\n').contains("NIECIĄGŁOŚĆ"));
}

TEST(EventLines, KeepTrailingBlanks) {
  // With an all-zero image every row is a discontinuity, and its trailing blank must survive.
  const QStringList lines = EventLines(Image{});
  ASSERT_EQ(lines.size(), 255);
  EXPECT_EQ(lines.front(), "             NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");
}
