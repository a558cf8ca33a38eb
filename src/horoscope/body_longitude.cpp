// Moving a frame longitude into the chosen ayanamsa, and storing it for the
// pass being evaluated.
#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {

// x + StandardAyanamsa(T) is tropical; the chosen ayanamsa is then taken off.
// One turn is added or removed; only a value still outside [0, 360) (huge
// times or ayanamsas) is reduced fully.
double SiderealFromFrame(const WorkingState& w, double x) {
  double v = x + StandardAyanamsa(w.JulianCenturies) - w.AyanamsaDegrees;
  if (v >= 360) v -= 360;
  if (v < 0) v += 360;
  return InRange360(v);
}

void StoreLongitude(WorkingState& w, THorosVCL& h, int body, double v) {
  if (w.HourLaterPass) {
    At(w.HourLaterLongitude, body) = v;
  } else {
    At(w.BirthLongitude, body) = v;
    At(h.BodyLongitude, body) = v;
  }
}

}  // namespace orvano::horoscope
