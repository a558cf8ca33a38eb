// Over thousands of random charts, every system's periods tile the life
// without gap or overlap at every level, and the running periods at a moment
// are the ones whose spans hold it.
#include <gtest/gtest.h>

#include <random>

#include "analysis/dasa/dasa_catalogue.h"

namespace orvano::analysis::dasa {
namespace {

ChartFacts RandomFacts(std::mt19937_64& random) {
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  ChartFacts facts;
  for (double& l : facts.longitude) l = longitude(random);
  return facts;
}

// Children begin where the parent does, each where the one before ends, and the last ends with the parent.
void ExpectTiles(const DasaPeriod& parent, int level, int levels) {
  if (level == levels) {
    EXPECT_TRUE(parent.periods.empty());
    return;
  }
  ASSERT_FALSE(parent.periods.empty()) << parent.lordName << " at level " << level;
  EXPECT_EQ(parent.periods.front().start, parent.start);
  EXPECT_EQ(parent.periods.back().end, parent.end);
  for (std::size_t i = 0; i < parent.periods.size(); ++i) {
    const DasaPeriod& child = parent.periods[i];
    EXPECT_LT(child.start, child.end);
    if (i > 0) {
      EXPECT_EQ(child.start, parent.periods[i - 1].end);
    }
    ExpectTiles(child, level + 1, levels);
  }
}

void ExpectLifeTiled(const DasaSystem& system, const ChartFacts& facts, int levels, std::mt19937_64& random) {
  SCOPED_TRACE(system.Id());
  const std::vector<DasaPeriod> mahas = BuildDasaTree(system, facts, levels);
  ASSERT_FALSE(mahas.empty());
  EXPECT_LE(mahas.front().start, 0.0);
  EXPECT_GT(mahas.front().end, 0.0);
  EXPECT_GE(mahas.back().end, kLifeYears);
  for (std::size_t i = 0; i < mahas.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(mahas[i].start, mahas[i - 1].end);
    }
    ExpectTiles(mahas[i], 1, levels);
  }
  const double moment = std::uniform_real_distribution<double>(0.0, kLifeYears)(random);
  const std::vector<const DasaPeriod*> inTree = RunningPeriods(mahas, moment);
  const std::vector<DasaPeriod> running = RunningDasa(system, facts, levels, moment);
  ASSERT_EQ(inTree.size(), static_cast<std::size_t>(levels));
  ASSERT_EQ(running.size(), inTree.size());
  for (std::size_t i = 0; i < running.size(); ++i) {
    EXPECT_LE(inTree[i]->start, moment);
    EXPECT_LT(moment, inTree[i]->end);
    EXPECT_EQ(running[i].lord, inTree[i]->lord);
    EXPECT_EQ(running[i].start, inTree[i]->start);
    EXPECT_EQ(running[i].end, inTree[i]->end);
  }
}

TEST(Tiling, EverySystemToThreeLevelsOverThousandsOfCharts) {
  std::mt19937_64 random(46);
  for (int chart = 0; chart < 2000; ++chart) {
    const ChartFacts facts = RandomFacts(random);
    for (const DasaSystem* system : AllDasaSystems()) ExpectLifeTiled(*system, facts, 3, random);
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(Tiling, EverySystemToFiveLevels) {
  std::mt19937_64 random(5);
  for (int chart = 0; chart < 10; ++chart) {
    const ChartFacts facts = RandomFacts(random);
    for (const DasaSystem* system : AllDasaSystems()) ExpectLifeTiled(*system, facts, 5, random);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace orvano::analysis::dasa
