// The calculation driver: runs every step in its fixed order on a working
// record of its own. An arithmetic failure in any step leaves Calculated false.
#include "horoscope/horos_vcl.h"

#include <cmath>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

constexpr double kOneHourInCenturies = 1.0 / 876600;

// One pass over the bodies; the Sun first, because the planets use its vector.
void CalcBodies(WorkingState& w, THorosVCL& h) {
  CalcPlanet(w, h, kSun);
  CalcPlanet(w, h, kMercury);
  CalcPlanet(w, h, kVenus);
  CalcPlanet(w, h, kMars);
  CalcPlanet(w, h, kJupiter);
  CalcPlanet(w, h, kSaturn);
  CalcMoonAndNodes(w, h);
  CalcPlanet(w, h, kUranus);
  CalcPlanet(w, h, kNeptune);
  CalcPlanet(w, h, kPluto);
}

void RunSteps(WorkingState& w, THorosVCL& h, const BirthData& b, bool Full) {
  w.BirthDay = b.Day;
  w.BirthMonth = b.Month;
  w.BirthYear = b.Year;
  w.BirthHour = b.Hour;
  w.BirthMinute = b.Minute;
  w.PlaceLatitude = b.Latitude;
  w.PlaceLongitude = b.Longitude;
  w.HourLaterPass = false;

  for (auto& row : h.PlanetDetails) row.fill(" ");
  for (auto& row : h.VargaSigns) row.fill(-1);

  SetTimeBase(w, b.Day, b.Month, b.Year, b.Hour, b.Minute, b.Zone, b.Second);
  RequireFinite(w.JulianCenturies);
  h.AshtakRow = 1;
  CalcPerturbations(w);
  w.AyanamsaDegrees = RequireFinite(AyanamsaOf(b.Ayanamsa, w.JulianCenturies, b.Year));

  CalcBodies(w, h);
  w.HourLaterPass = true;
  const double birthT = w.JulianCenturies;
  w.JulianCenturies = birthT + kOneHourInCenturies;
  CalcBodies(w, h);
  w.JulianCenturies = w.JulianCenturies - kOneHourInCenturies;

  CalcPanchanga(w, h);
  CalcDetails(w, h);
  CalcHouses(w, h);
  CalcVargas(w, h);
  CalcVargaTables(h);
  if (Full) {
    CalcAshtakavarga(w, h);
    CalcVimsottari(w, h, b.Day, b.Month, b.Year);
  }
}

}  // namespace

void THorosVCL::Calculate(const BirthData& birth, bool Full) {
  input_ = birth;
  inputFull_ = Full;
  working_ = WorkingState{};
  try {
    RunSteps(working_, *this, birth, Full);
    Calculated = true;
  } catch (const ArithmeticFailure&) {
    // The calculation ends here; readers see Calculated false.
  }
}

void THorosVCL::Calculate(std::string_view /*name*/, std::string_view /*place*/, int Day, int Month, int Year,
                          int Hour, int Minute, double Latitude, double Longitude, double Zone,
                          double /*correction*/, bool Full, int ayanamsaCode, int /*unused1*/,
                          int /*unused2*/) {
  if (ayanamsaCode < 0 || ayanamsaCode >= kAyanamsaCount) {
    input_ = BirthData{Day, Month, Year, Hour, Minute, Latitude, Longitude, Zone, taStdAyan};
    inputFull_ = Full;
    return;  // no such ayanamsa: the horoscope stays uncalculated
  }
  Calculate(BirthData{Day, Month, Year, Hour, Minute, Latitude, Longitude, Zone,
                      static_cast<TAyanType>(ayanamsaCode)},
            Full);
}

}  // namespace orvano::horoscope
