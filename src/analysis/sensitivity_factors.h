// The factors of a chart that a birth-time error can change, read as whole
// numbers from one calculated horoscope: the Lagna's and the Moon's sign in
// each division, the Lagna's and the Moon's nakshatra pada, the Moon's
// nakshatra, the maha and antar dasa running at birth, and the KP sub lord
// of each house cusp.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/house_systems.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

enum class FactorKind {
  kSign,       // 1..12
  kNakshatra,  // 0..26
  kPada,       // nakshatra × 4 + pada − 1, 0..107
  kMahaDasa,   // Vimsottari lord 0..8
  kAntarDasa,  // maha lord × 9 + antar lord
  kSubLord,    // body index of a star lord (Sun..Ketu)
};

// The twelve cusp sub lords come last, houses 1..12.
inline constexpr std::size_t kCuspFactorCount = 12;

struct Factor {
  std::string name;  // "Lagna D9", "Moon Pada", "Maha Dasa", "Cusp 1 Sub Lord"
  FactorKind kind;
};

// The factors in the order SensitivityValues gives them.
std::span<const Factor> SensitivityFactors();

// Index of the first cusp factor.
std::size_t FirstCuspFactor();

// The house system of the cusp factors unless another is chosen: Placidus,
// the KP school's own.
inline constexpr HouseSystem kKpHouseSystem = HouseSystem::Placidus;

// One value per factor, the cusps' from `houses` (of the same horoscope);
// false when the horoscope is not calculated.
bool SensitivityValues(const horoscope::THorosVCL& h, const HouseCusps& houses, std::vector<int>& values);

// "Leo", "Rohini", "Rohini 3", "Saturn", "Saturn / Mercury"; a sub lord "Venus".
std::string FactorValueText(FactorKind kind, int value);

// The Lagna's widest step between two looks that still leaves at most one
// boundary of any Lagna factor inside it (degrees).
double LagnaStepLimit();

}  // namespace orvano::analysis
