// The birth-time sensitivity map: for a window of hours around the stated
// birth time, every moment, to the second, at which a factor of the chart
// (sensitivity_factors.h) changes, with its value before and after.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/clock_time.h"
#include "analysis/sensitivity_factors.h"
#include "horoscope/calculation_settings.h"
#include "horoscope/types.h"

namespace orvano::analysis {

constexpr double kMaxSensitivityHours = 24.0;
// A factor that changes this close to the stated time is fragile.
constexpr long long kFragileSeconds = 5 * 60;

struct FactorChange {
  long long offset = 0;  // seconds from the stated time to the first second of the new value
  int before = 0;
  int after = 0;
};

struct FactorTimeline {
  int atBirth = 0;                    // the value at the stated time
  std::vector<FactorChange> changes;  // in time order
  bool fragile = false;               // a change within kFragileSeconds of the stated time
  // The change nearest the stated time, if any.
  const FactorChange* Nearest() const;
};

struct SensitivityMap {
  ClockTime stated;           // the birth's clock time, normalised
  long long windowSeconds = 0;  // the map covers stated − window .. stated + window
  std::vector<FactorTimeline> factors;  // in the order of SensitivityFactors()
  int calculations = 0;        // engine calculations spent
  // The house system of the cusp factors as asked for and as used at the
  // stated time, and why they differ (empty when they do not).
  HouseSystem requestedCuspSystem = kKpHouseSystem;
  HouseSystem cuspSystem = kKpHouseSystem;
  std::string houseNote;
  // True where the cusps do not only advance (beyond the polar circles, and
  // Koch houses): their sub lords were then looked at every second.
  bool cuspsEverySecond = false;
};

// "+3 min 06 s", "-63 min 36 s": an offset from the stated time.
std::string OffsetText(long long seconds);

// Nothing when a calculation inside the window fails. windowSeconds must lie
// within 1 s .. kMaxSensitivityHours. The cusp factors are read in
// `cuspSystem`, or in Porphyry where that is undefined for the place.
// The charts are calculated with `settings` (the classic formulas by default).
std::optional<SensitivityMap> MapSensitivity(const horoscope::BirthData& birth, long long windowSeconds,
                                             HouseSystem cuspSystem = kKpHouseSystem,
                                             const horoscope::CalculationSettings& settings = {});

}  // namespace orvano::analysis
