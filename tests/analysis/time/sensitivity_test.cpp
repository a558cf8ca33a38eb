// The sensitivity map against brute force: every change it finds is checked
// second by second on both sides, and in a random stretch of each window every
// second is calculated, so that a change the map missed would show. Random
// charts reach latitudes where the Lagna runs fastest.
#include "analysis/sensitivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "case_name.h"
#include "horoscope/horos_vcl.h"
#include "time/random_charts.h"

namespace orvano::analysis {
namespace {

using horoscope::BirthData;

// The factor values offset seconds from the stated time, straight from the engine.
class BruteForce {
 public:
  explicit BruteForce(const BirthData& birth, HouseSystem cuspSystem = kKpHouseSystem)
      : birth_(birth), stated_(Normalized(ClockOf(birth))), cuspSystem_(cuspSystem) {}

  std::vector<int> At(long long offset) {
    horoscope::THorosVCL h;
    h.Calculate(WithClock(birth_, Shifted(stated_, offset)), false);
    std::vector<int> values;
    EXPECT_TRUE(SensitivityValues(h, HouseCuspsOf(h, cuspSystem_), values)) << offset;
    return values;
  }

 private:
  BirthData birth_;
  ClockTime stated_;
  HouseSystem cuspSystem_;
};

std::string Describe(const BirthData& b) {
  return ::testing::PrintToString(std::vector<double>{double(b.Year), double(b.Month), double(b.Day), double(b.Hour),
                                                      double(b.Minute), b.Latitude, b.Longitude, b.Zone,
                                                      double(b.Ayanamsa)});
}

struct Seen {
  FactorChange change;
  std::size_t factor;
  bool operator==(const Seen& o) const {
    return factor == o.factor && change.offset == o.change.offset && change.before == o.change.before &&
           change.after == o.change.after;
  }
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << SensitivityFactors()[s.factor].name << " at " << s.change.offset << ": " << s.change.before << " -> "
      << s.change.after;
}

constexpr long long kWindow = 30 * 60;
constexpr long long kStretch = 120;

const auto kByTime = [](const Seen& a, const Seen& b) {
  return std::tie(a.change.offset, a.factor) < std::tie(b.change.offset, b.factor);
};

// Every change of every factor in (from, to], one calculation a second.
std::vector<Seen> ScanEverySecond(BruteForce& engine, long long from, long long to) {
  std::vector<Seen> scanned;
  std::vector<int> previous = engine.At(from);
  for (long long t = from + 1; t <= to; ++t) {
    const std::vector<int> now = engine.At(t);
    for (std::size_t f = 0; f < now.size(); ++f)
      if (now[f] != previous[f]) scanned.push_back({{t, previous[f], now[f]}, f});
    previous = now;
  }
  std::sort(scanned.begin(), scanned.end(), kByTime);
  return scanned;
}

// The map's changes in (from, to], in the order of ScanEverySecond.
std::vector<Seen> MappedBetween(const SensitivityMap& map, long long from, long long to) {
  std::vector<Seen> mapped;
  for (std::size_t f = 0; f < map.factors.size(); ++f)
    for (const FactorChange& change : map.factors[f].changes)
      if (change.offset > from && change.offset <= to) mapped.push_back({change, f});
  std::sort(mapped.begin(), mapped.end(), kByTime);
  return mapped;
}

TEST(Sensitivity, AgreesWithASecondBySecondScan) {
  testing::RandomCharts random(2017, 65.0);
  std::uniform_int_distribution<long long> stretchStart(-kWindow, kWindow - kStretch);
  int changesChecked = 0, cuspChangesChecked = 0, changesInStretches = 0;
  for (int chart = 0; chart < 200; ++chart) {
    const BirthData birth = random.Next();
    SCOPED_TRACE(Describe(birth));
    const auto map = MapSensitivity(birth, kWindow);
    ASSERT_TRUE(map);
    BruteForce engine(birth);
    const std::vector<int> atBirth = engine.At(0);

    for (std::size_t f = 0; f < map->factors.size(); ++f) {
      const FactorTimeline& factor = map->factors[f];
      EXPECT_EQ(factor.atBirth, atBirth[f]);
      int current = factor.atBirth;  // walking back from the birth, then forward
      for (auto change = factor.changes.rbegin(); change != factor.changes.rend(); ++change)
        if (change->offset <= 0) {
          EXPECT_EQ(change->after, current) << SensitivityFactors()[f].name;
          current = change->before;
        }
      for (std::size_t i = 0; i < factor.changes.size(); ++i) {
        const FactorChange& change = factor.changes[i];
        if (i > 0) {
          EXPECT_LT(factor.changes[i - 1].offset, change.offset);
        }
        EXPECT_EQ(engine.At(change.offset - 1)[f], change.before) << SensitivityFactors()[f].name;
        EXPECT_EQ(engine.At(change.offset)[f], change.after) << SensitivityFactors()[f].name;
        ++changesChecked;
        cuspChangesChecked += f >= FirstCuspFactor() ? 1 : 0;
      }
    }

    // Every second of a random stretch: exactly the changes the map holds there.
    const long long from = stretchStart(random.Engine());
    const std::vector<Seen> scanned = ScanEverySecond(engine, from, from + kStretch);
    EXPECT_EQ(MappedBetween(*map, from, from + kStretch), scanned) << "stretch " << from << ".." << from + kStretch;
    changesInStretches += static_cast<int>(scanned.size());
  }
  // The comparison is not empty: the maps found many changes, some inside the scanned stretches.
  EXPECT_GT(changesChecked, 2000);
  EXPECT_GT(cuspChangesChecked, 2000);
  EXPECT_GT(changesInStretches, 50);
}

// Whole windows second by second where the cusps run fastest (just inside
// the polar circles), where Placidus falls back to Porphyry and the cusps turn
// back (beyond them), and in the systems whose cusps are not argued to advance.
struct FastCuspCase {
  double latitude;
  HouseSystem system;
  bool everySecond;  // the map reads the cusps at every second
};

class SensitivityFastCusps : public ::testing::TestWithParam<FastCuspCase> {};

TEST_P(SensitivityFastCusps, WholeWindowAgreesWithASecondBySecondScan) {
  const FastCuspCase& param = GetParam();
  constexpr long long kShortWindow = 20 * 60;
  int changes = 0;
  // Sidereal times round the day, so that the fastest stretch of the cusps falls in some window.
  for (int hour = 0; hour < 24; hour += 3) {
    const BirthData birth{21, 6, 1990, hour, 17, param.latitude, 25.0, 2.0, horoscope::taLahiri};
    SCOPED_TRACE(Describe(birth));
    const auto map = MapSensitivity(birth, kShortWindow, param.system);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->cuspsEverySecond, param.everySecond);
    EXPECT_EQ(map->houseNote.empty(), map->cuspSystem == param.system);
    BruteForce engine(birth, param.system);
    const std::vector<Seen> scanned = ScanEverySecond(engine, -kShortWindow, kShortWindow);
    EXPECT_EQ(MappedBetween(*map, -kShortWindow, kShortWindow), scanned);
    changes += static_cast<int>(scanned.size());
  }
  EXPECT_GT(changes, 100);
}

INSTANTIATE_TEST_SUITE_P(
    PolarCircles, SensitivityFastCusps,
    ::testing::Values(FastCuspCase{66.3, HouseSystem::Placidus, false},
                      FastCuspCase{-66.5, HouseSystem::Placidus, false},
                      FastCuspCase{66.3, HouseSystem::Campanus, false},
                      FastCuspCase{66.3, HouseSystem::Porphyry, false},
                      FastCuspCase{60.0, HouseSystem::Koch, true},
                      FastCuspCase{70.0, HouseSystem::Placidus, true},   // Porphyry instead
                      FastCuspCase{-80.0, HouseSystem::Equal, true}),
    [](const ::testing::TestParamInfo<FastCuspCase>& c) {
      std::ostringstream name;
      name << std::fabs(c.param.latitude) << (c.param.latitude < 0 ? "S_" : "N_") << HouseSystemName(c.param.system);
      return testing_names::CaseName(name.str());
    });

TEST(Sensitivity, FragileWhenAChangeIsWithinFiveMinutes) {
  const BirthData birth{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri};
  const auto wide = MapSensitivity(birth, 2 * 3600);
  ASSERT_TRUE(wide);
  const std::size_t lagna = 0;  // "Lagna D1"
  ASSERT_EQ(SensitivityFactors()[lagna].name, "Lagna D1");
  ASSERT_FALSE(wide->factors[lagna].changes.empty());
  const long long change = wide->factors[lagna].changes.front().offset;

  // The same birth stated at the whole minutes 4 and 6 minutes before that change.
  for (const long long minutesBefore : {4, 6}) {
    const ClockTime stated = Shifted(wide->stated, change - (change % 60) - minutesBefore * 60);
    const auto map = MapSensitivity(WithClock(birth, stated), 2 * 3600);
    ASSERT_TRUE(map);
    const FactorTimeline& factor = map->factors[lagna];
    ASSERT_NE(factor.Nearest(), nullptr);
    const long long nearest = factor.Nearest()->offset;
    EXPECT_EQ(factor.fragile, std::llabs(nearest) <= 300) << nearest;
    EXPECT_EQ(factor.fragile, minutesBefore == 4) << nearest;
  }
  EXPECT_FALSE(wide->factors[FirstCuspFactor() - 1].fragile);  // the antar does not change in minutes here
}

TEST(Sensitivity, WindowFromOneSecondToADay) {
  const BirthData birth{1, 1, 2000, 12, 0, 0, 0, 0, horoscope::taNone};
  EXPECT_FALSE(MapSensitivity(birth, 0));
  EXPECT_FALSE(MapSensitivity(birth, 24 * 3600 + 1));
  EXPECT_TRUE(MapSensitivity(birth, 1));
  const auto day = MapSensitivity(birth, 24 * 3600);
  ASSERT_TRUE(day);
  // Over two days the Lagna goes round twice: at least 24 sign changes.
  EXPECT_GE(day->factors[0].changes.size(), 24u);
  EXPECT_EQ(day->factors[0].changes.front().offset > -24 * 3600, true);
}

}  // namespace
}  // namespace orvano::analysis
