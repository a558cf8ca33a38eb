// The JSON form of one horoscope, with the keys in the documented order.
#pragma once

#include <string>

#include "horoscope/horos_vcl.h"

namespace orvano::cli {

class JsonWriter;

// Appends one JSON object (no line break). An uncalculated horoscope gives
// only "Calculated": false and the input.
void AppendChartJson(const horoscope::THorosVCL& horoscope, std::string& out);

// The "Input" member: the birth data as used and Full.
void WriteChartInput(JsonWriter& json, const horoscope::THorosVCL& horoscope);

}  // namespace orvano::cli
