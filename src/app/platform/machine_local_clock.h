// The present moment as the charts read it (the transit chart of the present
// moment), taken from the window's clock so that tests set both.
#pragma once

#include "app/platform/clock.h"
#include "chart/local_clock.h"

namespace orvano::app {

class MachineLocalClock final : public chart::LocalClock {
 public:
  explicit MachineLocalClock(const Clock& clock) : clock_(clock) {}
  // The clock's instant in the machine's own time zone.
  chart::LocalDateTime Now() const override;
  chart::UtcInstant NowUtc() const override { return clock_.NowUtc(); }

 private:
  const Clock& clock_;
};

}  // namespace orvano::app
