// What the Charts page says about a transit moment: the dasa running on the
// birth's own clock at that moment, the sade sati line and the cells of the
// table of transiting planets. No Qt here, so tests read the texts directly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/clock_time.h"
#include "analysis/running_dasa.h"
#include "analysis/transit.h"
#include "horoscope/horos_vcl.h"

namespace orvano::app {

// The transit horoscope's moment read on the natal horoscope's clock (both
// zones with their corrections), as `orvano-cli transit` reads --at.
analysis::ClockTime OnBirthClock(const horoscope::THorosVCL& natal, const horoscope::THorosVCL& transit);

// The dasa running at the transit moment, or nothing outside the dasa list.
std::optional<analysis::RunningDasa> RunningDasaAtTransit(const horoscope::THorosVCL& natal,
                                                          const horoscope::THorosVCL& transit);

// "Running dasa: Saturn / Mercury / Venus (maha until 12.03.2031, antar until
// 05.11.2027, pratyantar until 17.02.2026)".
std::string RunningDasaLine(const std::optional<analysis::RunningDasa>& dasa);

// "Sade sati: second phase (Saturn over the Moon)" or "Sade sati: no".
std::string SadeSatiLine(analysis::SadeSati phase);

// The transit table: one column per transiting planet, these rows.
std::vector<std::string> TransitTableRowNames();
std::string TransitPlanetName(int body);
// The cells of one planet, in the order of TransitTableRowNames.
std::vector<std::string> TransitPlanetCells(const analysis::TransitPlanet& planet);

}  // namespace orvano::app
