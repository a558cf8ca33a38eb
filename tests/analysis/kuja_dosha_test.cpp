// The Mars check: the six houses from the Lagna, the Moon and Venus, each
// exception on its own, and whether two charts cancel.
#include "analysis/kuja_dosha.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvano::analysis {
namespace {

using X = MarsException;

struct Case {
  const char* name;
  MarsCheckSigns signs;  // lagna, moon, venus, mars, jupiter
  std::array<int, 3> houses;
  bool afflictedBeforeExceptions;
  std::vector<X> exceptions;
  bool afflicted;
};

class MarsCase : public ::testing::TestWithParam<Case> {};

TEST_P(MarsCase, CountsHousesAndAppliesExceptions) {
  const Case& c = GetParam();
  const MarsCheck check = CheckMars(c.signs);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(check.fromReference[i].house, c.houses[i]) << i;
  EXPECT_EQ(check.afflictedBeforeExceptions, c.afflictedBeforeExceptions);
  EXPECT_EQ(check.exceptions, c.exceptions);
  EXPECT_EQ(check.afflicted, c.afflicted);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, MarsCase,
    ::testing::Values(
        Case{"SeventhFromLagnaInLibra", {1, 3, 5, 7, 2}, {7, 5, 3}, true, {}, true},
        Case{"NotInAnyOfTheSixHouses", {1, 1, 1, 3, 3}, {3, 3, 3}, false, {}, false},
        Case{"SecondInGemini", {2, 11, 11, 3, 6}, {2, 5, 5}, true, {X::SecondInMercurySign}, false},
        Case{"FourthInScorpio", {5, 6, 6, 8, 1}, {4, 3, 3}, true, {X::FourthInOwnSign}, false},
        Case{"SeventhInCapricorn", {4, 1, 2, 10, 6}, {7, 10, 9}, true, {X::SeventhInCancerOrCapricorn}, false},
        Case{"EighthInSagittarius", {2, 7, 12, 9, 1}, {8, 3, 10}, true, {X::EighthInJupiterSign}, false},
        Case{"TwelfthInTaurus", {3, 6, 6, 2, 9}, {12, 9, 9}, true, {X::TwelfthInVenusSign}, false},
        // The 7th from the Lagna is lifted, but the 12th from the Moon and the
        // 8th from Venus are not.
        Case{"OneReferenceLiftedOthersStand", {4, 11, 3, 10, 6}, {7, 12, 8}, true,
             {X::SeventhInCancerOrCapricorn}, true},
        Case{"InLeo", {5, 1, 1, 5, 2}, {1, 5, 5}, true, {X::InLeoOrAquarius}, false},
        Case{"WithJupiter", {1, 6, 6, 2, 2}, {2, 9, 9}, true, {X::WithJupiterOrMoon}, false},
        Case{"VenusInLagna", {1, 9, 1, 4, 6}, {4, 8, 4}, true, {X::JupiterOrVenusInLagna}, false}),
    [](const ::testing::TestParamInfo<Case>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(MarsBalance, TwoAfflictedChartsCancelOneAloneStands) {
  const MarsCheck afflicted = CheckMars({1, 3, 5, 7, 2});
  const MarsCheck free = CheckMars({1, 1, 1, 3, 3});
  ASSERT_TRUE(afflicted.afflicted);
  ASSERT_FALSE(free.afflicted);
  EXPECT_EQ(BalanceMars(afflicted, afflicted), MarsBalance::BothCancel);
  EXPECT_EQ(BalanceMars(afflicted, free), MarsBalance::BrideOnly);
  EXPECT_EQ(BalanceMars(free, afflicted), MarsBalance::GroomOnly);
  EXPECT_EQ(BalanceMars(free, free), MarsBalance::Neither);
}

}  // namespace
}  // namespace orvano::analysis
