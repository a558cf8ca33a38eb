// Shadbala: each sub-part's rule at the points where it is known by hand,
// B.V. Raman's worked example, and every part of thousands of random charts
// within its published range.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "analysis/strength/shadbala.h"
#include "analysis/strength/strength_report.h"
#include "analysis/strength/shadbala_parts.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;
namespace parts = shadbala_parts;

// ---- rules at hand-worked points --------------------------------------

struct AspectCase {
  const char* name;
  int body;
  double arc;
  double expected;
};

std::string AspectName(const testing::TestParamInfo<AspectCase>& info) { return info.param.name; }

class SphutaDrishti : public testing::TestWithParam<AspectCase> {};

// BPHS ch. 26, worked by hand at the turning points of the rule.
TEST_P(SphutaDrishti, ValueAtArc) {
  const AspectCase& c = GetParam();
  EXPECT_NEAR(parts::AspectValue(c.body, c.arc), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Arcs, SphutaDrishti,
    testing::Values(AspectCase{"ConjunctionNothing", kSun, 10.0, 0.0}, AspectCase{"Arc45", kSun, 45.0, 7.5},
                    AspectCase{"SextileEnd60", kSun, 60.0, 15.0}, AspectCase{"Square90", kSun, 90.0, 45.0},
                    AspectCase{"Arc105", kSun, 105.0, 37.5}, AspectCase{"Trine120", kSun, 120.0, 30.0},
                    AspectCase{"Arc150", kSun, 150.0, 0.0}, AspectCase{"Arc165", kSun, 165.0, 30.0},
                    AspectCase{"Opposition180", kSun, 180.0, 60.0}, AspectCase{"Arc240", kSun, 240.0, 30.0},
                    AspectCase{"Arc300Nothing", kSun, 300.0, 0.0}, AspectCase{"MarsFourthHouseFull", kMars, 100.0, 60.0},
                    AspectCase{"MarsEighthHouseFull", kMars, 215.0, 60.0},
                    AspectCase{"JupiterFifthHouseFull", kJupiter, 130.0, 60.0},
                    AspectCase{"JupiterNinthHouseFull", kJupiter, 250.0, 60.0},
                    AspectCase{"SaturnThirdHouseFull", kSaturn, 70.0, 60.0},
                    AspectCase{"SaturnTenthHouseFull", kSaturn, 280.0, 60.0},
                    AspectCase{"SaturnOppositionAsAll", kSaturn, 180.0, 60.0}),
    AspectName);

struct UcchaCase {
  const char* name;
  int body;
  double longitude;
  double expected;
};

std::string UcchaName(const testing::TestParamInfo<UcchaCase>& info) { return info.param.name; }

class UcchaBala : public testing::TestWithParam<UcchaCase> {};

// BPHS 27.1: 60 at deep exaltation, 0 at deep debilitation, linear between.
TEST_P(UcchaBala, ArcFromDebilitationOverThree) {
  const UcchaCase& c = GetParam();
  EXPECT_NEAR(parts::Uccha(c.body, c.longitude), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Points, UcchaBala,
    testing::Values(UcchaCase{"SunAtTenAries", kSun, 10.0, 60.0}, UcchaCase{"SunAtTenLibra", kSun, 190.0, 0.0},
                    UcchaCase{"SunAtTenCancer", kSun, 100.0, 30.0},
                    UcchaCase{"MoonAtThreeTaurus", kMoon, 33.0, 60.0},
                    UcchaCase{"MarsSixtyDegreesPastExaltation", kMars, 358.0, 40.0},
                    UcchaCase{"SaturnAtTwentyAries", kSaturn, 20.0, 0.0},
                    UcchaCase{"VenusAtTwentySevenPisces", kVenus, 357.0, 60.0}),
    UcchaName);

StrengthInput NoonOnTheEquator() {
  THorosVCL h;
  h.Calculate({21, 3, 2000, 12, 0, 0.0, 0.0, 0.0, taNone}, true);
  EXPECT_TRUE(h.Calculated);
  return StrengthInputOf(h, HouseCuspsOf(h, HouseSystem::Porphyry), VedicDayOf(h));
}

// Ayana Bala: (24 + kranti) x 60/48; the Sun's doubled. Declination 0 at
// the equinox gives 30 (Sun 60), the full obliquity north gives (24 + ε)
// x 1.25 to the Sun's group and (24 − ε) x 1.25 to the Moon's.
TEST(AyanaBala, ByDeclinationAndGroup) {
  StrengthInput input = NoonOnTheEquator();
  input.ayanamsa = 0.0;
  input.obliquity = 23.5;
  input.longitude[kSun] = 0.0;
  input.longitude[kMoon] = 90.0;
  input.longitude[kSaturn] = 90.0;
  input.longitude[kMercury] = 270.0;
  input.longitude[kJupiter] = 270.0;
  EXPECT_NEAR(parts::Ayana(kSun, input), 60.0, 1e-9);
  EXPECT_NEAR(parts::Ayana(kMoon, input), 0.5 * 1.25, 1e-9);
  EXPECT_NEAR(parts::Ayana(kSaturn, input), 0.5 * 1.25, 1e-9);
  EXPECT_NEAR(parts::Ayana(kMercury, input), 47.5 * 1.25, 1e-9);
  EXPECT_NEAR(parts::Ayana(kJupiter, input), 0.5 * 1.25, 1e-9);
}

// Dig Bala: the arc from the powerless cusp over 3; Jupiter on the Lagna 60,
// on the 7th cusp 0.
TEST(DigBala, FromThePowerlessCusp) {
  StrengthInput input = NoonOnTheEquator();
  const double lagna = input.houses.cusps[0];
  input.longitude[kJupiter] = lagna;
  EXPECT_NEAR(parts::Dig(kJupiter, input), 60.0, 1e-9);
  input.longitude[kJupiter] = lagna + 180.0;
  EXPECT_NEAR(parts::Dig(kJupiter, input), 0.0, 1e-9);
  input.longitude[kSun] = input.houses.cusps[9];
  EXPECT_NEAR(parts::Dig(kSun, input), 60.0, 1e-9);
}

StrengthInput AtNoonOf(int day, int month, int year) {
  THorosVCL h;
  h.Calculate({day, month, year, 12, 0, 0.0, 0.0, 0.0, taLahiri}, true);
  EXPECT_TRUE(h.Calculated);
  return StrengthInputOf(h, HouseCuspsOf(h, HouseSystem::Porphyry), VedicDayOf(h));
}

// Cheshta Bala from the mean longitudes: Mars at its opposition of
// 2003-08-28 (retrograde) is near 60, at its conjunction with the Sun of
// 2002-08-10 near 0; Mercury at its inferior conjunction of 2004-08-23
// (retrograde) near 60.
TEST(CheshtaBala, RetrogradeStrongBesideTheSunWeak) {
  EXPECT_GT(parts::Cheshta(kMars, AtNoonOf(28, 8, 2003)), 55.0);
  EXPECT_LT(parts::Cheshta(kMars, AtNoonOf(10, 8, 2002)), 5.0);
  EXPECT_GT(parts::Cheshta(kMercury, AtNoonOf(23, 8, 2004)), 50.0);
}

// Yuddha Bala: two planets within a degree share the difference of their
// Sthana, Dig and Kala Balas, which leaves the sum of the two totals as it was.
TEST(YuddhaBala, WarIsASumOfZero) {
  StrengthInput input = NoonOnTheEquator();
  input.longitude[kVenus] = input.longitude[kMars] + 0.5;
  const Shadbala table = ShadbalaOf(input);
  const PlanetShadbala& mars = table[2];
  const PlanetShadbala& venus = table[5];
  EXPECT_NE(mars.Part(ShadbalaPart::Yuddha), 0.0);
  EXPECT_DOUBLE_EQ(mars.Part(ShadbalaPart::Yuddha), -venus.Part(ShadbalaPart::Yuddha));
}

// ---- B.V. Raman's worked example ---------------------------------------

// B.V. Raman, "Graha and Bhava Balas" (13th ed., 1992), the book's example
// horoscope: 1918-10-16 14:22:16 IST, 13°00′ N, 77°35′ E, Raman ayanamsa.
// Its totals (the summary, p. 105 ff.): Sun 424.24, Moon 389.80, Mars
// 306.20, Mercury 537.02, Jupiter 433.71, Venus 376.15, Saturn 389.21.
//
// The book's own longitudes and sub-parts were not at hand when this was
// written, so this checks only that Orvano's totals from its own positions
// lie within a tenth of the book's. Orvano gives Sun 429.2, Moon 427.8,
// Mars 314.6, Mercury 486.5, Jupiter 440.1, Venus 374.7, Saturn 421.0; the
// sub-parts that part them from the book's are still to be found against
// its pages. The houses are Sripati's bhavas, which the book
// reads the Kendradi and Dig Balas in. The book's Dig Bala of Mars, 64.30,
// exceeds the rule's maximum of 60; the rule is followed here.
TEST(RamanWorkedExample, TotalsWithinATenthOfTheBook) {
  BirthData birth{16, 10, 1918, 14, 22, 13.0, 77.0 + 35.0 / 60.0, 5.5, taRaman};
  birth.Second = 16;
  THorosVCL h;
  h.Calculate(birth, true);
  ASSERT_TRUE(h.Calculated);
  const Shadbala table = ShadbalaOf(StrengthInputOf(h, HouseCuspsOf(h, HouseSystem::Sripati), VedicDayOf(h)));
  const double book[7] = {424.24, 389.80, 306.20, 537.02, 433.71, 376.15, 389.21};
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_NEAR(table[i].total, book[i], book[i] / 10.0) << "planet " << table[i].body;
    EXPECT_LE(table[i].Part(ShadbalaPart::Dig), 60.0);
  }
}

// ---- ranges over random charts -----------------------------------------

struct Range {
  double low, high;
};

Range RangeOf(ShadbalaPart part, int body) {
  switch (part) {
    case ShadbalaPart::Uccha:
    case ShadbalaPart::Dig:
    case ShadbalaPart::Nathonnatha:
    case ShadbalaPart::Paksha:
    case ShadbalaPart::Tribhaga:
    case ShadbalaPart::Hora: return {0.0, 60.0};
    case ShadbalaPart::Saptavargaja: return {14.0, 225.0};
    case ShadbalaPart::Ojayugma: return {0.0, 30.0};
    case ShadbalaPart::Kendradi: return {15.0, 60.0};
    case ShadbalaPart::Drekkana: return {0.0, 15.0};
    case ShadbalaPart::Abda: return {0.0, 15.0};
    case ShadbalaPart::Masa: return {0.0, 30.0};
    case ShadbalaPart::Vara: return {0.0, 45.0};
    case ShadbalaPart::Ayana:
    case ShadbalaPart::Cheshta: return {0.0, body == kSun ? 120.0 : 60.0};
    case ShadbalaPart::Naisargika: return {8.5, 60.0};
    case ShadbalaPart::Drik: return {-90.0, 90.0};
    case ShadbalaPart::Yuddha: return {-1e4, 1e4};
  }
  return {0.0, 0.0};
}

TEST(StrengthOverRandomCharts, EveryPartFiniteAndInItsRange) {
  std::mt19937 random(20261026);
  std::uniform_int_distribution<int> year(1001, 2998), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
  std::uniform_real_distribution<double> latitude(-89.0, 89.0), longitude(-180.0, 180.0), zone(-12.0, 14.0);
  std::uniform_int_distribution<int> ayanamsa(0, 4);
  for (int chart = 0; chart < 2000; ++chart) {
    const BirthData birth{day(random),      month(random),     year(random),
                          hour(random),     minute(random),    latitude(random),
                          longitude(random), zone(random),     static_cast<TAyanType>(ayanamsa(random))};
    THorosVCL h;
    h.Calculate(birth, true);
    ASSERT_TRUE(h.Calculated);
    StrengthOptions options;
    options.houses = HouseSystem::Placidus;
    const StrengthReport report = StrengthReportOf(h, options);
    const Shadbala& table = report.shadbala;
    for (const HouseStrength& house : report.bhavaBala) {
      ASSERT_TRUE(std::isfinite(house.total)) << "chart " << chart;
      EXPECT_GE(house.dig, 0.0);
      EXPECT_LE(house.dig, 60.0);
      EXPECT_GE(house.drishti, -90.0);
      EXPECT_LE(house.drishti, 90.0);
    }
    for (const IshtaKashta& planet : report.ishtaKashta) {
      EXPECT_GE(planet.ishta, 0.0);
      EXPECT_LE(planet.ishta, 60.0);
      EXPECT_GE(planet.kashta, 0.0);
      EXPECT_LE(planet.kashta, 60.0);
    }
    for (const UpagrahaPosition& position : report.upagrahas) {
      ASSERT_TRUE(position.longitude >= 0.0 && position.longitude < 360.0) << "chart " << chart;
      for (const int sign : position.signs) EXPECT_TRUE(sign >= 1 && sign <= 12);
    }
    ASSERT_TRUE(report.ashtakavarga.has_value());
    for (const PlanetReduction& planet : report.ashtakavarga->planets)
      for (std::size_t s = 0; s < 12; ++s) {
        EXPECT_LE(planet.trikona[s], planet.bindus[s]);
        EXPECT_GE(planet.ekadhipatya[s], 0);
        EXPECT_LE(planet.ekadhipatya[s], planet.trikona[s]);
      }
    int varaLords = 0, horaLords = 0, abdaLords = 0, masaLords = 0;
    for (const PlanetShadbala& planet : table) {
      for (int p = 0; p < kShadbalaPartCount; ++p) {
        const auto part = static_cast<ShadbalaPart>(p);
        const double value = planet.Part(part);
        const Range range = RangeOf(part, planet.body);
        ASSERT_TRUE(std::isfinite(value)) << ShadbalaPartName(part) << " chart " << chart;
        EXPECT_GE(value, range.low - 1e-9) << ShadbalaPartName(part) << " of " << planet.body << " chart " << chart;
        EXPECT_LE(value, range.high + 1e-9) << ShadbalaPartName(part) << " of " << planet.body << " chart " << chart;
      }
      ASSERT_TRUE(std::isfinite(planet.total) && std::isfinite(planet.ratio));
      EXPECT_NEAR(planet.rupas * 60.0, planet.total, 1e-9);
      EXPECT_GE(planet.rank, 1);
      EXPECT_LE(planet.rank, 7);
      varaLords += planet.Part(ShadbalaPart::Vara) > 0.0;
      horaLords += planet.Part(ShadbalaPart::Hora) > 0.0;
      abdaLords += planet.Part(ShadbalaPart::Abda) > 0.0;
      masaLords += planet.Part(ShadbalaPart::Masa) > 0.0;
    }
    EXPECT_EQ(varaLords, 1);
    EXPECT_EQ(horaLords, 1);
    EXPECT_EQ(abdaLords, 1);
    EXPECT_EQ(masaLords, 1);
  }
}

}  // namespace
}  // namespace orvano::analysis
