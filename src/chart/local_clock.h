// The computer's local clock as the chart reads it: an interface, so that
// tests can fix the present moment.
#pragma once

namespace orvano::chart {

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
  virtual LocalDateTime Now() const = 0;
};

// The machine's clock in the machine's own time zone.
class SystemLocalClock final : public LocalClock {
 public:
  LocalDateTime Now() const override;
};

}  // namespace orvano::chart
