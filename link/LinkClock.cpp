#include "link/LinkClock.h"

#include <QDeadlineTimer>

namespace vr8 {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

quint32 SystemClock::tickCount() const {
  // Milliseconds of a steady clock; only the low byte is ever used (the
  // module frame key), so where the count starts does not matter.
  return quint32(QDeadlineTimer::current().deadline());
}

}  // namespace vr8
