// A shared step of turning option texts into checked values.
#pragma once

#include <string>
#include <string_view>

#include "analysis/clock_time.h"
#include "cli/chart_input.h"

namespace orvano::cli {

// A whole number within range; "what" names the part in the message, such as
// "--date: month 13 is outside 1..12".
bool ReadWholeOption(std::string_view option, std::string_view what, const std::string& text,
                     WholeRange range, int& field, std::string& error);

// A moment YYYY-MM-DDTHH:MM (hour 0..24), its seconds 0.
bool ReadMomentOption(std::string_view option, const std::string& text, analysis::ClockTime& at,
                      std::string& error);

}  // namespace orvano::cli
