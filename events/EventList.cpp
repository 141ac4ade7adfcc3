/*
 * Reads the panel's event log out of an image. EventRecordAt copies one four-byte slot, and
 * BuildEventList finds the write position and lists every slot newest first.
 */
#include "events/EventRecord.h"

namespace vr8 {

EventRecord EventRecordAt(const Image &panelImage, int slot) {
  EventRecord record;
  // An out-of-range slot gives an all-zero record, which reads as an empty slot.
  if (slot < 0 || slot >= kEventSlotCount) return record;
  const int offset = kEventLog + slot * kEventRecordSize;
  for (int i = 0; i < kEventRecordSize; ++i) record.bytes[i] = panelImage[offset + i];
  return record;
}

EventList BuildEventList(const Image &panelImage) {
  int writePosition = 0;
  for (int slot = 0; slot < kEventSlotCount; ++slot) {
    if (EventRecordAt(panelImage, slot).isEmpty()) {
      writePosition = slot;
      break;
    }
  }
  EventList list;
  list.reserve(kEventSlotCount);
  for (int back = 1; back <= kEventSlotCount; ++back) {
    // With write position 3, this yields slots 2, 1, 0, 255, … and finally 3. Adding
    // kEventSlotCount keeps the left operand of % non-negative.
    const int slot = (writePosition - back + kEventSlotCount) % kEventSlotCount;
    list.push_back({EventRecordAt(panelImage, slot),
                    quint16(kEventLog + slot * kEventRecordSize)});
  }
  return list;
}

}  // namespace vr8
