// Sensitivity factors. The divisions are the engine's seven varga slots.
#include "analysis/sensitivity_factors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "analysis/kp_lords.h"
#include "analysis/running_dasa.h"
#include "horoscope/name_tables.h"

namespace orvano::analysis {
namespace {

namespace h = horoscope;

struct Division {
  int slot;      // column of VargaSigns
  int parts;     // parts of a sign
  const char* name;
};
constexpr std::array<Division, 7> kDivisions = {{
    {1, 1, "D1"}, {2, 3, "D3"}, {3, 7, "D7"}, {4, 9, "D9"}, {5, 10, "D10"}, {6, 12, "D12"}, {7, 16, "D16"},
}};

constexpr double kPadaDegrees = 40.0 / 3 / 4;

std::vector<Factor> MakeFactors() {
  std::vector<Factor> factors;
  for (const char* body : {"Lagna", "Moon"})
    for (const Division& division : kDivisions) factors.push_back({std::string(body) + " " + division.name, FactorKind::kSign});
  factors.push_back({"Lagna Pada", FactorKind::kPada});
  factors.push_back({"Moon Nakshatra", FactorKind::kNakshatra});
  factors.push_back({"Moon Pada", FactorKind::kPada});
  factors.push_back({"Maha Dasa", FactorKind::kMahaDasa});
  factors.push_back({"Antar", FactorKind::kAntarDasa});
  for (std::size_t house = 1; house <= kCuspFactorCount; ++house)
    factors.push_back({"Cusp " + std::to_string(house) + " Sub Lord", FactorKind::kSubLord});
  return factors;
}

// Nakshatra × 4 + pada − 1 of a longitude, by the engine's rule for the Moon:
// nakshatra trunc(λ·3/40), pada trunc(frac(λ·3/40)·4 + 1).
int PadaIndex(double longitude) {
  const double n = longitude * 3 / 40;
  const double nakshatra = std::trunc(n);
  const double pada = std::trunc((n - nakshatra) * 4 + 1);
  const double index = nakshatra * 4 + pada - 1;
  return index >= 0 && index < 108 ? static_cast<int>(index) : 0;
}

}  // namespace

std::span<const Factor> SensitivityFactors() {
  static const std::vector<Factor> factors = MakeFactors();
  return factors;
}

std::size_t FirstCuspFactor() { return SensitivityFactors().size() - kCuspFactorCount; }

bool SensitivityValues(const h::THorosVCL& horoscope, const HouseCusps& houses, std::vector<int>& values) {
  if (!horoscope.Calculated) return false;
  const h::BirthData& b = horoscope.Input();
  const auto dasa = RunningDasaOn(horoscope, b.Year, b.Month, b.Day);
  if (!dasa) return false;
  values.clear();
  for (const int body : {h::kLagna, h::kMoon})
    for (const Division& division : kDivisions)
      values.push_back(horoscope.VargaSigns[static_cast<std::size_t>(body)][static_cast<std::size_t>(division.slot)]);
  values.push_back(PadaIndex(horoscope.BodyLongitude[h::kLagna]));
  values.push_back(horoscope.NakshatraNum);
  values.push_back(horoscope.NakshatraNum * 4 + horoscope.NakshatraPada - 1);
  values.push_back(dasa->maha.lord);
  values.push_back(dasa->maha.lord * 9 + dasa->antar.lord);
  for (const double cusp : houses.cusps) values.push_back(KpLordsOf(cusp).subLord);
  return true;
}

std::string FactorValueText(FactorKind kind, int value) {
  const auto nakshatra = [](int index) {
    return std::string(index >= 0 && index < 27 ? h::names::kNakshatra[static_cast<std::size_t>(index)] : "?");
  };
  switch (kind) {
    case FactorKind::kSign:
      return std::string(value >= 1 && value <= 12 ? h::names::kEnglishSign[static_cast<std::size_t>(value)] : "?");
    case FactorKind::kNakshatra: return nakshatra(value);
    case FactorKind::kPada: return nakshatra(value / 4) + " " + std::to_string(value % 4 + 1);
    case FactorKind::kMahaDasa: return std::string(DasaLordName(value));
    case FactorKind::kAntarDasa:
      return std::string(DasaLordName(value / 9)) + " / " + std::string(DasaLordName(value % 9));
    case FactorKind::kSubLord: {
      const std::string_view name = LordName(value);
      return name.empty() ? "?" : std::string(name);
    }
  }
  return "?";
}

double LagnaStepLimit() {
  int finest = 1;
  for (const Division& division : kDivisions) finest = std::max(finest, division.parts);
  // Half the narrowest step of any Lagna factor: a division of a sign or a pada.
  return std::min(30.0 / finest, kPadaDegrees) / 2;
}

}  // namespace orvano::analysis
