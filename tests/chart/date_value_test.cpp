#include <gtest/gtest.h>

#include <cmath>

#include "chart/date_value.h"

namespace orvano::chart {
namespace {

TEST(DateValue, RoundTripsKnownDays) {
  const struct {
    int y, m, d;
    double value;
  } cases[] = {{1899, 12, 30, 0}, {2012, 7, 16, 41106}, {1900, 3, 1, 61},
               {1, 1, 1, -693593}, {9999, 12, 31, 2958465}, {2000, 2, 29, 36585}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeDate(c.y, c.m, c.d), c.value);
    // The fraction is the time of day, counted forward from the day's start
    // for negative values too: -1.25 is 29 December 1899, 06:00.
    const LocalDateTime d = DecodeDate(c.value < 0 ? c.value - 0.75 : c.value + 0.75);
    EXPECT_EQ(d.year, c.y);
    EXPECT_EQ(d.month, c.m);
    EXPECT_EQ(d.day, c.d);
  }
}

TEST(DateValue, RefusesDaysThatDoNotExist) {
  EXPECT_THROW(EncodeDate(2013, 2, 29), std::invalid_argument);
  EXPECT_THROW(EncodeDate(1900, 2, 29), std::invalid_argument);
  EXPECT_THROW(EncodeDate(2000, 13, 1), std::invalid_argument);
  EXPECT_THROW(EncodeDate(0, 1, 1), std::invalid_argument);
  EXPECT_THROW(DecodeDate(std::nan("")), std::out_of_range);
  EXPECT_THROW(DecodeDate(2958466.0), std::out_of_range);
  EXPECT_THROW(DecodeDate(-693594.0), std::out_of_range);
  EXPECT_EQ(DecodeDate(-1.25).day, 29);
}

}  // namespace
}  // namespace orvano::chart
