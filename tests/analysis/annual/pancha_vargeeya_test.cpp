// Pancha-vargeeya bala of one planet under both schemes, worked by hand:
// the Sun at Leo 15° (its own sign; 55° from its deep debilitation at Libra
// 10°; in Saturn's hadda, Leo 11°-18°; in the second drekkana; in the Leo
// navamsa).
#include <gtest/gtest.h>

#include "analysis/annual/pancha_vargeeya.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using horoscope::kSun;

TEST(PanchaVargeeya, NarasimhaRaosScheme) {
  const PanchaVargeeya b = PanchaVargeeyaOf(kSun, 135.0);
  EXPECT_DOUBLE_EQ(b.kshetra, 30.0);
  EXPECT_NEAR(b.uchcha, 55.0 / 9.0, 1e-12);
  EXPECT_DOUBLE_EQ(b.hadda, 3.75);    // Saturn: the other bloc, a quarter
  EXPECT_DOUBLE_EQ(b.drekkana, 5.0);  // Parashari: Sagittarius, Jupiter's, the Sun's bloc, a half
  EXPECT_DOUBLE_EQ(b.navamsa, 5.0);
  EXPECT_NEAR(b.Total(), (30 + 55.0 / 9 + 3.75 + 5 + 5) / 4, 1e-12);
}

TEST(PanchaVargeeya, QuarterSharesScheme) {
  const PanchaVargeeya b = PanchaVargeeyaOf(kSun, 135.0, PanchaVargeeyaScheme::QuarterShares);
  EXPECT_DOUBLE_EQ(b.hadda, 3.75);    // Saturn: the Sun's natural enemy
  EXPECT_DOUBLE_EQ(b.drekkana, 7.5);  // the face of Jupiter, a natural friend
  EXPECT_NEAR(b.Total(), (30 + 55.0 / 9 + 3.75 + 7.5 + 5) / 4, 1e-12);
}

TEST(PanchaVargeeya, TermsAndFaces) {
  EXPECT_EQ(HaddaLord(0.0), horoscope::kJupiter);     // Aries 0°-6°
  EXPECT_EQ(HaddaLord(359.9), horoscope::kSaturn);    // Pisces 28°-30°
  EXPECT_EQ(TajakaDrekkanaLord(0.0), horoscope::kMars);
  EXPECT_EQ(TajakaDrekkanaLord(359.9), horoscope::kMars);  // the 36th face closes the cycle on Mars
  EXPECT_DOUBLE_EQ(PanchaVargeeyaOf(horoscope::kRahu, 10.0).Total(), 0.0);
}

}  // namespace
}  // namespace orvano::analysis::annual
