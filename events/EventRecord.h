#pragma once
#include "images/Image.h"
#include "panel/PanelMap.h"

#include <array>
#include <vector>

namespace vr8 {

// One record of the panel's event log: four bytes of bit fields.
//   byte 0: month (bits 7-4), minute of the day bits 11-8 (bits 3-0)
//   byte 1: minute of the day bits 7-0 (hour * 60 + minute)
//   byte 2: restore flag (bit 7), event class (bits 6-5), day of the month (bits 4-0)
//   byte 3: source number, a zone or a user (bits 7-3), event code (bits 2-0)
// Class 2 takes its code from bits 4-0 instead, borrowing the two low bits of
// the source number, except that bits 2-0 = 6 always mean code 6 (so codes
// 14, 22 and 30 never occur: those patterns are code 6 with a source number).
// A record of four zero bytes is an empty slot; no year and no seconds are kept.
struct EventRecord {
  std::array<quint8, 4> bytes{};

  bool isEmpty() const { return bytes == std::array<quint8, 4>{}; }
  int month() const { return bytes[0] >> 4; }
  int minuteOfDay() const { return (bytes[0] & 0x0F) << 8 | bytes[1]; }
  bool restore() const { return bytes[2] & 0x80; }
  int eventClass() const { return (bytes[2] >> 5) & 0x03; }
  int day() const { return bytes[2] & 0x1F; }
  int source() const { return bytes[3] >> 3; }
  int code() const {
    if (eventClass() == 2 && (bytes[3] & 0x07) != 6) return bytes[3] & 0x1F;
    return bytes[3] & 0x07;
  }
};

// The log fills blocks 4 to 7 of the panel's memory (from kEventLog).
constexpr int kEventRecordSize = 4;
constexpr int kEventSlotCount = 256;

// The record in slot 0..255 of the log held by a panel image.
EventRecord EventRecordAt(const Image &panelImage, int slot);

// One entry of the event list: a copy of the record and the image offset of its slot.
struct EventEntry {
  EventRecord record;
  quint16 offset = 0;
};

// Newest first; empty until first built, then always 256 entries.
using EventList = std::vector<EventEntry>;

// The log read newest first. The first empty slot is where the panel writes
// next (slot 0 when none is empty); the list starts at the slot before it and
// walks backwards through all 256 slots, wrapping from slot 0 to slot 255, so
// its last entry is the write position itself.
EventList BuildEventList(const Image &panelImage);

}  // namespace vr8
