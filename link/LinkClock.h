#pragma once
#include <QDateTime>

namespace vr8 {

// Where the link reads the time: the local date and time (link tests, the
// clock command, log lines) and the system's millisecond tick (the module
// frame key). Tests inject a clock they move by hand.
class LinkClock {
public:
  virtual ~LinkClock() = default;
  virtual QDateTime now() const = 0;
  virtual quint32 tickCount() const = 0;
};

// The real clock.
class SystemClock : public LinkClock {
public:
  QDateTime now() const override;
  quint32 tickCount() const override;
};

}  // namespace vr8
