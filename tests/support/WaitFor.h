#pragma once
#include <QtCore/qtestsupport_core.h>

namespace vr8::test {

// Runs the event loop until the condition holds or the time runs out; true
// when it held. Every wait in a test is bounded by this.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 5000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

// Runs the event loop for a while (to show that something does NOT happen).
inline void Settle(int ms) { QTest::qWait(ms); }

}  // namespace vr8::test
