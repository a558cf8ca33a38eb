#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/platform/fixed_zone.h"

namespace orvano::app {
namespace {

using namespace std::chrono;

chart::UtcInstant Utc(year_month_day date, int hour, int minute, int second = 0, int millis = 0) {
  return sys_days{date} + hours{hour} + minutes{minute} + seconds{second} +
         milliseconds{millis};
}

struct WallCase {
  const char* what;
  chart::UtcInstant utc;
  int year, month, day, hour, minute;
  bool daylight;
};

class FixedZoneAtTest : public testing::TestWithParam<WallCase> {};

TEST_P(FixedZoneAtTest, GivesTheWallClock) {
  const WallCase& c = GetParam();
  const FixedZoneTime t = FixedZoneAt(c.utc);
  EXPECT_EQ(t.Wall.year, c.year);
  EXPECT_EQ(t.Wall.month, c.month);
  EXPECT_EQ(t.Wall.day, c.day);
  EXPECT_EQ(t.Wall.hour, c.hour);
  EXPECT_EQ(t.Wall.minute, c.minute);
  EXPECT_EQ(t.Daylight, c.daylight);
}

// 2012: daylight time from Sunday 11 March to Sunday 4 November.
// 2023: from Sunday 12 March to Sunday 5 November.
INSTANTIATE_TEST_SUITE_P(
    Rule, FixedZoneAtTest,
    testing::Values(
        WallCase{"July noon", Utc(2012y / July / 15, 12, 0), 2012, 7, 15, 8, 0, true},
        WallCase{"January noon", Utc(2012y / January / 15, 12, 0), 2012, 1, 15, 7, 0, false},
        WallCase{"last daylight minute", Utc(2012y / November / 4, 5, 59), 2012, 11, 4, 1, 59,
                 true},
        WallCase{"back to standard", Utc(2012y / November / 4, 6, 0), 2012, 11, 4, 1, 0, false},
        WallCase{"last standard minute", Utc(2023y / March / 12, 6, 59), 2023, 3, 12, 1, 59,
                 false},
        WallCase{"daylight begins", Utc(2023y / March / 12, 7, 0), 2023, 3, 12, 3, 0, true},
        WallCase{"previous day after midnight UTC", Utc(2012y / August / 15, 3, 30), 2012, 8,
                 14, 23, 30, true},
        WallCase{"hour zero", Utc(2012y / January / 1, 5, 20), 2012, 1, 1, 0, 20, false},
        WallCase{"new year back into the old", Utc(2013y / January / 1, 2, 0), 2012, 12, 31, 21,
                 0, false},
        WallCase{"before 1970", Utc(1947y / August / 15, 0, 0), 1947, 8, 14, 20, 0, true}),
    [](const testing::TestParamInfo<WallCase>& p) {
      std::string name = p.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(FixedZoneAt, KeepsSecondsAndMilliseconds) {
  const FixedZoneTime t = FixedZoneAt(Utc(2012y / August / 15, 13, 5, 42, 317));
  EXPECT_EQ(t.Wall.hour, 9);
  EXPECT_EQ(t.Wall.minute, 5);
  EXPECT_EQ(t.Wall.second, 42);
  EXPECT_EQ(t.Wall.millisecond, 317);
}

}  // namespace
}  // namespace orvano::app
