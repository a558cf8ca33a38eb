// The plain-text form of one horoscope: what the window shows after GO, as
// readable columns. Memo lines first, then the planet details, the dasa list
// with its summary line, and the Ashtakavarga list.
#pragma once

#include <string>

#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Appends UTF-8 text; expects a calculated horoscope.
void AppendChartText(const horoscope::THorosVCL& horoscope, std::string& out);

}  // namespace orvano::cli
