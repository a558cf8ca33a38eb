// The engine fed arbitrary numbers, finite or not: a calculation either
// succeeds with every longitude and cusp in [0, 360) or ends uncalculated.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

#include "horoscope/horos_vcl.h"

using orvano::horoscope::BirthData;
using orvano::horoscope::THorosVCL;

namespace {

bool InRange(double x) { return x >= 0 && x < 360; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  BirthData birth;
  birth.Day = input.ConsumeIntegral<int>();
  birth.Month = input.ConsumeIntegral<int>();
  birth.Year = input.ConsumeIntegral<int>();
  birth.Hour = input.ConsumeIntegral<int>();
  birth.Minute = input.ConsumeIntegral<int>();
  birth.Latitude = input.ConsumeFloatingPoint<double>();
  birth.Longitude = input.ConsumeFloatingPoint<double>();
  birth.Zone = input.ConsumeFloatingPoint<double>();
  const int ayanamsaCode = input.ConsumeIntegralInRange<int>(-1, 5);
  const bool full = input.ConsumeBool();

  THorosVCL h;
  h.Calculate("Trial", "Calcutta", birth.Day, birth.Month, birth.Year, birth.Hour, birth.Minute, birth.Latitude,
              birth.Longitude, birth.Zone, 0, full, ayanamsaCode, 0, 0);
  if (!h.Calculated) return 0;
  for (double lambda : h.BodyLongitude)
    if (!InRange(lambda)) std::abort();
  for (int house = 1; house <= 12; ++house)
    if (!InRange(h.Working().HouseCusp[house])) std::abort();
  return 0;
}
