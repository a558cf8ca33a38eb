// The ten poruthams of hand-worked pairs, the dina rule for a star matched
// with itself or with the star before it, and the verdict.
#include "analysis/porutham.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace orvano::analysis {
namespace {

BirthStar Star(double moonLongitude) { return *BirthStarFromMoonLongitude(moonLongitude); }

struct Pair {
  const char* name;
  double brideMoon;
  double groomMoon;
  // dina, gana, mahendra, stree deergha, yoni, rasi, rasiyathipathi, vasya, rajju, vedha
  std::array<bool, kPoruthamCount> agrees;
  PoruthamVerdict verdict;
};

class PoruthamPair : public ::testing::TestWithParam<Pair> {};

TEST_P(PoruthamPair, AgreesPoruthamByPorutham) {
  const Pair& pair = GetParam();
  const PoruthamMatch match = MatchPoruthams(Star(pair.brideMoon), Star(pair.groomMoon));
  int agreeing = 0;
  for (std::size_t i = 0; i < pair.agrees.size(); ++i) {
    EXPECT_EQ(match.poruthams[i].porutham, static_cast<Porutham>(i));
    EXPECT_EQ(match.poruthams[i].agrees, pair.agrees[i]) << "porutham " << i;
    agreeing += pair.agrees[i];
  }
  EXPECT_EQ(match.agreeing, agreeing);
  EXPECT_EQ(match.verdict, pair.verdict);
}

constexpr bool T = true;
constexpr bool F = false;

INSTANTIATE_TEST_SUITE_P(
    Pairs, PoruthamPair,
    ::testing::Values(
        // Aswini bride, Bharani groom, both Aries: the count is 2.
        Pair{"AswiniBharani", 1.0, 14.5, {T, T, F, F, T, T, T, F, T, T}, PoruthamVerdict::Good},
        // Aswini bride, Jyestha groom (Scorpio): count 18, both Pada rajju and
        // a vedha pair, so five agreements do not save it.
        Pair{"AswiniJyestha", 1.0, 227.5, {T, F, F, T, T, F, T, T, F, F}, PoruthamVerdict::NotRecommended},
        // Rohini bride (Taurus), Hastha groom (Virgo): count 10 is mahendra;
        // both Kanta rajju.
        Pair{"RohiniHastha", 41.0, 161.0, {F, T, T, F, T, F, T, F, F, T}, PoruthamVerdict::NotRecommended},
        // Magha bride, Uttara Phalguni groom, both Leo: five agree with rajju
        // and vedha among them.
        Pair{"MaghaUttaraPhalguni", 121.0, 147.5, {F, F, F, F, T, T, T, F, T, T}, PoruthamVerdict::Acceptable}),
    [](const ::testing::TestParamInfo<Pair>& paramInfo) { return std::string(paramInfo.param.name); });

struct DinaCase {
  double brideMoon;
  double groomMoon;
  bool agrees;
};

TEST(DinaPorutham, OneStarAgreesOnlyForItsListAndTheStarBeforeOnlyInOneSign) {
  const DinaCase cases[] = {
      {41.0, 48.0, true},     // Rohini with Rohini: among the best of one star
      {227.5, 230.0, false},  // Jyestha with Jyestha: one of the nine that do not
      {14.5, 1.0, true},      // Bharani bride, Aswini groom: count 27 within Aries
      {31.0, 14.5, false},    // Krittika in Taurus, Bharani in Aries: count 27 across signs
      {1.0, 81.0, false},     // count 7 (Punarvasu) is not good; count 9 (Aslesha) is
      {1.0, 107.5, true},
  };
  for (const DinaCase& c : cases)
    EXPECT_EQ(MatchPoruthams(Star(c.brideMoon), Star(c.groomMoon)).poruthams[0].agrees, c.agrees)
        << c.brideMoon << " " << c.groomMoon;
}

// One star for both, star by star, as the list of a shared birth star
// classes them (astrologysikho.online, ?p=4901): eight best and ten middling
// agree, nine do not. Each Moon stands 1 degree into the star, the groom's
// 3 degrees, so both share star and sign.
TEST(DinaPorutham, EachStarSharedByBothAgreesAsTheListOfOneStarSays) {
  constexpr std::array<const char*, 27> kNames = {
      "Aswini", "Bharani", "Krittika", "Rohini", "Mrigashira", "Ardra", "Punarvasu", "Pushya", "Aslesha",
      "Magha", "PurvaPhalguni", "UttaraPhalguni", "Hastha", "Chitra", "Swati", "Vishakha", "Anuradha",
      "Jyestha", "Moola", "Purvashada", "Uttarashada", "Shravana", "Dhanistha", "ShathaBhishag",
      "PurvaBhadrapada", "UttaraBhadrapada", "Revati"};
  const std::string rejected = " Bharani Pushya Aslesha Swati Jyestha Moola Dhanistha ShathaBhishag PurvaBhadrapada ";
  for (int star = 0; star < 27; ++star) {
    const double start = star * 40.0 / 3.0;
    const std::string name = kNames[static_cast<std::size_t>(star)];
    const bool agrees = rejected.find(" " + name + " ") == std::string::npos;
    EXPECT_EQ(MatchPoruthams(Star(start + 1.0), Star(start + 3.0)).poruthams[0].agrees, agrees) << name;
  }
}

}  // namespace
}  // namespace orvano::analysis
