#include "app/platform/clock.h"

namespace orvano::app {

UtcInstant SystemClock::NowUtc() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace orvano::app
