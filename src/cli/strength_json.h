// The strengths of one chart as JSON members: Sunrise, Sunset, Weekday,
// HoraLord and the rest of the Vedic day, Shadbala, IshtaKashta, BhavaBala,
// Ashtakavarga (its reductions) and Upagrahas, with StrengthConventions
// naming every choice the numbers follow.
#pragma once

#include "analysis/strength/strength_report.h"
#include "cli/json_writer.h"

namespace orvano::cli {

// The members, written into an object the caller has begun; zone is the
// birth clock's (hours east), on which Sunrise and Sunset are written.
void WriteStrengthJson(JsonWriter& json, const analysis::StrengthReport& report,
                       const analysis::StrengthOptions& options, double zone);

// The strengths of a calculated chart with the default choices in the given
// houses, for a batch line's "Strength": true.
void WriteChartStrengthJson(JsonWriter& json, const horoscope::THorosVCL& horoscope, analysis::HouseSystem houses);

}  // namespace orvano::cli
