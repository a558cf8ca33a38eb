// The upagrahas, shadow planets: Dhuma, Vyatipata, Parivesha, Indrachapa and
// Upaketu from the Sun's longitude, Gulika and Mandi from the part of
// Saturn among the eight parts of the day or night of birth (BPHS ch. 3),
// with their signs in the sixteen divisions.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/strength/strength_input.h"
#include "horoscope/division_rules.h"

namespace orvano::analysis {

enum class Upagraha : std::uint8_t { Dhuma, Vyatipata, Parivesha, Indrachapa, Upaketu, Gulika, Mandi };
inline constexpr int kUpagrahaCount = 7;

std::string_view UpagrahaName(Upagraha upagraha);
// The rule and its source in a sentence, for tooltips and notes.
std::string_view UpagrahaRule(Upagraha upagraha);

// Which moment of Saturn's part gives the rising point that Gulika or Mandi
// takes. BPHS 3 puts Gulika at the start of the part; the schools differ on
// Mandi, which is read at the middle here by default (others: the end, or
// Mandi the same as Gulika).
enum class PartPoint : std::uint8_t { Start, Middle, End };

// "start", "middle", "end".
std::string_view PartPointName(PartPoint point);

struct UpagrahaOptions {
  PartPoint gulika = PartPoint::Start;
  PartPoint mandi = PartPoint::Middle;
};

struct UpagrahaPosition {
  Upagraha upagraha = Upagraha::Dhuma;
  double longitude = 0.0;  // sidereal, degrees in [0, 360)
  // The sign 1..12 in each division, in the order of horoscope::kDivisionNumbers.
  std::array<int, horoscope::kDivisionCount> signs{};
};

// input.houses is not read; the rising point at a moment is the ascendant of
// the birth's latitude with the sidereal time carried from birth.
std::array<UpagrahaPosition, kUpagrahaCount> UpagrahasOf(const StrengthInput& input, double latitude,
                                                         double siderealHoursAtBirth,
                                                         const UpagrahaOptions& options = {});

}  // namespace orvano::analysis
