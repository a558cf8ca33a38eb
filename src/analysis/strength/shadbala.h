// Shadbala, the six-fold strength of the seven planets Sun to Saturn, in
// virupas (sixtieths of a rupa), after Brihat Parasara Hora Sastra, ch. 27
// (R. Santhanam's translation), with B.V. Raman's "Graha and Bhava Balas"
// for the working of the rules the verses leave open; each sub-part's rule
// and source is in ShadbalaPartRule.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/strength/strength_input.h"

namespace orvano::analysis {

// The sub-parts, grouped: Sthana (Uccha .. Drekkana), Dig, Kala (Nathonnatha
// .. Yuddha), Cheshta, Naisargika, Drik.
enum class ShadbalaPart : std::uint8_t {
  Uccha, Saptavargaja, Ojayugma, Kendradi, Drekkana,
  Dig,
  Nathonnatha, Paksha, Tribhaga, Abda, Masa, Vara, Hora, Ayana, Yuddha,
  Cheshta,
  Naisargika,
  Drik,
};
inline constexpr int kShadbalaPartCount = 18;

// The six groups, in the order of the sum.
enum class ShadbalaGroup : std::uint8_t { Sthana, Dig, Kala, Cheshta, Naisargika, Drik };
inline constexpr int kShadbalaGroupCount = 6;

ShadbalaGroup GroupOf(ShadbalaPart part);

// "Uccha", "Saptavargaja", ... as the JSON and the tables name them.
std::string_view ShadbalaPartName(ShadbalaPart part);
// "Sthana", "Dig", "Kala", "Cheshta", "Naisargika", "Drik".
std::string_view ShadbalaGroupName(ShadbalaGroup group);
// The rule and its source, in one or two sentences (for tooltips and notes).
std::string_view ShadbalaPartRule(ShadbalaPart part);

// Whether Rahu and Ketu cast aspects in the Drik Bala. BPHS 27 reckons the
// strengths of the seven planets only and names no aspects of the nodes (the
// default); some programs let the nodes aspect as malefics with the general
// rule of aspects.
enum class NodeAspects : std::uint8_t { Excluded, AsMalefics };

// "excluded", "malefics".
std::string_view NodeAspectsName(NodeAspects nodes);

struct ShadbalaOptions {
  NodeAspects nodes = NodeAspects::Excluded;
};

// The seven planets in the order every table of them keeps: Sun, Moon, Mars,
// Mercury, Jupiter, Venus, Saturn (body indices).
inline constexpr std::array<int, 7> kShadbalaPlanets = {horoscope::kSun,     horoscope::kMoon,    horoscope::kMars,
                                                        horoscope::kMercury, horoscope::kJupiter, horoscope::kVenus,
                                                        horoscope::kSaturn};

struct PlanetShadbala {
  int body = 0;
  std::array<double, kShadbalaPartCount> parts{};   // virupas
  std::array<double, kShadbalaGroupCount> groups{}; // virupas
  double total = 0.0;     // virupas
  double rupas = 0.0;     // total / 60
  double required = 0.0;  // the minimum in rupas (BPHS 27)
  double ratio = 0.0;     // rupas / required
  int rank = 0;           // 1 the strongest by ratio

  double Part(ShadbalaPart part) const { return parts[static_cast<std::size_t>(part)]; }
  double Group(ShadbalaGroup group) const { return groups[static_cast<std::size_t>(group)]; }
};

using Shadbala = std::array<PlanetShadbala, 7>;  // in the order of kShadbalaPlanets

Shadbala ShadbalaOf(const StrengthInput& input, const ShadbalaOptions& options = {});

}  // namespace orvano::analysis
