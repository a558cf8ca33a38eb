#include "app/platform/fixed_zone.h"


namespace orvano::app {
namespace {

using namespace std::chrono;

constexpr hours kStandardOffset{-5};
constexpr hours kDaylightOffset{-4};

// Daylight time of `year` runs from 07:00 UTC on the second Sunday of March
// to 06:00 UTC on the first Sunday of November.
bool IsDaylight(chart::UtcInstant utc, year y) {
  const sys_time<milliseconds> begins = sys_days{y / March / Sunday[2]} + hours{7};
  const sys_time<milliseconds> ends = sys_days{y / November / Sunday[1]} + hours{6};
  return utc >= begins && utc < ends;
}

}  // namespace

FixedZoneTime FixedZoneAt(chart::UtcInstant utc) {
  // Both changes fall in March and November, so the UTC year decides.
  const year utcYear = year_month_day{floor<days>(utc)}.year();
  const bool daylight = IsDaylight(utc, utcYear);
  return {chart::WallClockAt(utc, daylight ? kDaylightOffset : kStandardOffset), daylight};
}

FixedZoneTime FixedZoneNow(const chart::Clock& clock) { return FixedZoneAt(clock.NowUtc()); }

}  // namespace orvano::app
