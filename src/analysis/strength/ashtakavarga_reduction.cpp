// Trikona and Ekadhipatya Shodhana, the pindas, and the Lagna's own
// Ashtakavarga for the Sarvashtakavarga with the Lagna.
#include "analysis/strength/ashtakavarga_reduction.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

#include "analysis/strength/shadbala.h"
#include "analysis/strength/strength_input.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

std::size_t At(int sign) { return static_cast<std::size_t>(sign - 1); }

// The signs counted from one sign: house h of sign s.
int SignAt(int sign, int house) { return (sign - 1 + house - 1) % 12 + 1; }

// The Lagna's own Ashtakavarga (BPHS 66): the houses, counted from each
// contributor, that give the Lagna a bindu; contributors Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn, Lagna. 49 bindus in all.
const std::array<std::initializer_list<int>, 8> kLagnaTable = {{
    {3, 4, 6, 10, 11, 12},
    {3, 6, 10, 11, 12},
    {1, 3, 6, 10, 11},
    {1, 2, 4, 6, 8, 10, 11},
    {1, 2, 4, 5, 6, 7, 9, 10, 11},
    {1, 2, 3, 4, 5, 8, 9},
    {1, 3, 4, 6, 10, 11},
    {3, 6, 10, 11},
}};

// The two signs of each planet that owns two: Mars, Venus, Mercury, Jupiter, Saturn.
constexpr std::array<std::array<int, 2>, 5> kSignPairs = {{{1, 8}, {2, 7}, {3, 6}, {9, 12}, {10, 11}}};

constexpr std::array<int, 12> kSignMultiplier = {7, 10, 8, 4, 10, 5, 7, 8, 9, 5, 11, 12};

int PlanetMultiplier(int body) {
  switch (body) {
    case kJupiter: return 10;
    case kMars: return 8;
    case kVenus: return 7;
    default: return 5;
  }
}

std::optional<int> CountOf(const FixedText& text) {
  const std::string_view view = text.view();
  const std::size_t first = view.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(view.data() + first, view.data() + view.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// The planet's row of the classic table, found by its caption.
std::optional<SignRow> ClassicRow(const THorosVCL& horoscope, std::string_view caption) {
  for (int row = 1; row <= kAshtakRows; ++row) {
    const FixedText& head = horoscope.AshtakTable[1][static_cast<std::size_t>(row)];
    if (head.view().substr(0, 2) != caption) continue;
    SignRow bindus{};
    for (int sign = 1; sign <= 12; ++sign) {
      const auto count = CountOf(horoscope.AshtakTable[static_cast<std::size_t>(sign + 1)][static_cast<std::size_t>(row)]);
      if (!count) return std::nullopt;
      bindus[At(sign)] = *count;
    }
    return bindus;
  }
  return std::nullopt;
}

}  // namespace

SignRow TrikonaShodhana(const SignRow& bindus) {
  SignRow reduced = bindus;
  for (int first = 1; first <= 4; ++first) {
    const int smallest = std::min({bindus[At(first)], bindus[At(first + 4)], bindus[At(first + 8)]});
    for (const int sign : {first, first + 4, first + 8}) reduced[At(sign)] -= smallest;
  }
  return reduced;
}

SignRow EkadhipatyaShodhana(const SignRow& afterTrikona, const std::array<bool, 12>& occupied) {
  SignRow reduced = afterTrikona;
  for (const auto& [a, b] : kSignPairs) {
    int& countA = reduced[At(a)];
    int& countB = reduced[At(b)];
    const bool heldA = occupied[At(a)], heldB = occupied[At(b)];
    if (countA == 0 || countB == 0 || (heldA && heldB)) continue;
    if (!heldA && !heldB) {
      const int smaller = countA == countB ? 0 : std::min(countA, countB);
      countA = countB = smaller;
      continue;
    }
    int& empty = heldA ? countB : countA;
    const int held = heldA ? countA : countB;
    empty = held < empty ? empty - held : 0;
  }
  return reduced;
}

Pindas PindasOf(const SignRow& reduced, const std::array<int, 7>& planetSigns) {
  Pindas pindas;
  for (int sign = 1; sign <= 12; ++sign) pindas.rasi += reduced[At(sign)] * kSignMultiplier[At(sign)];
  for (std::size_t i = 0; i < planetSigns.size(); ++i)
    pindas.graha += reduced[At(planetSigns[i])] * PlanetMultiplier(kShadbalaPlanets[i]);
  pindas.shodhya = pindas.rasi + pindas.graha;
  return pindas;
}

std::optional<AshtakavargaReduction> AshtakavargaReductionOf(const THorosVCL& horoscope) {
  static constexpr std::array<std::string_view, 7> kCaptions = {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa"};
  if (!horoscope.Calculated || !horoscope.InputFull()) return std::nullopt;
  std::array<int, 7> planetSigns{};
  std::array<bool, 12> occupied{};
  for (std::size_t i = 0; i < planetSigns.size(); ++i) {
    planetSigns[i] = SignOf(horoscope.BodyLongitude[static_cast<std::size_t>(kShadbalaPlanets[i])]);
    occupied[At(planetSigns[i])] = true;
  }
  AshtakavargaReduction result;
  for (std::size_t i = 0; i < result.planets.size(); ++i) {
    const std::optional<SignRow> bindus = ClassicRow(horoscope, kCaptions[i]);
    if (!bindus) return std::nullopt;
    PlanetReduction& planet = result.planets[i];
    planet.body = kShadbalaPlanets[i];
    planet.bindus = *bindus;
    planet.trikona = TrikonaShodhana(planet.bindus);
    planet.ekadhipatya = EkadhipatyaShodhana(planet.trikona, occupied);
    planet.pindas = PindasOf(planet.ekadhipatya, planetSigns);
    for (int sign = 1; sign <= 12; ++sign) result.sarvaWithoutLagna[At(sign)] += planet.bindus[At(sign)];
  }
  const int lagnaSign = SignOf(horoscope.BodyLongitude[kLagna]);
  for (std::size_t c = 0; c < kLagnaTable.size(); ++c) {
    const int from = c < planetSigns.size() ? planetSigns[c] : lagnaSign;
    for (const int house : kLagnaTable[c]) ++result.lagnaBindus[At(SignAt(from, house))];
  }
  for (int sign = 1; sign <= 12; ++sign)
    result.sarvaWithLagna[At(sign)] = result.sarvaWithoutLagna[At(sign)] + result.lagnaBindus[At(sign)];
  return result;
}

}  // namespace orvano::analysis
