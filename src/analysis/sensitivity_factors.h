// The factors of a chart that a birth-time error can change, read as whole
// numbers from one calculated horoscope: the Lagna's and the Moon's sign in
// each division, the Lagna's and the Moon's nakshatra pada, the Moon's
// nakshatra, and the maha and antar dasa running at birth.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

enum class FactorKind {
  kSign,       // 1..12
  kNakshatra,  // 0..26
  kPada,       // nakshatra × 4 + pada − 1, 0..107
  kMahaDasa,   // Vimsottari lord 0..8
  kAntarDasa,  // maha lord × 9 + antar lord
};

struct Factor {
  std::string name;  // "Lagna D9", "Moon Pada", "Maha Dasa"
  FactorKind kind;
};

// The factors in the order SensitivityValues gives them.
std::span<const Factor> SensitivityFactors();

// One value per factor; false when the horoscope is not calculated.
bool SensitivityValues(const horoscope::THorosVCL& h, std::vector<int>& values);

// "Leo", "Rohini", "Rohini 3", "Saturn", "Saturn / Mercury".
std::string FactorValueText(FactorKind kind, int value);

// The Lagna's widest step between two looks that still leaves at most one
// boundary of any Lagna factor inside it (degrees).
double LagnaStepLimit();

}  // namespace orvano::analysis
