// Batch lines that ask for a dasa: an ordinary chart line with "Dasa": a
// system's id, and optionally "Levels" (1..5, default 2), "At"
// ("YYYY-MM-DDTHH:MM" on the birth's clock) and "YearLength" ("julian",
// "sidereal" or "savana"). The result is the dasa command's JSON object.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "cli/batch_line.h"

namespace orvano::cli {

// Appends the dasa object (or an error) and a line break when the line,
// already parsed as `object`, is a dasa line; nothing is appended and nothing returned for any other line.
std::optional<LineOutcome> AppendDasaLineResult(const nlohmann::json& object, std::string& out);

}  // namespace orvano::cli
