// The clock as the window sees it: an interface, so that tests can set any
// instant, and the system clock behind it in the program.
#pragma once

#include <chrono>

namespace orvano::app {

using UtcInstant = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  // The present moment in universal time, with milliseconds.
  virtual UtcInstant NowUtc() const = 0;
};

class SystemClock final : public Clock {
 public:
  UtcInstant NowUtc() const override;
};

}  // namespace orvano::app
