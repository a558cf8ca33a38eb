// ΔT = TT − UT, the difference between terrestrial time and universal time.
#pragma once

namespace orvano::ephemeris {

enum class DeltaTModel {
  // Stephenson, Morrison & Hohenkerk (2016) before 1955, the observed values
  // from 1955, then the documented extrapolation (delta_t.cpp). The default.
  StephensonMorrisonHohenkerk2016,
  // The polynomial expressions of Espenak & Meeus (2006).
  EspenakMeeus2006,
};

// ΔT in seconds for a UT Julian day; finite for any Julian day within ±1e100.
double DeltaTSeconds(double julianDayUT, DeltaTModel model = DeltaTModel::StephensonMorrisonHohenkerk2016);

}  // namespace orvano::ephemeris
