// Transit houses, sade sati and the natal bindus of each transiting planet's
// sign.
#include "analysis/transit.h"

#include <gtest/gtest.h>

namespace orvano::analysis {
namespace {

using horoscope::BirthData;
using horoscope::THorosVCL;

TEST(Transit, HouseCountedFromASign) {
  const struct {
    int from, sign, house;
  } cases[] = {{1, 1, 1}, {1, 12, 12}, {5, 4, 12}, {12, 1, 2}, {7, 1, 7}};
  for (const auto& c : cases) EXPECT_EQ(HouseFrom(c.from, c.sign), c.house) << c.from << ' ' << c.sign;
}

// Charts with only the signs that a reading looks at.
class SadeSatiTest : public ::testing::TestWithParam<std::tuple<int, SadeSati>> {};

TEST_P(SadeSatiTest, SaturnFromTheNatalMoon) {
  const auto [saturnSign, phase] = GetParam();
  THorosVCL natal, transit;
  natal.VargaSigns[horoscope::kLagna][1] = 3;
  natal.VargaSigns[horoscope::kMoon][1] = 1;  // Aries, so the 12th is Pisces
  for (auto& row : transit.VargaSigns) row[1] = 6;
  transit.VargaSigns[horoscope::kSaturn][1] = saturnSign;
  const TransitReading reading = ReadTransit(natal, transit);
  EXPECT_EQ(reading.sadeSati, phase);
  EXPECT_EQ(reading.planets[horoscope::kSaturn - 1].houseFromLagna, HouseFrom(3, saturnSign));
  EXPECT_EQ(SadeSatiText(phase).empty(), phase == SadeSati::kNone);
}

INSTANTIATE_TEST_SUITE_P(Phases, SadeSatiTest,
                         ::testing::Values(std::tuple{12, SadeSati::kRising}, std::tuple{1, SadeSati::kPeak},
                                           std::tuple{2, SadeSati::kSetting}, std::tuple{11, SadeSati::kNone},
                                           std::tuple{3, SadeSati::kNone}, std::tuple{7, SadeSati::kNone}),
                         [](const ::testing::TestParamInfo<std::tuple<int, SadeSati>>& c) {
                           return "SaturnInSign" + std::to_string(std::get<0>(c.param));
                         });

// The row of the natal Ashtakavarga whose caption names the planet.
int RowCaptioned(const THorosVCL& natal, std::string_view caption) {
  for (int row = 1; row <= 8; ++row)
    if (natal.AshtakTable[1][static_cast<std::size_t>(row)] == caption) return row;
  return 0;
}

TEST(Transit, BindusOfTheOccupiedSignFromTheNatalTable) {
  THorosVCL natal, transit;
  natal.Calculate(BirthData{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri}, true);
  transit.Calculate(BirthData{16, 12, 2026, 9, 40, 28.6, 77.2, 5.5, horoscope::taLahiri}, false);
  ASSERT_TRUE(natal.Calculated && transit.Calculated);
  const TransitReading reading = ReadTransit(natal, transit);
  const std::string_view captions[] = {"", "Su", "Me", "Ve", "Ma", "Ju", "Sa", "Mo"};
  for (const TransitPlanet& planet : reading.planets) {
    SCOPED_TRACE(planet.body);
    EXPECT_EQ(planet.longitude, transit.BodyLongitude[static_cast<std::size_t>(planet.body)]);
    EXPECT_EQ(planet.sign, static_cast<int>(planet.longitude / 30) + 1);
    const auto column = static_cast<std::size_t>(planet.sign) + 1;
    EXPECT_EQ(std::to_string(planet.sarvaBindus), natal.AshtakTable[column][RowCaptioned(natal, "Tot")].str());
    if (planet.body <= horoscope::kMoon) {
      const int row = RowCaptioned(natal, captions[planet.body]);
      EXPECT_EQ(std::to_string(planet.ownBindus), natal.AshtakTable[column][static_cast<std::size_t>(row)].str());
    } else {
      EXPECT_EQ(planet.ownBindus, -1);
    }
  }
  THorosVCL withoutFull;
  withoutFull.Calculate(natal.Input(), false);
  EXPECT_EQ(ReadTransit(withoutFull, transit).planets[0].sarvaBindus, -1);
}

}  // namespace
}  // namespace orvano::analysis
