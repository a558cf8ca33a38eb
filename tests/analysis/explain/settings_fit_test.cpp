// Finding the settings behind longitudes made by this program itself under
// random settings, with the birth moment shifted by whole and half hours,
// and saying so when nothing explains the values.
#include "analysis/explain/settings_fit.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis/dasa/chart_facts.h"
#include "analysis/dasa/dasa_catalogue.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/name_tables.h"

namespace orvano::analysis::explain {
namespace {

using horoscope::EphemerisKind;
using ephemeris::NodeKind;
using ephemeris::PreciseAyanamsa;

struct RandomCase {
  horoscope::BirthData birth;   // as the user typed it
  FitSettings truth;            // what made the values
  std::vector<GivenLongitude> values;
};

// The chart another program would calculate for the typed birth under the settings.
horoscope::THorosVCL MadeUnder(const horoscope::BirthData& birth, const FitSettings& settings) {
  horoscope::BirthData shifted = birth;
  shifted.Zone -= settings.shiftMinutes / 60.0;
  shifted.Ayanamsa = settings.classicAyanamsa;
  horoscope::CalculationSettings calculation;
  calculation.Ephemeris = settings.ephemeris;
  calculation.Ayanamsa = settings.preciseAyanamsa;
  calculation.Node = settings.node;
  horoscope::THorosVCL h;
  h.Calculate(shifted, false, calculation);
  return h;
}

std::vector<GivenLongitude> ValuesOf(const horoscope::BirthData& birth, const FitSettings& settings) {
  const horoscope::THorosVCL h = MadeUnder(birth, settings);
  std::vector<GivenLongitude> values;
  for (int body = 0; body <= horoscope::kKetu; ++body) values.push_back({body, h.BodyLongitude[body]});
  return values;
}

RandomCase MakeCase(std::mt19937& random) {
  std::uniform_int_distribution<int> year(1850, 2090), month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
  std::uniform_real_distribution<double> latitude(-60.0, 60.0), longitude(-180.0, 180.0);
  std::uniform_int_distribution<int> zone(-10, 12), pick(0, 6), coin(0, 1), shift(-4, 4);
  RandomCase c;
  c.birth.Year = year(random);
  c.birth.Month = month(random);
  c.birth.Day = day(random);
  c.birth.Hour = hour(random);
  c.birth.Minute = minute(random);
  c.birth.Latitude = latitude(random);
  c.birth.Longitude = longitude(random);
  c.birth.Zone = zone(random);
  if (coin(random) == 0) {
    c.truth.classicAyanamsa = static_cast<horoscope::TAyanType>(pick(random) % 5);
  } else {
    c.truth.ephemeris = EphemerisKind::Precise;
    c.truth.preciseAyanamsa = static_cast<PreciseAyanamsa>(pick(random));
    c.truth.node = coin(random) == 0 ? NodeKind::Mean : NodeKind::True;
  }
  c.truth.shiftMinutes = shift(random) * kShiftStepMinutes;
  c.values = ValuesOf(c.birth, c.truth);
  return c;
}

TEST(ExplainLongitudes, FindsTheSettingsThatMadeTheValues) {
  std::mt19937 random(20270102);
  constexpr int kCases = 100;
  int found = 0;
  for (int i = 0; i < kCases; ++i) {
    const RandomCase c = MakeCase(random);
    // The user's own chart: classic with the standard ayanamsa, as typed.
    const Explanation explanation = ExplainLongitudes(c.birth, {}, c.values);
    const bool same = explanation.explained && explanation.settings == c.truth;
    found += same ? 1 : 0;
    if (!same) ADD_FAILURE() << "case " << i << ": found " << AyanamsaName(explanation.settings) << " shift "
                             << explanation.settings.shiftMinutes << ", made with " << AyanamsaName(c.truth) << " shift "
                             << c.truth.shiftMinutes;
  }
  EXPECT_GE(found, kCases * 99 / 100);
}

TEST(ExplainLongitudes, SaysWhenNothingExplainsTheValues) {
  horoscope::BirthData birth;
  birth.Year = 1990;
  birth.Month = 6;
  birth.Day = 1;
  birth.Hour = 12;
  birth.Zone = 1;
  std::vector<GivenLongitude> values = ValuesOf(birth, {});
  values[7].longitude += 20.0;  // a Moon from another day
  const Explanation explanation = ExplainLongitudes(birth, {}, values);
  EXPECT_FALSE(explanation.explained);
  ASSERT_FALSE(explanation.sentences.empty());
  EXPECT_EQ(explanation.sentences[0].rfind("No settings that Orvano knows reproduce the values.", 0), 0u);
}

TEST(ExplainLongitudes, FitsAConstantAyanamsaWhenNoNamedOneFits) {
  horoscope::BirthData birth;
  birth.Year = 1975;
  birth.Month = 3;
  birth.Day = 9;
  birth.Hour = 6;
  birth.Zone = 5.5;
  FitSettings tropical;
  tropical.classicAyanamsa = horoscope::taNone;
  std::vector<GivenLongitude> values = ValuesOf(birth, tropical);
  for (auto& value : values) value.longitude = std::fmod(value.longitude - 21.5 + 360.0, 360.0);
  const Explanation explanation = ExplainLongitudes(birth, {}, values);
  EXPECT_TRUE(explanation.explained);
  ASSERT_TRUE(explanation.settings.fittedAyanamsa);
  EXPECT_NEAR(*explanation.settings.fittedAyanamsa, 21.5, 1.0 / 3600.0);
}

TEST(ExplainLongitudes, KeepsTheChartsNodeWhenNoNodeIsGiven) {
  horoscope::BirthData birth;
  birth.Year = 2001;
  birth.Month = 9;
  birth.Day = 11;
  birth.Hour = 8;
  birth.Zone = -4;
  FitSettings precise;
  precise.ephemeris = EphemerisKind::Precise;
  std::vector<GivenLongitude> values = ValuesOf(birth, precise);
  values.resize(horoscope::kMoon + 1);  // the Lagna and the planets, no node
  horoscope::CalculationSettings chosen;
  chosen.Ephemeris = EphemerisKind::Precise;
  chosen.Node = NodeKind::True;
  const Explanation explanation = ExplainLongitudes(birth, chosen, values);
  EXPECT_TRUE(explanation.explained);
  EXPECT_FALSE(explanation.nodeKnown);
  EXPECT_EQ(explanation.settings.node, NodeKind::True);
}

// The starts of the next three maha dasas after birth as another program
// would print them, to the minute, under the settings and the year length.
std::vector<GivenDasaStart> DasaStartsOf(const horoscope::BirthData& birth, const FitSettings& settings,
                                         dasa::YearLength length) {
  const horoscope::THorosVCL h = MadeUnder(birth, settings);
  const auto mahas = dasa::DasaSystemNamed("vimsottari")->MahaDasas(dasa::FactsOf(h));
  std::vector<GivenDasaStart> starts;
  for (std::size_t i = 1; i <= 3 && i < mahas.size(); ++i) {
    int lord = 0;
    for (int body = horoscope::kSun; body <= horoscope::kKetu; ++body) {
      std::string name(horoscope::names::kBodyName[static_cast<std::size_t>(body)]);
      while (name.back() == ' ') name.pop_back();
      if (name == mahas[i].lordName) lord = body;
    }
    ClockTime start = dasa::ClockAt(ClockOf(birth), mahas[i].start, length);
    start.second = 0;
    starts.push_back({lord, start});
  }
  return starts;
}

TEST(ExplainValues, FindsTheDasaYearBesideTheSettings) {
  std::mt19937 random(20270103);
  for (const dasa::YearLength length : {dasa::YearLength::kJulian, dasa::YearLength::kSidereal, dasa::YearLength::kSavana}) {
    for (int i = 0; i < 5; ++i) {
      const RandomCase c = MakeCase(random);
      const auto starts = DasaStartsOf(c.birth, c.truth, length);
      const Explanation withLongitudes = ExplainValues(c.birth, {}, c.values, starts);
      ASSERT_TRUE(withLongitudes.settings.yearLength);
      EXPECT_EQ(*withLongitudes.settings.yearLength, length) << dasa::YearLengthName(length) << " case " << i;
      EXPECT_TRUE(withLongitudes.explained);
      EXPECT_LE(withLongitudes.maxDays, 0.01);
      // The dates alone: some setting reproduces them, to the day.
      const Explanation alone = ExplainValues(c.birth, {}, {}, starts);
      EXPECT_TRUE(alone.explained) << alone.sentences.front();
      EXPECT_LE(alone.maxDays, kExplainedDays);
    }
  }
}

TEST(ExplainValues, SaysWhenNoDasaYearFits) {
  horoscope::BirthData birth;
  birth.Year = 1990;
  birth.Month = 6;
  birth.Day = 1;
  birth.Hour = 12;
  birth.Zone = 1;
  std::vector<GivenDasaStart> starts = DasaStartsOf(birth, {}, dasa::YearLength::kJulian);
  starts.front().start.year += 1;  // a year off: no setting of this chart's longitudes explains it
  const Explanation found = ExplainValues(birth, {}, ValuesOf(birth, {}), starts);
  EXPECT_FALSE(found.explained);
  EXPECT_GT(found.maxDays, 300.0);
  EXPECT_NE(found.sentences.back().find("The dasa starts still differ"), std::string::npos);
}

}  // namespace
}  // namespace orvano::analysis::explain
