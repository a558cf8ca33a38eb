// A batch of precise charts as the engine computes their positions: every
// body at the moment and an hour later, nutation, ayanamsa (Lahiri, mean
// node), then the engine's own Lagna and Porphyry cusps. The counterpart of
// peer_positions_batch.cpp, run side by side with it (bench/README.md).
//
//     precise_positions_batch CHARTS THREADS
#include "batch_threads.h"
#include "ephemeris/precise_positions.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"
#include "horoscope/working_state.h"

int main(int argc, char** argv) {
  return orvano::bench::RunBatch(argc, argv, [](const orvano::bench::BatchMoment& moment) {
    orvano::ephemeris::PreciseRequest request;
    request.JulianDayUT = moment.JulianDayUT;
    request.LatitudeDegrees = moment.Latitude;
    request.LongitudeDegrees = moment.Longitude;
    const auto positions = orvano::ephemeris::ComputePrecise(request);
    if (!positions) return 0.0;
    orvano::horoscope::WorkingState working;
    orvano::horoscope::THorosVCL horoscope;
    working.PlaceLatitude = moment.Latitude;
    orvano::horoscope::UsePositions(working, horoscope, *positions);
    orvano::horoscope::CalcHouses(working, horoscope);
    return positions->Longitude[7];
  });
}
