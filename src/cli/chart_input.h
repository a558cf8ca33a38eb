// The inputs of one chart as the command line and the batch lines give them,
// and the limits both front ends apply before anything is calculated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/analysis_request.h"
#include "horoscope/calculation_settings.h"
#include "horoscope/types.h"

namespace orvano::cli {

struct ChartInput {
  horoscope::BirthData birth;
  bool full = true;
  AnalysisRequest analysis;
  // Classic by default; with Precise the ayanamsa is settings.Ayanamsa.
  horoscope::CalculationSettings settings;
};

// An inclusive range of whole numbers.
struct WholeRange {
  long long min;
  long long max;
  bool Contains(long long value) const { return value >= min && value <= max; }
};

// The window admits 1850..2100; research runs may go far beyond.
inline constexpr WholeRange kYearRange{-100000, 100000};
inline constexpr WholeRange kMonthRange{1, 12};
// A day that the month lacks is computed as the day count gives it.
inline constexpr WholeRange kDayRange{1, 31};
inline constexpr WholeRange kHourRange{0, 24};
inline constexpr WholeRange kMinuteRange{0, 59};
inline constexpr WholeRange kAyanamsaCodeRange{0, horoscope::kAyanamsaCount - 1};

// "32 is outside 1..31", for the value as the user wrote it.
std::string OutsideRangeMessage(std::string_view valueText, WholeRange range);

// Sets error to "<name>: <reason>" and returns false, so that a reader of a
// value can end with "return FailNaming(...)".
bool FailNaming(std::string& error, std::string_view name, std::string_view reason);

// An ayanamsa given by name (standard, raman, lahiri, kp, none; any letter
// case) or by its code 0..4 written in decimal.
std::optional<horoscope::TAyanType> AyanamsaFromText(std::string_view text);
std::optional<horoscope::TAyanType> AyanamsaFromCode(long long code);

// What AyanamsaFromText accepts, for error messages.
inline constexpr std::string_view kAyanamsaChoices =
    "standard, raman, lahiri, kp, none or a code 0..4";

// "classic" or "precise", and "mean" or "true", in any letter case.
std::optional<horoscope::EphemerisKind> EphemerisFromText(std::string_view text);
std::optional<ephemeris::NodeKind> NodeFromText(std::string_view text);
const char* EphemerisName(horoscope::EphemerisKind ephemeris);
const char* NodeName(ephemeris::NodeKind node);

// The precise ephemeris's ayanamsas by name (PreciseAyanamsaName's names, any
// letter case) or code: 1..4 the same ayanamsas as the classic codes (raman,
// lahiri, kp, none), 5 fagan-bradley, 6 true-chitra, 7 yukteshwar. Classic's
// "standard" (code 0) is a formula of the classic frame with no published
// definition, so the precise ephemeris does not offer it.
std::optional<ephemeris::PreciseAyanamsa> PreciseAyanamsaFromText(std::string_view text);
std::optional<ephemeris::PreciseAyanamsa> PreciseAyanamsaFromCode(long long code);
int PreciseAyanamsaCode(ephemeris::PreciseAyanamsa ayanamsa);
inline constexpr WholeRange kPreciseAyanamsaCodeRange{1, 7};
inline constexpr std::string_view kPreciseAyanamsaChoices =
    "raman, lahiri, kp, fagan-bradley, true-chitra, yukteshwar, none or a code 1..7";
// Why the precise ephemeris refuses an ayanamsa text (standard, or unknown).
std::string PreciseAyanamsaRefusal(std::string_view text);

// The ayanamsa of the chart as its code, for the Input object of the output:
// the classic code, or with Precise the code above.
int AyanamsaCodeOf(const horoscope::BirthData& birth, const horoscope::CalculationSettings& settings);
// Its name as the options take it ("standard", "lahiri", "fagan-bradley" ...).
std::string_view AyanamsaNameOf(const horoscope::BirthData& birth, const horoscope::CalculationSettings& settings);

}  // namespace orvano::cli
