// Sidereal cusps of the seven house systems from the horoscope's working
// values (sidereal time, latitude, obliquity, ayanamsa) and its Porphyry cusps.
#include "analysis/house_systems.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "analysis/angles.h"

namespace orvano::analysis {
namespace {

constexpr std::array<std::string_view, kHouseSystemCount> kNames = {
    "Porphyry", "Placidus", "Koch", "Equal", "Whole Sign", "Sripati", "Campanus"};

// Cusp 1 at `first`, the others 30° apart.
Cusps EqualFrom(double first) {
  Cusps cusps{};
  for (std::size_t i = 0; i < cusps.size(); ++i) cusps[i] = Reduce360(first + 30.0 * static_cast<double>(i));
  return cusps;
}

Cusps EnginePorphyry(const horoscope::WorkingState& w) {
  Cusps cusps{};
  for (std::size_t i = 0; i < cusps.size(); ++i) cusps[i] = w.HouseCusp[i + 1];
  return cusps;
}

// The junction before each house middle: halfway from the previous middle.
Cusps Sandhis(const Cusps& middles) {
  Cusps sandhis{};
  for (std::size_t i = 0; i < middles.size(); ++i) {
    const double previous = middles[(i + 11) % 12];
    sandhis[i] = Reduce360(previous + Reduce360(middles[i] - previous) / 2);
  }
  return sandhis;
}

std::optional<Cusps> QuadrantCusps(HouseSystem system, const horoscope::WorkingState& w) {
  const double ramc = 15 * w.SiderealHours;
  std::optional<Cusps> tropical;
  switch (system) {
    case HouseSystem::Placidus: tropical = PlacidusCusps(ramc, w.PlaceLatitude, w.ObliquityDegrees); break;
    case HouseSystem::Koch: tropical = KochCusps(ramc, w.PlaceLatitude, w.ObliquityDegrees); break;
    case HouseSystem::Campanus: tropical = CampanusCusps(ramc, w.PlaceLatitude, w.ObliquityDegrees); break;
    default: return std::nullopt;
  }
  if (!tropical) return std::nullopt;
  for (double& cusp : *tropical) {
    cusp = Reduce360(cusp - w.AyanamsaDegrees);
    if (!std::isfinite(cusp)) return std::nullopt;
  }
  return tropical;
}

// "Placidus houses are undefined at latitude 70.00 (beyond the polar circles)".
std::string UndefinedText(HouseSystem system, double latitude) {
  char text[128];
  std::snprintf(text, sizeof text, "%s houses are undefined at latitude %.2f%s",
                std::string(HouseSystemName(system)).c_str(), latitude,
                system == HouseSystem::Campanus ? " (a pole)" : " (beyond the polar circles)");
  return text;
}

// Why the cusps of `houses` were set aside for Equal houses: they do not run
// in order, and perhaps the system first asked for was undefined as well.
std::string DisorderNote(const HouseCusps& houses, double latitude) {
  char text[224];
  if (houses.system == houses.requested)
    std::snprintf(text, sizeof text, "%s houses are not defined in order at latitude %.2f",
                  std::string(HouseSystemName(houses.system)).c_str(), latitude);
  else
    std::snprintf(text, sizeof text, "%s and %s houses are not defined in order there",
                  UndefinedText(houses.requested, latitude).c_str(),
                  std::string(HouseSystemName(houses.system)).c_str());
  return std::string(text) + "; Equal houses from the ascendant are shown instead";
}

}  // namespace

std::string_view HouseSystemName(HouseSystem system) { return kNames.at(static_cast<std::size_t>(system)); }

std::optional<HouseSystem> HouseSystemFromText(std::string_view text) {
  std::string key;
  for (const char c : text)
    if (c != '-' && c != '_' && c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key == "whole") return HouseSystem::WholeSign;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    std::string name;
    for (const char c : kNames[i])
      if (c != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == name) return static_cast<HouseSystem>(i);
  }
  return std::nullopt;
}

bool CuspsRunInOrder(const Cusps& cusps) {
  double round = 0;
  for (std::size_t i = 0; i < cusps.size(); ++i) {
    if (!std::isfinite(cusps[i])) return false;
    const double step = cusps[(i + 1) % cusps.size()] - cusps[i];
    round += step < 0 ? step + 360 : step;
  }
  // A cusp behind the one before adds almost a whole circle.
  return std::fabs(round - 360) < 1e-6;
}

HouseCusps HouseCuspsOf(const horoscope::THorosVCL& horoscope, HouseSystem system) {
  const horoscope::WorkingState& w = horoscope.Working();
  HouseCusps houses;
  houses.requested = system;
  houses.system = system;
  const Cusps porphyry = EnginePorphyry(w);
  switch (system) {
    case HouseSystem::Porphyry: houses.cusps = porphyry; break;
    case HouseSystem::Equal: houses.cusps = EqualFrom(porphyry[0]); break;
    case HouseSystem::WholeSign: houses.cusps = EqualFrom(30.0 * std::floor(porphyry[0] / 30)); break;
    case HouseSystem::Sripati: houses.cusps = porphyry; break;
    default:
      if (const auto cusps = QuadrantCusps(system, w)) {
        houses.cusps = *cusps;
      } else {
        houses.system = HouseSystem::Porphyry;
        houses.cusps = porphyry;
        houses.note = UndefinedText(system, w.PlaceLatitude) + "; Porphyry houses are shown instead";
      }
  }
  // Near and beyond the polar circles the classic cusps (and so Porphyry and
  // Sripati) can run backwards through some quadrants; no house of a body
  // can be read from them.
  if (!CuspsRunInOrder(houses.cusps)) {
    houses.note = DisorderNote(houses, w.PlaceLatitude);
    houses.system = HouseSystem::Equal;
    houses.cusps = EqualFrom(porphyry[0]);
  }
  houses.starts = houses.system == HouseSystem::Sripati ? Sandhis(houses.cusps) : houses.cusps;
  return houses;
}

int HouseOf(const HouseCusps& houses, double longitude) {
  for (int house = 1; house <= 12; ++house) {
    const double lo = houses.starts[static_cast<std::size_t>(house - 1)];
    const double hi = houses.starts[static_cast<std::size_t>(house % 12)];
    if (lo <= hi ? (longitude >= lo && longitude < hi) : (longitude >= lo || longitude < hi)) return house;
  }
  return 1;  // only when all twelve starts coincide
}

}  // namespace orvano::analysis
