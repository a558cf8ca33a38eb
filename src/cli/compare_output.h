// The compare command's output: the two charts' longitudes side by side with
// their differences in arc seconds and every derived value marked where it
// differs, as text or as one JSON object.
#pragma once

#include <string>

#include "analysis/compare.h"
#include "cli/compare_command.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Text: the two choices, the ayanamsas, the longitudes, the derived values
// that differ (marked *), the dasa balance and the end of each maha dasa.
void AppendCompareText(const CompareRequest& request, const analysis::ChartComparison& comparison,
                       std::string& out);

// JSON (no line break): "A" and "B" (the choices), "AyanamsaDegrees",
// "Bodies" with every derived value, "DasaBalance", "Dasa" and
// "DifferingValues".
void AppendCompareJson(const CompareRequest& request, const analysis::ChartComparison& comparison,
                       std::string& out);

// JSON when a side was not calculated: "A" and "B" with "Calculated" and the
// "Failure" of a side that failed.
void AppendCompareFailureJson(const CompareRequest& request, const horoscope::THorosVCL& a,
                              const horoscope::THorosVCL& b, std::string& out);

}  // namespace orvano::cli
