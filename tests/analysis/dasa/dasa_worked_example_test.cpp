// Published worked examples on charts calculated by the engine.
#include <gtest/gtest.h>

#include "analysis/dasa/dasa_catalogue.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis::dasa {
namespace {

// P.V.R. Narasimha Rao, "Vedic Astrology: An Integrated Approach", the
// Ashtottari example: born 1912-08-08 19:38 IST at 13° N, 77° E 35', in
// Venus's Ashtottari dasa. The Moon is in Mrigashira, the last of Venus's
// three stars (Krittika, Rohini, Mrigashira).
TEST(WorkedExample, AshtottariVenusAtBirth) {
  horoscope::THorosVCL natal;
  natal.Calculate({8, 8, 1912, 19, 38, 13.0, 77.0 + 35.0 / 60, 5.5, horoscope::taLahiri}, false);
  ASSERT_TRUE(natal.Calculated);
  const std::vector<DasaPeriod> mahas = DasaSystemNamed("ashtottari")->MahaDasas(FactsOf(natal));
  ASSERT_FALSE(mahas.empty());
  EXPECT_EQ(mahas.front().lordName, "Venus");
  EXPECT_LT(mahas.front().start, 0.0);
  EXPECT_GT(mahas.front().end, 0.0);
  // Two of Venus's three stars are behind the Moon: more than 14 of the 21 years are gone.
  EXPECT_LT(mahas.front().end, 7.0);
}

}  // namespace
}  // namespace orvano::analysis::dasa
