#include "app/fixed_zone.h"

namespace orvano::app {
namespace {

using namespace std::chrono;

constexpr hours kStandardOffset{-5};
constexpr hours kDaylightOffset{-4};

// Daylight time of `year` runs from 07:00 UTC on the second Sunday of March
// to 06:00 UTC on the first Sunday of November.
bool IsDaylight(UtcInstant utc, year y) {
  const sys_time<milliseconds> begins = sys_days{y / March / Sunday[2]} + hours{7};
  const sys_time<milliseconds> ends = sys_days{y / November / Sunday[1]} + hours{6};
  return utc >= begins && utc < ends;
}

}  // namespace

FixedZoneTime FixedZoneAt(UtcInstant utc) {
  // Both changes fall in March and November, so the UTC year decides.
  const year utcYear = year_month_day{floor<days>(utc)}.year();
  const bool daylight = IsDaylight(utc, utcYear);
  const UtcInstant wall = utc + (daylight ? kDaylightOffset : kStandardOffset);

  const sys_days date = floor<days>(wall);
  const year_month_day ymd{date};
  const hh_mm_ss<milliseconds> time{wall - date};

  FixedZoneTime result;
  result.Year = static_cast<int>(ymd.year());
  result.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  result.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  result.Hour = static_cast<int>(time.hours().count());
  result.Minute = static_cast<int>(time.minutes().count());
  result.Second = static_cast<int>(time.seconds().count());
  result.Millisecond = static_cast<int>(time.subseconds().count());
  result.Daylight = daylight;
  return result;
}

FixedZoneTime FixedZoneNow(const Clock& clock) { return FixedZoneAt(clock.NowUtc()); }

}  // namespace orvano::app
