// Texts of the transit lines and table.
#include "app/pages/transits/transit_texts.h"

#include <cstddef>

#include "horoscope/name_tables.h"
#include "horoscope/vimsottari.h"

namespace orvano::app {
namespace {

namespace h = horoscope;

std::string Until(const char* level, const analysis::DasaPeriod& period) {
  return std::string(level) + " until " + h::DasaDateText(period.end).str();
}

std::string BindusText(int bindus) { return bindus < 0 ? std::string("-") : std::to_string(bindus); }

}  // namespace

analysis::ClockTime OnBirthClock(const h::THorosVCL& natal, const h::THorosVCL& transit) {
  return analysis::Shifted(analysis::ClockOf(transit.Input()),
                           analysis::ZoneShiftSeconds(transit.Input().Zone, natal.Input().Zone));
}

std::optional<analysis::RunningDasa> RunningDasaAtTransit(const h::THorosVCL& natal, const h::THorosVCL& transit) {
  if (!natal.Calculated || !transit.Calculated) return std::nullopt;
  const analysis::ClockTime at = OnBirthClock(natal, transit);
  return analysis::RunningDasaOn(natal, at.year, at.month, at.day);
}

std::string RunningDasaLine(const std::optional<analysis::RunningDasa>& dasa) {
  if (!dasa) return "Running dasa: none (the date lies outside the dasa list)";
  return "Running dasa: " + std::string(analysis::DasaLordName(dasa->maha.lord)) + " / " +
         std::string(analysis::DasaLordName(dasa->antar.lord)) + " / " +
         std::string(analysis::DasaLordName(dasa->pratyantar.lord)) + " (" + Until("maha", dasa->maha) + ", " +
         Until("antar", dasa->antar) + ", " + Until("pratyantar", dasa->pratyantar) + ")";
}

std::string SadeSatiLine(analysis::SadeSati phase) {
  if (phase == analysis::SadeSati::kNone) return "Sade sati: no";
  return "Sade sati: " + std::string(analysis::SadeSatiText(phase));
}

std::vector<std::string> TransitTableRowNames() {
  return {"Sign", "House from Lagna", "House from Moon", "Bindus (Tot)", "Own bindus"};
}

std::string TransitPlanetName(int body) {
  if (body < h::kSun || body > h::kPluto) return "?";
  const std::string_view name = h::names::kBodyName[static_cast<std::size_t>(body)];
  return std::string(name.substr(0, name.find(' ')));
}

std::vector<std::string> TransitPlanetCells(const analysis::TransitPlanet& planet) {
  const bool signKnown = planet.sign >= 1 && planet.sign <= 12;
  return {signKnown ? std::string(h::names::kEnglishSign[static_cast<std::size_t>(planet.sign)]).substr(0, 3)
                    : std::string("?"),
          std::to_string(planet.houseFromLagna), std::to_string(planet.houseFromMoon),
          BindusText(planet.sarvaBindus), BindusText(planet.ownBindus)};
}

}  // namespace orvano::app
