#include "chart/clock.h"

#include <ctime>

namespace orvano::chart {

using namespace std::chrono;

LocalDateTime WallClockAt(UtcInstant utc, minutes offset) {
  const UtcInstant wall = utc + offset;
  const sys_days date = floor<days>(wall);
  const year_month_day ymd{date};
  const hh_mm_ss<milliseconds> time{wall - date};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

// The C library knows the machine's zone and its rules; an instant it
// cannot convert is stated in universal time.
LocalDateTime MachineWallClockAt(UtcInstant utc) {
  const sys_seconds whole = floor<seconds>(utc);
  const std::time_t seconds = system_clock::to_time_t(whole);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return WallClockAt(utc, minutes{0});
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     static_cast<int>((utc - whole).count())};
}

LocalDateTime Clock::Now() const { return MachineWallClockAt(NowUtc()); }

UtcInstant SystemClock::NowUtc() const {
  return time_point_cast<milliseconds>(system_clock::now());
}

}  // namespace orvano::chart
