// Batch lines that ask for a match: {"A": {...}, "B": {...}}, each member a
// chart object of the ordinary batch line, A the bride and B the groom.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cli/batch_line.h"

namespace orvano::cli {

// Appends the match object (or an error) and a line break when the line,
// already parsed as `object`, is a match line; nothing is appended and
// nothing returned for any other line.
std::optional<LineOutcome> AppendMatchLineResult(std::string_view line, const nlohmann::json& object,
                                                 std::string& out);

}  // namespace orvano::cli
