// The JSON form of one horoscope, with the keys in the documented order.
#pragma once

#include <string>

#include "cli/analysis_request.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

class JsonWriter;

// Appends one JSON object (no line break). An uncalculated horoscope gives
// only "Calculated": false, the input and the reason ("Failure"). The
// analysis keys follow the classic ones when asked for.
void AppendChartJson(const horoscope::THorosVCL& horoscope, std::string& out,
                     const AnalysisRequest& analysis = {});

// The "Input" member: the birth data as used and Full.
void WriteChartInput(JsonWriter& json, const horoscope::THorosVCL& horoscope);

}  // namespace orvano::cli
