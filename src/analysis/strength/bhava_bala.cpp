// Bhava Bala of the twelve houses.
//
// Bhava Dig Bala: the sign on a house's middle is human (Gemini, Virgo,
// Libra, Aquarius, the first half of Sagittarius), watery (Cancer, Pisces,
// the second half of Capricorn), four-footed (Aries, Taurus, Leo, the second
// half of Sagittarius, the first half of Capricorn) or a creeper (Scorpio).
// They are strongest in the 1st, 4th, 10th and 7th house respectively and
// have nothing in the house opposite; 10 virupas for each house of distance
// from that opposite house, up to 60 (Raman, ch. IX).
#include "analysis/strength/bhava_bala.h"

#include <algorithm>
#include <cmath>

#include "analysis/dignity.h"
#include "analysis/strength/shadbala_parts.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

enum class SignKind { Human, Watery, FourFooted, Creeper };

SignKind KindOf(double longitude) {
  const int sign = SignOf(longitude);
  const bool firstHalf = Circle(longitude) - 30.0 * (sign - 1) < 15.0;
  switch (sign) {
    case 3: case 6: case 7: case 11: return SignKind::Human;
    case 4: case 12: return SignKind::Watery;
    case 8: return SignKind::Creeper;
    case 9: return firstHalf ? SignKind::Human : SignKind::FourFooted;
    case 10: return firstHalf ? SignKind::FourFooted : SignKind::Watery;
    default: return SignKind::FourFooted;  // Aries, Taurus, Leo
  }
}

int StrongHouse(SignKind kind) {
  switch (kind) {
    case SignKind::Human: return 1;
    case SignKind::Watery: return 4;
    case SignKind::FourFooted: return 10;
    case SignKind::Creeper: return 7;
  }
  return 1;
}

double DigOf(int house, double middle) {
  const int powerless = (StrongHouse(KindOf(middle)) + 5) % 12 + 1;
  int distance = ((house - powerless) % 12 + 12) % 12;
  if (distance > 6) distance = 12 - distance;
  return 10.0 * distance;
}

// The aspects of the seven planets (and, if chosen, the nodes) on the
// house's middle, a quarter each, benefics added and malefics taken off, as
// the Drik Bala of a planet (BPHS 27).
double DrishtiOn(double middle, const StrengthInput& input, NodeAspects nodes) {
  double sum = 0.0;
  const auto add = [&](int aspecting, bool benefic) {
    const double value =
        shadbala_parts::AspectValue(aspecting, middle - input.longitude[static_cast<std::size_t>(aspecting)]);
    sum += benefic ? value : -value;
  };
  for (const int aspecting : kShadbalaPlanets) add(aspecting, shadbala_parts::IsBenefic(aspecting, input));
  if (nodes == NodeAspects::AsMalefics) {
    add(kRahu, false);
    add(kKetu, false);
  }
  return sum / 4.0;
}

double TotalOf(const Shadbala& shadbala, int body) {
  for (const PlanetShadbala& planet : shadbala)
    if (planet.body == body) return planet.total;
  return 0.0;
}

}  // namespace

BhavaBala BhavaBalaOf(const StrengthInput& input, const Shadbala& shadbala, const ShadbalaOptions& options) {
  BhavaBala table;
  for (int house = 1; house <= 12; ++house) {
    HouseStrength& row = table[static_cast<std::size_t>(house - 1)];
    const double middle = input.houses.cusps[static_cast<std::size_t>(house - 1)];
    row.house = house;
    row.sign = SignOf(middle);
    row.lord = SignLordOf(row.sign);
    row.bhavadhipati = TotalOf(shadbala, row.lord);
    row.dig = DigOf(house, middle);
    row.drishti = DrishtiOn(middle, input, options.nodes);
    row.total = row.bhavadhipati + row.dig + row.drishti;
    row.rupas = row.total / 60.0;
  }
  std::array<std::size_t, 12> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&table](std::size_t a, std::size_t b) { return table[a].total > table[b].total; });
  for (std::size_t place = 0; place < order.size(); ++place) table[order[place]].rank = static_cast<int>(place) + 1;
  return table;
}

}  // namespace orvano::analysis
