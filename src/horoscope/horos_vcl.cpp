// The calculation driver: runs every step in its fixed order on a working
// record of its own. An arithmetic failure in any step leaves Calculated false
// and its reason, with the step's name, in FailureReason.
#include "horoscope/horos_vcl.h"

#include <cmath>
#include <string>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

constexpr double kOneHourInCenturies = 1.0 / 876600;

void CopyBirthData(WorkingState& w, const BirthData& b) {
  w.BirthDay = b.Day;
  w.BirthMonth = b.Month;
  w.BirthYear = b.Year;
  w.BirthHour = b.Hour;
  w.BirthMinute = b.Minute;
  w.PlaceLatitude = b.Latitude;
  w.PlaceLongitude = b.Longitude;
}

void StoreBirthLongitudes(WorkingState& w, THorosVCL& h, const BodyLongitudes& birth) {
  w.BirthLongitude = birth.Longitude;
  for (int body = 1; body < kBodyCount; ++body) h.BodyLongitude[body] = birth.Longitude[body];
}

// The bodies at birth and one hour later, the ayanamsa, the obliquity and the
// sidereal time from the classic formulas.
void ClassicPositions(WorkingState& w, THorosVCL& h, const BirthData& b) {
  w.AyanamsaDegrees = NamedStep("ayanamsa", [&] {
    return RequireFinite(AyanamsaOf(b.Ayanamsa, w.JulianCenturies, b.Year));
  });

  // The hour later keeps the birth moment's ayanamsa and perturbation terms.
  const BodyMoment birth{w.JulianCenturies, w.AyanamsaDegrees, PerturbationsAt(w.JulianCenturies)};
  const BodyMoment hourLater{birth.JulianCenturies + kOneHourInCenturies, birth.AyanamsaDegrees,
                             birth.Perturbations};
  StoreBirthLongitudes(w, h, NamedStep("bodies at the birth moment", [&] { return BodyLongitudesAt(birth); }));
  w.HourLaterLongitude =
      NamedStep("bodies one hour later", [&] { return BodyLongitudesAt(hourLater); }).Longitude;
  // The later steps read T as the hour added and taken off again leaves it,
  // which can differ from the birth T in the last bit.
  w.JulianCenturies = hourLater.JulianCenturies - kOneHourInCenturies;
  SetClassicObliquityAndSiderealTime(w);
}

// positions(w, h) fills the bodies, ayanamsa, obliquity and sidereal time;
// every other step reads them whatever their source.
template <typename Positions>
void RunSteps(WorkingState& w, THorosVCL& h, const BirthData& b, bool Full, Positions positions) {
  CopyBirthData(w, b);
  for (auto& row : h.PlanetDetails) row.fill(" ");
  for (auto& row : h.VargaSigns) row.fill(-1);

  NamedStep("time base", [&] {
    SetTimeBase(w, b.Day, b.Month, b.Year, b.Hour, b.Minute, b.Zone, b.Second);
    RequireFinite(w.JulianCenturies);
  });
  h.AshtakRow = 1;
  positions(w, h);

  NamedStep("panchanga", [&] { CalcPanchanga(w, h); });
  NamedStep("details", [&] { CalcDetails(w, h); });
  NamedStep("houses", [&] { CalcHouses(w, h); });
  NamedStep("divisional charts", [&] {
    CalcVargas(w, h);
    CalcVargaTables(h);
  });
  if (Full) {
    NamedStep("Ashtakavarga", [&] { CalcAshtakavarga(w, h); });
    NamedStep("dasa", [&] { CalcVimsottari(w, h, b.Day, b.Month, b.Year); });
  }
}

}  // namespace

template <typename Positions>
void THorosVCL::CalculateWith(const BirthData& birth, bool Full, const CalculationSettings& settings,
                              Positions positions) {
  input_ = birth;
  inputFull_ = Full;
  settings_ = settings;
  working_ = WorkingState{};
  FailureReason.clear();
  try {
    RunSteps(working_, *this, birth, Full, positions);
    Calculated = true;
  } catch (const ArithmeticFailure& failure) {
    // The calculation ends here; readers see Calculated false and the reason.
    FailureReason = failure.what();
  }
}

void THorosVCL::Calculate(const BirthData& birth, bool Full, const CalculationSettings& settings) {
  if (settings.Ephemeris == EphemerisKind::Classic) {
    CalculateWith(birth, Full, settings,
                  [&birth](WorkingState& w, THorosVCL& h) { ClassicPositions(w, h, birth); });
    return;
  }
  CalculateWith(birth, Full, settings, [&](WorkingState& w, THorosVCL& h) {
    const auto positions = NamedStep("precise positions", [&] { return PrecisePositionsFor(birth, settings); });
    plutoValid_ = positions.PlutoValid;
    UsePositions(w, h, positions);
  });
}

void THorosVCL::CalculateFromPositions(const BirthData& birth, bool Full, const CalculationSettings& settings,
                                       const ephemeris::PrecisePositions& positions) {
  CalculateWith(birth, Full, settings, [&](WorkingState& w, THorosVCL& h) {
    plutoValid_ = positions.PlutoValid;
    NamedStep("supplied positions", [&] { UsePositions(w, h, positions); });
  });
}

void THorosVCL::Calculate(std::string_view /*name*/, std::string_view /*place*/, int Day, int Month, int Year,
                          int Hour, int Minute, double Latitude, double Longitude, double Zone,
                          double /*correction*/, bool Full, int ayanamsaCode, int /*unused1*/,
                          int /*unused2*/) {
  if (ayanamsaCode < 0 || ayanamsaCode >= kAyanamsaCount) {
    input_ = BirthData{Day, Month, Year, Hour, Minute, Latitude, Longitude, Zone, taStdAyan};
    inputFull_ = Full;
    settings_ = {};
    // No such ayanamsa: the horoscope stays uncalculated.
    FailureReason = "ayanamsa: unknown ayanamsa code (" + std::to_string(ayanamsaCode) + ")";
    return;
  }
  Calculate(BirthData{Day, Month, Year, Hour, Minute, Latitude, Longitude, Zone,
                      static_cast<TAyanType>(ayanamsaCode)},
            Full);
}

}  // namespace orvano::horoscope
