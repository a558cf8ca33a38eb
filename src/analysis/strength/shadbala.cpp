// Shadbala: the sub-parts of each planet gathered into the six groups, the
// Yuddha Bala of planets at war, the totals against the required minimums.
#include "analysis/strength/shadbala.h"

#include <algorithm>
#include <cstddef>

#include "analysis/strength/shadbala_parts.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;
namespace parts = shadbala_parts;

std::size_t At(ShadbalaPart part) { return static_cast<std::size_t>(part); }

// The required minimum in rupas (BPHS 27): Sun 5, Moon 6, Mars 5, Mercury 7,
// Jupiter 6.5, Venus 5.5, Saturn 5; body-index order.
constexpr std::array<double, 8> kRequiredRupas = {0.0, 5.0, 7.0, 5.5, 5.0, 6.5, 5.0, 6.0};

PlanetShadbala PartsOf(int body, const StrengthInput& input, const VargaTable& vargas, const ShadbalaOptions& options) {
  const double longitude = input.longitude[static_cast<std::size_t>(body)];
  PlanetShadbala planet;
  planet.body = body;
  auto& p = planet.parts;
  p[At(ShadbalaPart::Uccha)] = parts::Uccha(body, longitude);
  p[At(ShadbalaPart::Saptavargaja)] = parts::Saptavargaja(body, vargas, longitude);
  p[At(ShadbalaPart::Ojayugma)] = parts::Ojayugma(body, vargas);
  p[At(ShadbalaPart::Kendradi)] = parts::Kendradi(body, input);
  p[At(ShadbalaPart::Drekkana)] = parts::Drekkana(body, longitude);
  p[At(ShadbalaPart::Dig)] = parts::Dig(body, input);
  p[At(ShadbalaPart::Nathonnatha)] = parts::Nathonnatha(body, input);
  p[At(ShadbalaPart::Paksha)] = parts::Paksha(body, input);
  p[At(ShadbalaPart::Tribhaga)] = parts::Tribhaga(body, input);
  p[At(ShadbalaPart::Abda)] = parts::Abda(body, input);
  p[At(ShadbalaPart::Masa)] = parts::Masa(body, input);
  p[At(ShadbalaPart::Vara)] = parts::Vara(body, input);
  p[At(ShadbalaPart::Hora)] = parts::Hora(body, input);
  p[At(ShadbalaPart::Ayana)] = parts::Ayana(body, input);
  p[At(ShadbalaPart::Cheshta)] = parts::Cheshta(body, input);
  p[At(ShadbalaPart::Naisargika)] = parts::Naisargika(body);
  p[At(ShadbalaPart::Drik)] = parts::Drik(body, input, options.nodes);
  return planet;
}

double SthanaDigKala(const PlanetShadbala& planet) {
  double sum = 0.0;
  for (int part = 0; part < kShadbalaPartCount; ++part) {
    const ShadbalaGroup group = GroupOf(static_cast<ShadbalaPart>(part));
    if (group == ShadbalaGroup::Sthana || group == ShadbalaGroup::Dig || group == ShadbalaGroup::Kala)
      sum += planet.parts[static_cast<std::size_t>(part)];
  }
  return sum;
}

bool TakesPartInWar(int body) { return body != kSun && body != kMoon; }

// Yuddha Bala (BPHS 27, Kala Bala; B.V. Raman, "Graha and Bhava Balas",
// ch. V): two of Mars, Mercury, Jupiter, Venus and Saturn within a degree of
// each other are at war; the difference of their Sthana, Dig and Kala Balas
// goes to the stronger and is taken from the weaker.
void AddYuddha(Shadbala& table, const StrengthInput& input) {
  std::array<double, 7> before{};
  for (std::size_t i = 0; i < table.size(); ++i) before[i] = SthanaDigKala(table[i]);
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      const int a = table[i].body, b = table[j].body;
      if (!TakesPartInWar(a) || !TakesPartInWar(b)) continue;
      if (ArcBetween(input.longitude[static_cast<std::size_t>(a)], input.longitude[static_cast<std::size_t>(b)]) >= 1.0)
        continue;
      const double difference = before[i] - before[j];
      table[i].parts[At(ShadbalaPart::Yuddha)] += difference;
      table[j].parts[At(ShadbalaPart::Yuddha)] -= difference;
    }
  }
}

void Total(PlanetShadbala& planet) {
  planet.groups = {};
  for (int part = 0; part < kShadbalaPartCount; ++part)
    planet.groups[static_cast<std::size_t>(GroupOf(static_cast<ShadbalaPart>(part)))] +=
        planet.parts[static_cast<std::size_t>(part)];
  planet.total = 0.0;
  for (const double group : planet.groups) planet.total += group;
  planet.rupas = planet.total / 60.0;
  planet.required = kRequiredRupas[static_cast<std::size_t>(planet.body)];
  planet.ratio = planet.rupas / planet.required;
}

void Rank(Shadbala& table) {
  std::array<std::size_t, 7> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&table](std::size_t a, std::size_t b) { return table[a].ratio > table[b].ratio; });
  for (std::size_t place = 0; place < order.size(); ++place) table[order[place]].rank = static_cast<int>(place) + 1;
}

}  // namespace

Shadbala ShadbalaOf(const StrengthInput& input, const ShadbalaOptions& options) {
  const VargaTable vargas = VargaTableOf(input.longitude);
  Shadbala table;
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = PartsOf(kShadbalaPlanets[i], input, vargas, options);
  AddYuddha(table, input);
  for (PlanetShadbala& planet : table) Total(planet);
  Rank(table);
  return table;
}

}  // namespace orvano::analysis
