// Which settings reproduce the longitudes another program shows for a birth:
// the ephemeris, the ayanamsa (one of those the engine knows, or a constant
// fitted to the values), the node, and a birth moment off by whole or half
// hours (what daylight-saving and zone mistakes look like). Every candidate is
// calculated and the one with the smallest differences wins; ties go to the
// settings the user chose and to the birth moment as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/clock_time.h"
#include "analysis/dasa/dasa_calendar.h"
#include "horoscope/calculation_settings.h"
#include "horoscope/types.h"

namespace orvano::analysis::explain {

struct GivenLongitude {
  int body = 0;  // body index, 0 the Lagna
  double longitude = 0.0;
};

// The start of a Vimsottari maha dasa as another program prints it.
struct GivenDasaStart {
  int lord = 0;  // body index of the dasa's lord (1 Sun .. 9 Ketu)
  ClockTime start;
};

struct FitSettings {
  horoscope::EphemerisKind ephemeris = horoscope::EphemerisKind::Classic;
  horoscope::TAyanType classicAyanamsa = horoscope::taStdAyan;                 // with Classic
  ephemeris::PreciseAyanamsa preciseAyanamsa = ephemeris::PreciseAyanamsa::Lahiri;  // with Precise
  ephemeris::NodeKind node = ephemeris::NodeKind::Mean;
  int shiftMinutes = 0;  // the birth moment this many minutes later than typed
  // A constant ayanamsa (degrees) in place of the named one, when no named
  // one reproduces the values and a constant does much better.
  std::optional<double> fittedAyanamsa;
  // The dasa year that reproduces the given dasa starts (none when none was given).
  std::optional<dasa::YearLength> yearLength;

  friend bool operator==(const FitSettings&, const FitSettings&) = default;
};

struct BodyResidual {
  int body = 0;
  double arcSeconds = 0.0;  // given minus calculated, within ±180°
};

struct DasaResidual {
  int lord = 0;
  double days = 0.0;  // given start minus calculated
};

struct Explanation {
  bool explained = false;  // every body within kExplainedArcSeconds
  FitSettings settings;
  std::vector<BodyResidual> residuals;  // in the order given
  double maxArcSeconds = 0.0;
  std::vector<DasaResidual> dasaResiduals;  // in the order given
  double maxDays = 0.0;
  bool nodeKnown = false;  // Rahu or Ketu was given, so the node could be told
  std::vector<std::string> sentences;  // plain words, the findings first
};

// Values printed to the minute differ by up to a minute from the exact ones.
inline constexpr double kExplainedArcSeconds = 75.0;
// Dates printed to the day, from a Moon that may differ by that minute (about
// a tenth of a day of dasa), differ by up to a day and a half.
inline constexpr double kExplainedDays = 1.5;

// The time shifts tried, in minutes: whole and half hours up to two hours.
inline constexpr int kMaxShiftMinutes = 120;
inline constexpr int kShiftStepMinutes = 30;

// birth and chosen are the chart as the user calculates it in Orvano.
Explanation ExplainLongitudes(const horoscope::BirthData& birth, const horoscope::CalculationSettings& chosen,
                              const std::vector<GivenLongitude>& given);

// The longitudes as above, then the dasa year that reproduces the dasa
// starts best under the settings found (or, with no longitudes given, every
// setting tried on the dasa starts alone).
Explanation ExplainValues(const horoscope::BirthData& birth, const horoscope::CalculationSettings& chosen,
                          const std::vector<GivenLongitude>& longitudes,
                          const std::vector<GivenDasaStart>& dasaStarts);

// "lahiri", "standard" ..., the name of the settings' ayanamsa.
std::string AyanamsaName(const FitSettings& settings);

}  // namespace orvano::analysis::explain
