#pragma once
#include "images/Image.h"

namespace vr8::sim {

// Fills the panel's event log (256 four-byte records) with a few months of
// a household's life: arming and disarming by its users, an alarm now and
// then, power troubles, test transmissions. The log has wrapped: one empty
// slot marks where the panel writes next, the newest record just before it
// and the oldest just after.
void WriteDefaultEventLog(Image &panel);

// The slot the panel writes next in the default log.
constexpr int kDefaultLogWriteSlot = 137;

}  // namespace vr8::sim
