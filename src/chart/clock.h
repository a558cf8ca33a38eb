// The present moment, behind the one clock interface of the window and the
// charts, so that tests can fix it. The chart of the present moment takes the
// instant in universal time and states it on the clock of its own zone; the
// computer's local clock serves only where no date is stored.
//
// LocalDateTime is the one record of a date and time on a wall clock.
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

class Clock {
 public:
  virtual ~Clock() = default;
  // The present instant in universal time.
  virtual UtcInstant NowUtc() const = 0;
  // The present moment on the computer's own local clock: NowUtc in the
  // machine's time zone.
  virtual LocalDateTime Now() const;
};

// The machine's system clock.
class SystemClock final : public Clock {
 public:
  UtcInstant NowUtc() const override;
};

// The wall clock of a zone `offset` ahead of universal time at `utc`.
LocalDateTime WallClockAt(UtcInstant utc, std::chrono::minutes offset);

// The wall clock of the machine's own time zone at `utc`.
LocalDateTime MachineWallClockAt(UtcInstant utc);

}  // namespace orvano::chart
