// The worked example of P.V.R. Narasimha Rao, "Vedic Astrology: An Integrated
// Approach", example 118 (the Tajaka chapters): birth 1967-03-08 17:40 IST,
// 26°18′ N 73°04′ E, Lahiri; the 34th year (33 completed) begins in the book
// on 2000-03-08 at 04:41:21 IST.
#include <gtest/gtest.h>

#include <string>

#include "analysis/annual/annual_chart.h"
#include "analysis/clock_time.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

BirthData BookBirth() {
  BirthData b;
  b.Day = 8;
  b.Month = 3;
  b.Year = 1967;
  b.Hour = 17;
  b.Minute = 40;
  b.Latitude = 26 + 18 / 60.0;
  b.Longitude = 73 + 4 / 60.0;
  b.Zone = 5.5;
  b.Ayanamsa = taLahiri;
  return b;
}

CalculationSettings PreciseLahiri() {
  CalculationSettings s;
  s.Ephemeris = EphemerisKind::Precise;
  s.Ayanamsa = ephemeris::PreciseAyanamsa::Lahiri;
  return s;
}

TEST(AnnualBookExample, ThirtyFourthYearBeginsAtTheBooksSecond) {
  for (const CalculationSettings& settings : {CalculationSettings{}, PreciseLahiri()}) {
    const auto finder = ReturnFinder::For(BookBirth(), settings);
    ASSERT_TRUE(finder);
    const auto year = finder->Year(33);
    ASSERT_TRUE(year);
    const ClockTime book{2000, 3, 8, 4, 41, 21};
    EXPECT_LE(std::llabs(SecondsBetween(book, year->clock)), 30) << IsoText(year->clock);
  }
}

TEST(AnnualBookExample, SahamsOfTheYearChart) {
  THorosVCL natal;
  natal.Calculate(BookBirth(), true, PreciseLahiri());
  ASSERT_TRUE(natal.Calculated);
  AnnualRequest request;
  request.age = 33;
  std::string error;
  const auto annual = CastAnnual(natal, request, error);
  ASSERT_TRUE(annual) << error;
  EXPECT_FALSE(annual->day);  // before sunrise
  // The book's Pancha-vargeeya bala of Mars in this chart: 13.7.
  EXPECT_NEAR(annual->strength[kMars].Total(), 13.7, 0.05);
  // The book: Artha in Scorpio 2°, Samartha in Pisces 5°, Vanika in
  // Sagittarius 7°04′, from its own chart longitudes; ours differ from them by
  // the ephemeris, so the book's rounding to the degree is the tolerance.
  struct Expected {
    std::string_view name;
    double longitude;
  };
  for (const Expected& e : {Expected{"Artha", 212.0}, Expected{"Samartha", 335.0},
                            Expected{"Vanika", 247.0 + 4 / 60.0}}) {
    bool found = false;
    for (const Saham& s : annual->sahams) {
      if (s.name != e.name) continue;
      found = true;
      EXPECT_NEAR(s.longitude, e.longitude, 1.0) << s.name;
    }
    EXPECT_TRUE(found) << e.name;
  }
}

}  // namespace
}  // namespace orvano::analysis::annual
