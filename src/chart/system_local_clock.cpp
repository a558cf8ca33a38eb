#include <chrono>
#include <ctime>

#include "chart/local_clock.h"

namespace orvano::chart {

LocalDateTime WallClockAt(UtcInstant utc, std::chrono::minutes offset) {
  using namespace std::chrono;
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

LocalDateTime SystemLocalClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}

UtcInstant SystemLocalClock::NowUtc() const {
  return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace orvano::chart
