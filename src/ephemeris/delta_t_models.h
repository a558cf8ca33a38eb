// The ΔT models behind DeltaTSeconds, each in seconds for a UT Julian day.
#pragma once

namespace orvano::ephemeris {

double EspenakMeeusDeltaTSeconds(double julianDayUT);
double StephensonMorrisonHohenkerkDeltaTSeconds(double julianDayUT);

}  // namespace orvano::ephemeris
