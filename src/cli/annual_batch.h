// Batch lines that ask for an annual chart: an ordinary chart line with
// "Annual": N, the completed years.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/batch_line.h"

namespace orvano::cli {

// Appends the annual chart's JSON (or an error) and a line break when the
// line, already parsed as `object`, holds the Annual key; nothing for any other line.
std::optional<LineOutcome> AppendAnnualLineResult(const nlohmann::json& object, std::string& out);

}  // namespace orvano::cli
