// The twelve sidereal house cusps of a calculated horoscope in the house
// system of the user's choice. Porphyry is the engine's own division; a
// system that is undefined at the chart's place falls back to it with a note,
// and cusps that do not run in order (near the poles) give way to Equal
// houses from the ascendant, again with a note.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/quadrant_houses.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

enum class HouseSystem : std::uint8_t { Porphyry, Placidus, Koch, Equal, WholeSign, Sripati, Campanus };

inline constexpr int kHouseSystemCount = 7;

// "Porphyry", "Placidus", "Koch", "Equal", "Whole Sign", "Sripati", "Campanus".
std::string_view HouseSystemName(HouseSystem system);

// porphyry, placidus, koch, equal, whole-sign (or wholesign, whole), sripati,
// campanus; any letter case.
std::optional<HouseSystem> HouseSystemFromText(std::string_view text);

// What the user may type, for messages.
inline constexpr std::string_view kHouseSystemChoices =
    "porphyry, placidus, koch, equal, whole-sign, sripati or campanus";

struct HouseCusps {
  HouseSystem requested = HouseSystem::Porphyry;
  HouseSystem system = HouseSystem::Porphyry;  // the one used
  // Sidereal cusps, index 0 house 1; for Sripati the middle of each house
  // (bhava madhya).
  Cusps cusps{};
  // Where each house begins: its cusp, or for Sripati the junction (sandhi)
  // halfway from the previous house's middle.
  Cusps starts{};
  // Empty, or why the requested system could not be used.
  std::string note;
};

HouseCusps HouseCuspsOf(const horoscope::THorosVCL& horoscope, HouseSystem system);

// Whether twelve cusps in [0, 360) are finite and run forward once round the
// zodiac, each at or ahead of the one before; only then can a body's house
// be read.
bool CuspsRunInOrder(const Cusps& cusps);

// House 1..12 holding longitude λ: from a house's start up to the next one's.
int HouseOf(const HouseCusps& houses, double longitude);

}  // namespace orvano::analysis
