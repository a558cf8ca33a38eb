// The peer program's side of the position batch: the same charts through
// Debian's Swiss Ephemeris library with its data files (swe-basic-data):
// every body and the mean node at the moment and an hour later, nutation,
// the Lahiri ayanamsa, the ascendant and Porphyry cusps, sidereal. Built for
// this comparison only; nothing of it is linked into the program.
//
//     peer_positions_batch CHARTS THREADS
#include <swephexp.h>

#include "batch_threads.h"

namespace {

constexpr int kBodies[] = {SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS,   SE_MARS,  SE_JUPITER,
                           SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE};

double PeerChart(const orvano::bench::BatchMoment& moment) {
  // The library keeps its state per thread: each thread sets it once.
  thread_local const bool ready = [] {
    swe_set_ephe_path(PEER_EPHE_DIR);
    swe_set_sid_mode(SE_SIDM_LAHIRI_ICRC, 0.0, 0.0);
    return true;
  }();
  (void)ready;
  constexpr int flags = SEFLG_SWIEPH | SEFLG_SIDEREAL;
  double x[6], moon = 0.0;
  char error[256];
  for (double jd : {moment.JulianDayUT, moment.JulianDayUT + 1.0 / 24.0}) {
    for (int body : kBodies) {
      swe_calc_ut(jd, body, flags, x, error);
      if (body == SE_MOON && jd == moment.JulianDayUT) moon = x[0];
    }
  }
  swe_calc_ut(moment.JulianDayUT, SE_ECL_NUT, SEFLG_SWIEPH, x, error);
  double ayanamsa = 0.0, cusps[13], angles[10];
  swe_get_ayanamsa_ex_ut(moment.JulianDayUT, SEFLG_SWIEPH, &ayanamsa, error);
  swe_houses_ex(moment.JulianDayUT, SEFLG_SIDEREAL, moment.Latitude, moment.Longitude, 'O', cusps, angles);
  return moon;
}

}  // namespace

int main(int argc, char** argv) { return orvano::bench::RunBatch(argc, argv, PeerChart); }
