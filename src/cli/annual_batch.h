// Batch lines that ask for an annual chart: an ordinary chart line with
// "Annual": N, the completed years.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_line.h"

namespace orvano::cli {

// Appends the annual chart's JSON (or an error) and a line break when the
// line holds the Annual key; nothing for any other line.
std::optional<LineOutcome> AppendAnnualLineResult(std::string_view line, std::string& out);

}  // namespace orvano::cli
