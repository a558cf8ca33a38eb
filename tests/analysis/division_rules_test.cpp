// Each of the sixteen divisions at the first and the last arc-second of every
// part of every sign, against the rules of Brihat Parashara Hora Shastra,
// chapter 6, as written out by hand below.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "horoscope/division_rules.h"

namespace orvano::horoscope {
namespace {

constexpr double kHalfArcSecond = 0.5 / 3600;

// Sign 1..12 of longitude λ in division Dn.
int SignIn(int n, double longitude) {
  const int index = DivisionIndex(n);
  EXPECT_GE(index, 0) << "D" << n;
  return DivisionSign(kDivisionRules.at(static_cast<std::size_t>(index)), longitude);
}

// A division of equal parts: the first part of each sign Aries..Pisces falls
// in firstSign, each next part `step` signs further on.
struct EqualParts {
  int n;
  int step;
  std::array<int, 12> firstSign;
};

class EqualPartsTest : public testing::TestWithParam<EqualParts> {};

TEST_P(EqualPartsTest, FirstAndLastArcSecondOfEveryPart) {
  const EqualParts& d = GetParam();
  const double width = 30.0 / d.n;
  for (int sign = 1; sign <= 12; ++sign) {
    for (int part = 0; part < d.n; ++part) {
      const int expected = (d.firstSign[static_cast<std::size_t>(sign - 1)] - 1 + part * d.step) % 12 + 1;
      const double start = 30.0 * (sign - 1) + width * part;
      EXPECT_EQ(SignIn(d.n, start + kHalfArcSecond), expected) << "D" << d.n << " sign " << sign << " part " << part;
      EXPECT_EQ(SignIn(d.n, start + width - kHalfArcSecond), expected)
          << "D" << d.n << " sign " << sign << " part " << part << ", last arc-second";
    }
  }
}

constexpr std::array<int, 12> kItself = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

INSTANTIATE_TEST_SUITE_P(
    Parashara, EqualPartsTest,
    testing::Values(
        EqualParts{1, 1, kItself},
        // Drekkana: the sign, its 5th, its 9th.
        EqualParts{3, 4, kItself},
        // Chaturthamsa: the sign, its 4th, 7th, 10th.
        EqualParts{4, 3, kItself},
        // Saptamsa: odd signs from the sign, even signs from the 7th.
        EqualParts{7, 1, {1, 8, 3, 10, 5, 12, 7, 2, 9, 4, 11, 6}},
        // Navamsa: movable from the sign, fixed from the 9th, dual from the 5th.
        EqualParts{9, 1, {1, 10, 7, 4, 1, 10, 7, 4, 1, 10, 7, 4}},
        // Dasamsa: odd signs from the sign, even signs from the 9th.
        EqualParts{10, 1, {1, 10, 3, 12, 5, 2, 7, 4, 9, 6, 11, 8}},
        EqualParts{12, 1, kItself},
        // Shodasamsa: movable from Aries, fixed from Leo, dual from Sagittarius.
        EqualParts{16, 1, {1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9}},
        // Vimsamsa: movable from Aries, fixed from Sagittarius, dual from Leo.
        EqualParts{20, 1, {1, 9, 5, 1, 9, 5, 1, 9, 5, 1, 9, 5}},
        // Siddhamsa: odd signs from Leo, even signs from Cancer.
        EqualParts{24, 1, {5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4}},
        // Bhamsa: fiery from Aries, earthy from Cancer, airy from Libra, watery from Capricorn.
        EqualParts{27, 1, {1, 4, 7, 10, 1, 4, 7, 10, 1, 4, 7, 10}},
        // Khavedamsa: odd signs from Aries, even signs from Libra.
        EqualParts{40, 1, {1, 7, 1, 7, 1, 7, 1, 7, 1, 7, 1, 7}},
        // Akshavedamsa: movable from Aries, fixed from Leo, dual from Sagittarius.
        EqualParts{45, 1, {1, 5, 9, 1, 5, 9, 1, 5, 9, 1, 5, 9}},
        EqualParts{60, 1, kItself}),
    [](const testing::TestParamInfo<EqualParts>& p) { return "D" + std::to_string(p.param.n); });

// A division of listed parts: upper bounds in degrees and their signs, for
// odd and for even signs.
struct ListedParts {
  int n;
  std::vector<std::pair<double, int>> odd;
  std::vector<std::pair<double, int>> even;
};

class ListedPartsTest : public testing::TestWithParam<ListedParts> {};

TEST_P(ListedPartsTest, FirstAndLastArcSecondOfEveryPart) {
  const ListedParts& d = GetParam();
  for (int sign = 1; sign <= 12; ++sign) {
    const auto& parts = sign % 2 == 1 ? d.odd : d.even;
    double lower = 0;
    for (const auto& [upper, expected] : parts) {
      const double base = 30.0 * (sign - 1);
      EXPECT_EQ(SignIn(d.n, base + lower + kHalfArcSecond), expected) << "D" << d.n << " sign " << sign << " from " << lower;
      EXPECT_EQ(SignIn(d.n, base + upper - kHalfArcSecond), expected) << "D" << d.n << " sign " << sign << " to " << upper;
      lower = upper;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Parashara, ListedPartsTest,
    testing::Values(
        // Hora: odd signs the Sun's (Leo) then the Moon's (Cancer), even the reverse.
        ListedParts{2, {{15, 5}, {30, 4}}, {{15, 4}, {30, 5}}},
        // Trimsamsa: odd signs Mars 5°, Saturn 5°, Jupiter 8°, Mercury 7°, Venus 5°;
        // even signs Venus 5°, Mercury 7°, Jupiter 8°, Saturn 5°, Mars 5°.
        ListedParts{30,
                    {{5, 1}, {10, 11}, {18, 9}, {25, 3}, {30, 7}},
                    {{5, 2}, {12, 6}, {20, 12}, {25, 10}, {30, 8}}}),
    [](const testing::TestParamInfo<ListedParts>& p) { return "D" + std::to_string(p.param.n); });

TEST(DivisionRules, TableOrderAndExactBoundaries) {
  for (std::size_t i = 0; i < kDivisionRules.size(); ++i) EXPECT_EQ(kDivisionRules[i].number, kDivisionNumbers[i]);
  EXPECT_EQ(DivisionIndex(5), -1);
  // A boundary belongs to the part it opens.
  EXPECT_EQ(SignIn(3, 10.0), 5);
  EXPECT_EQ(SignIn(30, 5.0), 11);
  EXPECT_EQ(SignIn(30, 30.0 + 12.0), 12);
  EXPECT_EQ(SignIn(2, 45.0), 5);
  EXPECT_EQ(SignIn(60, 42.5), 3);  // part 25 of Taurus, counted from Taurus
  // The classic drekkana keeps its reading of 10° Taurus as 9.999…°.
  EXPECT_EQ(SignIn(3, 40.0), 2);
  // The end of the zodiac: the 60th part of Pisces counted from Pisces, the
  // 45th counted from Sagittarius.
  EXPECT_EQ(SignIn(60, 359.9999), 11);
  EXPECT_EQ(SignIn(45, 359.9999), 5);
}

}  // namespace
}  // namespace orvano::horoscope
