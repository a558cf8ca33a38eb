// The matching tables as the texts give them: which are symmetric, where the
// one that is not (gana) differs by reading direction, and the class
// counts every source agrees on.
#include "analysis/matching_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace orvano::analysis {
namespace {

template <typename Enum>
Enum Nth(int index) {
  return static_cast<Enum>(index);
}

TEST(MatchingTables, EveryGanaYoniAndNadiHoldsItsShareOfStars) {
  std::map<Gana, int> gana;
  std::map<Yoni, int> yoni;
  std::map<Nadi, int> nadi;
  std::map<Rajju, int> rajju;
  for (int star = 0; star < kNakshatraCount; ++star) {
    const NakshatraClasses& classes = ClassesOfNakshatra(star);
    ++gana[classes.gana];
    ++yoni[classes.yoni];
    ++nadi[classes.nadi];
    ++rajju[classes.rajju];
  }
  for (const auto& [g, count] : gana) EXPECT_EQ(count, 9);
  for (const auto& [n, count] : nadi) EXPECT_EQ(count, 9);
  // Two stars for each yoni but the Mongoose, whose second star is Abhijit.
  EXPECT_EQ(yoni.size(), 14U);
  for (const auto& [y, count] : yoni) EXPECT_EQ(count, y == Yoni::Mongoose ? 1 : 2);
  EXPECT_EQ((std::map<Rajju, int>{{Rajju::Pada, 6}, {Rajju::Kati, 6}, {Rajju::Nabhi, 6},
                                  {Rajju::Kanta, 6}, {Rajju::Sira, 3}}),
            rajju);
}

// Yoni: the points grade the relation of two animals, so either partner may
// hold either yoni. The two pairs that the published grid gives differently
// in its two rows read as its earlier row: Horse-Hare 3, Buffalo-Lion 1.
TEST(MatchingTables, YoniIsSymmetric) {
  for (int i = 0; i < kYoniCount; ++i) {
    EXPECT_EQ(YoniPoints(Nth<Yoni>(i), Nth<Yoni>(i)), 4);
    for (int j = i + 1; j < kYoniCount; ++j) {
      const Yoni a = Nth<Yoni>(i);
      const Yoni b = Nth<Yoni>(j);
      EXPECT_EQ(YoniPoints(a, b), YoniPoints(b, a)) << i << " " << j;
    }
  }
  EXPECT_EQ(YoniPoints(Yoni::Horse, Yoni::Hare), 3);
  EXPECT_EQ(YoniPoints(Yoni::Hare, Yoni::Horse), 3);
  EXPECT_EQ(YoniPoints(Yoni::Buffalo, Yoni::Lion), 1);
  EXPECT_EQ(YoniPoints(Yoni::Lion, Yoni::Buffalo), 1);
}

TEST(MatchingTables, TheSevenSwornEnemyYonisScoreNothing) {
  const std::set<std::pair<Yoni, Yoni>> enemies = {
      {Yoni::Horse, Yoni::Buffalo}, {Yoni::Elephant, Yoni::Lion}, {Yoni::Sheep, Yoni::Monkey},
      {Yoni::Serpent, Yoni::Mongoose}, {Yoni::Dog, Yoni::Hare}, {Yoni::Cat, Yoni::Rat},
      {Yoni::Cow, Yoni::Tiger}};
  for (int i = 0; i < kYoniCount; ++i) {
    for (int j = 0; j < kYoniCount; ++j) {
      const Yoni a = Nth<Yoni>(i);
      const Yoni b = Nth<Yoni>(j);
      const bool enemy = enemies.count({a, b}) + enemies.count({b, a}) != 0;
      EXPECT_EQ(AreEnemyYonis(a, b), enemy) << i << " " << j;
      EXPECT_EQ(YoniPoints(a, b) == 0, enemy) << i << " " << j;
    }
  }
}

// Gana: read from the bride's side; the mixed pairs differ by direction.
TEST(MatchingTables, GanaFavoursTheGroomOfTheHigherGana) {
  struct Case {
    Gana bride;
    Gana groom;
    int points;
  };
  const Case cases[] = {
      {Gana::Deva, Gana::Deva, 6},         {Gana::Manushya, Gana::Manushya, 6},
      {Gana::Rakshasa, Gana::Rakshasa, 6}, {Gana::Manushya, Gana::Deva, 6},
      {Gana::Deva, Gana::Manushya, 5},     {Gana::Deva, Gana::Rakshasa, 1},
      {Gana::Rakshasa, Gana::Deva, 0},     {Gana::Manushya, Gana::Rakshasa, 0},
      {Gana::Rakshasa, Gana::Manushya, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GanaPoints(c.bride, c.groom), c.points)
        << static_cast<int>(c.bride) << " " << static_cast<int>(c.groom);
}

TEST(MatchingTables, VashyaIsSymmetricWithTwoPointsForOneClass) {
  for (int i = 0; i < kVashyaCount; ++i) {
    EXPECT_EQ(VashyaPoints(Nth<Vashya>(i), Nth<Vashya>(i)), 2.0);
    for (int j = 0; j < kVashyaCount; ++j) {
      EXPECT_EQ(VashyaPoints(Nth<Vashya>(i), Nth<Vashya>(j)), VashyaPoints(Nth<Vashya>(j), Nth<Vashya>(i)));
      if (i != j) {
        EXPECT_LT(VashyaPoints(Nth<Vashya>(i), Nth<Vashya>(j)), 2.0);
      }
    }
  }
}

TEST(MatchingTables, SagittariusAndCapricornChangeVashyaAtFifteenDegrees) {
  EXPECT_EQ(VashyaOfSign(9, 14.999), Vashya::Manava);
  EXPECT_EQ(VashyaOfSign(9, 15.0), Vashya::Chatushpada);
  EXPECT_EQ(VashyaOfSign(10, 14.999), Vashya::Chatushpada);
  EXPECT_EQ(VashyaOfSign(10, 15.0), Vashya::Jalachara);
  EXPECT_EQ(VashyaOfSign(5, 29.0), Vashya::Vanachara);
  EXPECT_EQ(VashyaOfSign(8, 1.0), Vashya::Keeta);
}

// Graha maitri: symmetric, 5 for one lord, and the published grid's cells
// for a few pairs of every kind of friendship.
TEST(MatchingTables, LordFriendshipPointsAreSymmetricAndFollowTheGrid) {
  for (int i = 0; i < kLordCount; ++i) {
    EXPECT_EQ(LordFriendshipPoints(Nth<Lord>(i), Nth<Lord>(i)), 5.0);
    for (int j = 0; j < kLordCount; ++j)
      EXPECT_EQ(LordFriendshipPoints(Nth<Lord>(i), Nth<Lord>(j)),
                LordFriendshipPoints(Nth<Lord>(j), Nth<Lord>(i)));
  }
  struct Case {
    Lord a;
    Lord b;
    double points;
  };
  const Case cases[] = {
      {Lord::Sun, Lord::Moon, 5.0},     {Lord::Sun, Lord::Mercury, 4.0},   {Lord::Mars, Lord::Venus, 3.0},
      {Lord::Moon, Lord::Mercury, 1.0}, {Lord::Moon, Lord::Venus, 0.5},    {Lord::Sun, Lord::Saturn, 0.0},
      {Lord::Jupiter, Lord::Saturn, 3.0}, {Lord::Venus, Lord::Saturn, 5.0}, {Lord::Mars, Lord::Mercury, 0.5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LordFriendshipPoints(c.a, c.b), c.points) << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
}

TEST(MatchingTables, VarnaRunsByElementFromBrahminWaterToShudraAir) {
  const Varna expected[] = {Varna::Kshatriya, Varna::Vaishya, Varna::Shudra, Varna::Brahmin};
  for (int sign = 1; sign <= 12; ++sign) EXPECT_EQ(VarnaOfSign(sign), expected[(sign - 1) % 4]) << sign;
}

TEST(MatchingTables, VedhaPairsWorkBothWaysAndJoinTheThreeMarsStars) {
  EXPECT_TRUE(AreVedhaPair(0, 17));
  EXPECT_TRUE(AreVedhaPair(17, 0));
  EXPECT_TRUE(AreVedhaPair(26, 9));
  EXPECT_TRUE(AreVedhaPair(4, 13));
  EXPECT_TRUE(AreVedhaPair(22, 4));
  EXPECT_TRUE(AreVedhaPair(13, 22));
  EXPECT_FALSE(AreVedhaPair(0, 1));
  EXPECT_FALSE(AreVedhaPair(4, 4));
  int pairs = 0;
  for (int a = 0; a < 27; ++a)
    for (int b = a + 1; b < 27; ++b) pairs += AreVedhaPair(a, b);
  EXPECT_EQ(pairs, 15);
}

TEST(MatchingTables, VasyaSignsAreReadFromOneSignToTheOther) {
  EXPECT_TRUE(IsVasyaSign(1, 5));   // Leo is vasya to Aries
  EXPECT_FALSE(IsVasyaSign(5, 1));  // but Aries not to Leo
  EXPECT_TRUE(IsVasyaSign(10, 11));
  EXPECT_TRUE(IsVasyaSign(11, 1));
  EXPECT_FALSE(IsVasyaSign(3, 3));
}

}  // namespace
}  // namespace orvano::analysis
