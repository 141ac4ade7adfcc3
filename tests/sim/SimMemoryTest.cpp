/*
 * Checks the memory images the simulators start from and how they are saved and loaded.
 * `DefaultMemory` builds a panel and a module image and reports any setting the pages would
 * reject. `SetModuleIdentifier` writes the 8-byte module identifier, and `SaveMemory` and
 * `LoadMemory` round-trip both images through a file.
 */
#include "sim/SimMemory.h"

#include "events/EventDecoder.h"
#include "events/EventRecord.h"
#include "images/Accessors.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"
#include "sim/SimEventLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace vr8::sim {
namespace {

TEST(SimDefaultMemoryTest, EverySettingIsOneThePagesAccept) {
  QStringList problems;
  const SimMemory memory = DefaultMemory(&problems);
  // The problems list must come back empty; names read back padded with blanks to 16 characters.
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  EXPECT_EQ(LoadName(memory.panel, kInputNames, 4), QString("Garaż           "));
  EXPECT_EQ(LoadName(memory.panel, kUserNames, 2), QString("Anna Wiśniewska "));
  // No identifier: the module answers any PC.
  for (int i = 0; i < kModuleIdWidth; ++i) EXPECT_EQ(memory.module[size_t(kModuleId + i)], 0);
}

TEST(SimDefaultMemoryTest, TheEventLogIsFullAndHasWrapped) {
  const Image panel = DefaultMemory().panel;
  int empty = 0;
  for (int slot = 0; slot < kEventSlotCount; ++slot) empty += EventRecordAt(panel, slot).isEmpty();
  // Exactly one slot is empty, and it is the write slot.
  EXPECT_EQ(empty, 1);
  EXPECT_TRUE(EventRecordAt(panel, kDefaultLogWriteSlot).isEmpty());

  const EventList list = BuildEventList(panel);
  ASSERT_EQ(list.size(), 256u);
  // The list starts at the slot before the write slot and ends at the empty write slot itself. The
  // loops below use i + 1 < size to skip that last entry.
  EXPECT_EQ(list.front().offset, kEventLog + (kDefaultLogWriteSlot - 1) * kEventRecordSize);
  EXPECT_EQ(list.back().offset, kEventLog + kDefaultLogWriteSlot * kEventRecordSize);
  // Newest first: each record is no later in the year than the one before it.
  const auto when = [](const EventRecord &r) { return (r.month() * 32 + r.day()) * 1440 + r.minuteOfDay(); };
  for (size_t i = 1; i + 1 < list.size(); ++i)
    EXPECT_LE(when(list[i].record), when(list[i - 1].record)) << i;
  // Every record has a real date and a known text.
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    const QString line = DecodeEvent(list[i].record, panel);
    EXPECT_FALSE(line.contains(u'?')) << line.toStdString();
    EXPECT_FALSE(line.contains("KOD")) << line.toStdString();
  }
}

// Leading blanks are dropped and the rest is padded with blanks to 8; longer text is cut to 8;
// empty text gives eight zeros.
TEST(SimModuleIdentifierTest, PaddedWithBlanksOrAllZero) {
  Image module{};
  SetModuleIdentifier(module, " AB ");
  EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(module.data()), 8), "AB      ");
  SetModuleIdentifier(module, "ABCDEFGHIJ");
  EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(module.data()), 8), "ABCDEFGH");
  SetModuleIdentifier(module, "");
  EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(module.data()), 8), QByteArray(8, '\0'));
}

TEST(SimMemoryFileTest, SavedMemoryLoadsBack) {
  test::TempDir dir;
  SimMemory memory = DefaultMemory();
  // One changed module byte makes the round trip prove more than a fresh default.
  memory.module[100] = 0xAB;
  QString error;
  ASSERT_TRUE(SaveMemory(dir.path("a.r8j"), memory, &error)) << error.toStdString();
  SimMemory loaded;
  ASSERT_TRUE(LoadMemory(dir.path("a.r8j"), loaded, &error)) << error.toStdString();
  EXPECT_EQ(loaded.panel, memory.panel);
  EXPECT_EQ(loaded.module, memory.module);
  EXPECT_FALSE(LoadMemory(dir.path("missing.r8j"), loaded, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace vr8::sim
