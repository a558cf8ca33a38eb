// The transit command's result as text and as JSON.
#pragma once

#include <optional>
#include <string>

#include "analysis/clock_time.h"
#include "analysis/running_dasa.h"
#include "analysis/transit.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

struct TransitResult {
  horoscope::THorosVCL natal;    // calculated with Full
  horoscope::THorosVCL transit;  // the moment, at the birth place
  analysis::ClockTime onBirthClock;  // the moment on the birth's clock, which dates the dasa
  analysis::TransitReading reading;
  std::optional<analysis::RunningDasa> dasa;
};

// Expect both horoscopes calculated.
void AppendTransitText(const TransitResult& result, std::string& out);
// One JSON object (no line break); with a failed calculation only
// "Calculated": false and the input.
void AppendTransitJson(const TransitResult& result, std::string& out);

}  // namespace orvano::cli
