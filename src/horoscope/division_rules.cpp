// The rule of each of the sixteen divisions, as Brihat Parashara Hora Shastra
// (chapter 6, the sixteen divisions of a sign) gives it; most programs follow
// that text. Signs are 0-based here (0 Aries .. 11 Pisces).
#include "horoscope/division_rules.h"

#include <utility>

#include "horoscope/arithmetic.h"

namespace orvano::horoscope {
namespace {

enum Sign : int {
  Aries, Taurus, Gemini, Cancer, Leo, Virgo, Libra, Scorpio, Sagittarius, Capricorn, Aquarius, Pisces
};

using enum DivisionCounting;
using enum SignGrouping;

constexpr DivisionRule Continuous(int n) { return {n, ContinuousFromAries, All, false, 1, {}, {}, 0}; }

constexpr DivisionRule FromSign(int n, SignGrouping grouping, std::array<int, 3> start, int step = 1) {
  return {n, FromStartSign, grouping, true, step, start, {}, 0};
}

constexpr DivisionRule FromFixedSign(int n, SignGrouping grouping, std::array<int, 3> start) {
  return {n, FromStartSign, grouping, false, 1, start, {}, 0};
}

constexpr DivisionRule Listed(int n, SignGrouping grouping, bool relative,
                              std::array<std::array<DivisionPart, 5>, 2> parts, int partCount) {
  return {n, DegreeTable, grouping, relative, 1, {}, parts, partCount};
}

constexpr DivisionRule Classic(DivisionRule rule) {
  rule.classic = true;
  return rule;
}

}  // namespace

namespace {

constexpr std::array<DivisionRule, kDivisionCount> kRuleTable = {{
    // D1 rashi: the sign itself.
    Classic(Continuous(1)),
    // D2 hora: odd signs, first half the Sun's (Leo), second the Moon's
    // (Cancer); even signs the reverse.
    Listed(2, Parity, false, {{{{{15, Leo}, {30, Cancer}}}, {{{15, Cancer}, {30, Leo}}}}}, 2),
    // D3 drekkana: thirds of 10°: the sign, its 5th, its 9th.
    Classic(Listed(3, All, true, {{{{{10, 0}, {20, 4}, {30, 8}}}}}, 3)),
    // D4 chaturthamsa: quarters of 7°30′: the sign, its 4th, 7th and 10th.
    FromSign(4, All, {0}, 3),
    // D7 saptamsa: odd signs from the sign, even signs from its 7th; the same
    // as sevenths counted on from Aries.
    Classic(Continuous(7)),
    // D9 navamsa: movable signs from the sign, fixed from its 9th, dual from
    // its 5th; the same as ninths counted on from Aries.
    Classic(Continuous(9)),
    // D10 dasamsa: odd signs from the sign, even signs from its 9th.
    Classic(FromSign(10, Parity, {0, 8})),
    // D12 dwadasamsa: from the sign itself.
    Classic(FromSign(12, All, {0})),
    // D16 shodasamsa: movable signs from Aries, fixed from Leo, dual from
    // Sagittarius; the same as sixteenths counted on from Aries.
    Classic(Continuous(16)),
    // D20 vimsamsa: movable signs from Aries, fixed from Sagittarius, dual
    // from Leo; the same as twentieths counted on from Aries.
    Continuous(20),
    // D24 siddhamsa (chaturvimsamsa): odd signs from Leo, even from Cancer.
    FromFixedSign(24, Parity, {Leo, Cancer}),
    // D27 bhamsa (nakshatramsa): fiery signs from Aries, earthy from Cancer,
    // airy from Libra, watery from Capricorn; the same as counting on from Aries.
    Continuous(27),
    // D30 trimsamsa, unequal parts: odd signs Mars 5° (Aries), Saturn 5°
    // (Aquarius), Jupiter 8° (Sagittarius), Mercury 7° (Gemini), Venus 5°
    // (Libra); even signs Venus 5° (Taurus), Mercury 7° (Virgo), Jupiter 8°
    // (Pisces), Saturn 5° (Capricorn), Mars 5° (Scorpio).
    Listed(30, Parity, false,
           {{{{{5, Aries}, {10, Aquarius}, {18, Sagittarius}, {25, Gemini}, {30, Libra}}},
             {{{5, Taurus}, {12, Virgo}, {20, Pisces}, {25, Capricorn}, {30, Scorpio}}}}},
           5),
    // D40 khavedamsa: odd signs from Aries, even signs from Libra.
    FromFixedSign(40, Parity, {Aries, Libra}),
    // D45 akshavedamsa: movable signs from Aries, fixed from Leo, dual from
    // Sagittarius.
    FromFixedSign(45, Modality, {Aries, Leo, Sagittarius}),
    // D60 shashtiamsa: half degrees counted from the sign itself.
    FromSign(60, All, {0}),
}};

// Inline here, so that with a rule known at compile time the classic vargas
// below fold to their own arithmetic and share λ/30 and its parts.
inline int SignInDivision(const DivisionRule& rule, double longitude) {
  const double signs = longitude / 30;
  const int s = TruncInt(signs);
  const int group = rule.grouping == Parity ? s % 2 : rule.grouping == Modality ? s % 3 : 0;
  const int base = rule.relative ? s : 0;
  const double degrees = rule.classic ? Frac(signs) * 30 : longitude - 30.0 * s;
  int sign = 0;
  switch (rule.counting) {
    case ContinuousFromAries:
      sign = TruncInt(longitude * rule.number / 30);
      break;
    case FromStartSign:
      sign = base + At(rule.start, group) +
             TruncInt(rule.classic ? Frac(signs) * rule.number : degrees * rule.number / 30) * rule.step;
      break;
    case DegreeTable: {
      const auto& parts = At(rule.parts, group);
      int part = 0;
      while (part < rule.partCount - 1 && !(degrees < At(parts, part).upperDegrees)) ++part;
      sign = base + At(parts, part).sign;
      break;
    }
  }
  return sign % 12 + 1;
}

constexpr std::size_t kClassicCount = [] {
  std::size_t count = 0;
  for (const DivisionRule& rule : kRuleTable) count += rule.classic ? 1 : 0;
  return count;
}();
static_assert(kClassicCount == kClassicVargaCount);

// Indices into the table of the classic divisions, in table order.
constexpr std::array<std::size_t, kClassicVargaCount> kClassicIndex = [] {
  std::array<std::size_t, kClassicVargaCount> index{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < kRuleTable.size(); ++i)
    if (kRuleTable[i].classic) index[next++] = i;
  return index;
}();

template <std::size_t... Slot>
std::array<int, kClassicVargaCount> ClassicSigns(double longitude, std::index_sequence<Slot...>) {
  return {SignInDivision(kRuleTable[kClassicIndex[Slot]], longitude)...};
}

}  // namespace

const std::array<DivisionRule, kDivisionCount> kDivisionRules = kRuleTable;

int DivisionSign(const DivisionRule& rule, double longitude) { return SignInDivision(rule, longitude); }

std::array<int, kClassicVargaCount> ClassicVargaSigns(double longitude) {
  return ClassicSigns(longitude, std::make_index_sequence<kClassicVargaCount>());
}

}  // namespace orvano::horoscope
