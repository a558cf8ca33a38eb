// Hand-worked pairs of birth stars, kuta by kuta, and the cancellations of
// the nadi and bhakoot doshas one rule at a time. Longitudes are sidereal
// Moon longitudes; each case says where its stars stand.
#include "analysis/ashtakoota.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace orvano::analysis {
namespace {

using Rules = std::vector<DoshaCancellation>;
using C = DoshaCancellation;

struct Pair {
  const char* name;
  double brideMoon;
  double groomMoon;
  std::array<double, kKutaCount> points;  // varna .. nadi
  Rules nadiCancelledBy;
  Rules bhakootCancelledBy;
  double adjustedTotal;
};

class HandWorkedPair : public ::testing::TestWithParam<Pair> {};

AshtakootaResult Score(double brideMoon, double groomMoon) {
  return ScoreAshtakoota(*BirthStarFromMoonLongitude(brideMoon), *BirthStarFromMoonLongitude(groomMoon));
}

TEST_P(HandWorkedPair, ScoresEachKutaAndTheAdjustment) {
  const Pair& pair = GetParam();
  const AshtakootaResult result = Score(pair.brideMoon, pair.groomMoon);
  double total = 0.0;
  for (int i = 0; i < kKutaCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    EXPECT_EQ(result.kutas[index].points, pair.points[index]) << "kuta " << i;
    total += pair.points[index];
  }
  EXPECT_EQ(result.total, total);
  EXPECT_EQ(result.nadi.dosha, pair.points[7] == 0.0);
  EXPECT_EQ(result.bhakoot.dosha, pair.points[6] == 0.0);
  EXPECT_EQ(result.nadi.cancelledBy, pair.nadiCancelledBy);
  EXPECT_EQ(result.bhakoot.cancelledBy, pair.bhakootCancelledBy);
  EXPECT_EQ(result.adjustedTotal, pair.adjustedTotal);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, HandWorkedPair,
    ::testing::Values(
        // Aswini pada 1 (1 deg) for both: one star, sign and pada; nadi dosha stands.
        Pair{"SameStarSamePada", 1.0, 1.0, {1, 2, 3, 4, 5, 6, 7, 0}, {}, {}, 28.0},
        // Aswini pada 1 and pada 3 (8 deg): the padas differ, nadi dosha lifted.
        Pair{"SameStarOtherPada", 1.0, 8.0, {1, 2, 3, 4, 5, 6, 7, 0}, {C::SameNakshatraOtherPada}, {}, 36.0},
        // Krittika in Aries (27 deg) and in Taurus (31 deg): nadi lifted by the
        // two signs; bhakoot 2/12 stands (Mars and Venus are neutral); varna 0
        // (a Vaishya groom), maitri 3.
        Pair{"SameStarOtherSign", 27.0, 31.0, {0, 2, 3, 4, 3, 6, 0, 0}, {C::SameNakshatraOtherSign}, {}, 26.0},
        // Rohini bride (41 deg) and Mrigashira groom (54 1/3 deg): every kuta full.
        Pair{"FullScore", 41.0, 54.0 + 1.0 / 3.0, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, 36.0},
        // The reverse: a Deva bride with a Manushya groom earns 5 gana points.
        Pair{"FullScoreReversed", 54.0 + 1.0 / 3.0, 41.0, {1, 2, 3, 4, 5, 5, 7, 8}, {}, {}, 35.0},
        // Jyestha bride (227 2/3 deg, Scorpio) and Ardra groom (67 2/3 deg,
        // Gemini): the near-zero extreme; both doshas stand.
        Pair{"NearZero", 227.0 + 2.0 / 3.0, 67.0 + 2.0 / 3.0, {0, 1, 1.5, 0, 0.5, 0, 0, 0}, {}, {}, 3.0},
        // Aswini bride (Aries) and Anuradha groom (214 1/3 deg, Scorpio): bhakoot
        // 6/8 lifted, both signs being Mars's.
        Pair{"Bhakoot6And8SameLord", 1.0, 214.0 + 1.0 / 3.0, {1, 1, 1.5, 3, 5, 6, 0, 8}, {}, {C::SameSignLord}, 32.5},
        // Pushya bride (94 1/3 deg, Cancer) and Magha groom (121 deg, Leo):
        // bhakoot 2/12 lifted, the Moon and the Sun being mutual friends.
        Pair{"Bhakoot2And12FriendlyLords", 94.0 + 1.0 / 3.0, 121.0, {0, 1, 1.5, 1, 5, 1, 0, 8}, {},
             {C::FriendlySignLords}, 24.5},
        // Krittika pada 2 (31 deg) and Rohini (41 deg), both in Taurus and
        // both Antya: nadi lifted by the one sign.
        Pair{"NadiSameSignOtherStar", 31.0, 41.0, {1, 2, 3, 2, 5, 0, 7, 0}, {C::SameSignOtherNakshatra}, {}, 28.0},
        // Aswini (Aries) and Jyestha (227 2/3 deg, Scorpio), both Adi: two
        // signs of Mars lift nadi and bhakoot alike.
        Pair{"NadiAndBhakootSameLord", 1.0, 227.0 + 2.0 / 3.0, {1, 1, 3, 3, 5, 1, 0, 0}, {C::SameSignLord},
             {C::SameSignLord}, 29.0}),
    [](const ::testing::TestParamInfo<Pair>& paramInfo) { return std::string(paramInfo.param.name); });

// Tara counted both ways: a count of 3, 5 or 7 in the cycle of nine is lost.
TEST(Tara, ThirdFifthAndSeventhPlacesOfEveryNineAreLost) {
  for (int count = 1; count <= 27; ++count) {
    const int place = (count - 1) % 9 + 1;
    EXPECT_EQ(IsGoodTara(count), place != 3 && place != 5 && place != 7) << count;
  }
}

TEST(Bhakoot, DoshaForTwoTwelveFiveNineAndSixEightFromEitherSide) {
  for (int bride = 1; bride <= 12; ++bride) {
    for (int groom = 1; groom <= 12; ++groom) {
      const int distance = (groom - bride + 12) % 12 + 1;
      const bool expected = distance == 2 || distance == 12 || distance == 5 || distance == 9 ||
                            distance == 6 || distance == 8;
      EXPECT_EQ(IsBhakootDosha(bride, groom), expected) << bride << " " << groom;
      EXPECT_EQ(IsBhakootDosha(bride, groom), IsBhakootDosha(groom, bride));
    }
  }
}

}  // namespace
}  // namespace orvano::analysis
