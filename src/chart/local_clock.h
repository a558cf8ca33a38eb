// The present moment as the chart reads it: an interface, so that tests can
// fix it. The chart of the present moment takes the instant in universal
// time and states it on the clock of its own zone; the computer's local
// clock serves only where no date is stored.
#pragma once

#include <chrono>

namespace orvano::chart {

using UtcInstant = std::chrono::sys_time<std::chrono::milliseconds>;

struct LocalDateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  // The present moment on the computer's own local clock.
  virtual LocalDateTime Now() const = 0;
  // The present instant in universal time.
  virtual UtcInstant NowUtc() const = 0;
};

// The wall clock of a zone `offset` ahead of universal time at `utc`.
LocalDateTime WallClockAt(UtcInstant utc, std::chrono::minutes offset);

// The machine's system clock.
class SystemLocalClock final : public LocalClock {
 public:
  LocalDateTime Now() const override;
  UtcInstant NowUtc() const override;
};

}  // namespace orvano::chart
