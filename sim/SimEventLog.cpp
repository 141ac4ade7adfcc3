#include "sim/SimEventLog.h"

#include "events/EventRecord.h"
#include "panel/PanelMap.h"

#include <QDate>
#include <array>
#include <vector>

namespace vr8::sim {

namespace {

// Event classes and codes as the panel records them.
enum Class { kAlarms = 0, kArming = 1, kTroubles = 2 };
constexpr int kBurglary = 0;      // class 0
constexpr int kArmDisarm = 1;     // class 1, restore flag = armed
constexpr int kAlarmClear = 3;    // class 1
constexpr int kAcPower = 0;       // class 2, restore flag = power back
constexpr int kClockSet = 6;      // class 2, with the user
constexpr int kTestTransmission = 11;  // class 2
constexpr int kUserA = 6;         // the master user's number in the log

struct Event {
  QDate date;
  int minuteOfDay;
  int eventClass;
  int code;
  int source;
  bool restore;
};

std::array<quint8, 4> Encode(const Event &e) {
  // Class 2 codes above 7 take the five low bits of byte 3 (the source
  // number's low bits among them).
  const quint8 last = (e.eventClass == kTroubles && e.code > 7) ? quint8(e.code)
                                                               : quint8(e.source << 3 | e.code);
  return {quint8(e.date.month() << 4 | e.minuteOfDay >> 8), quint8(e.minuteOfDay & 0xFF),
          quint8((e.restore ? 0x80 : 0) | e.eventClass << 5 | e.date.day()), last};
}

int At(int hour, int minute) { return hour * 60 + minute; }

std::vector<Event> History(size_t count) {
  std::vector<Event> events;
  const auto add = [&events](const Event &e) { events.push_back(e); };
  QDate day(2015, 1, 12);
  add({day, At(6, 50), kTroubles, kClockSet, kUserA, false});
  for (int n = 0; events.size() < count; ++n, day = day.addDays(1)) {
    const int user = n % 5 + 1;
    if (n % 9 == 4) {  // a night alarm in the living room
      add({day, At(2, 13), kAlarms, kBurglary, 3, false});
      add({day, At(2, 16), kAlarms, kBurglary, 3, true});
      add({day, At(7, 29), kArming, kAlarmClear, kUserA, false});
    }
    add({day, At(7, 30 + n % 20), kArming, kArmDisarm, user, false});
    if (n % 7 == 0) add({day, At(12, 0), kTroubles, kTestTransmission, 0, false});
    if (n % 16 == 10) {
      add({day, At(14, 5), kTroubles, kAcPower, 0, false});
      add({day, At(15, 40), kTroubles, kAcPower, 0, true});
    }
    add({day, At(17, 45 + n % 10), kArming, kArmDisarm, (n + 2) % 5 + 1, true});
  }
  events.resize(count);
  return events;
}

}  // namespace

void WriteDefaultEventLog(Image &panel) {
  const std::vector<Event> events = History(kEventSlotCount - 1);
  for (int slot = 0; slot < kEventSlotCount; ++slot) {
    // Oldest first from the slot after the write position, wrapping round.
    const int age = (slot - kDefaultLogWriteSlot - 1 + kEventSlotCount) % kEventSlotCount;
    const std::array<quint8, 4> record =
        slot == kDefaultLogWriteSlot ? std::array<quint8, 4>{} : Encode(events[size_t(age)]);
    std::copy(record.begin(), record.end(), panel.begin() + kEventLog + slot * kEventRecordSize);
  }
}

}  // namespace vr8::sim
