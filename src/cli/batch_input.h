// One line of batch input: a JSON object whose keys are the BirthData field
// names, plus Full, and the optional Ephemeris ("classic" or "precise") and
// Node ("mean" or "true").
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cli/chart_input.h"

namespace orvano::cli {

// Nothing when the line is not such an object; error then says why and names
// the key at fault, such as "Month: 13 is outside 1..12".
std::optional<ChartInput> ReadBatchLine(std::string_view line, std::string& error);

// The two steps of ReadBatchLine apart, for a reader that looks at the parsed
// line first (a match line) or reads an object nested in one: the line parsed
// as a JSON object ("not valid JSON ...", "not a JSON object" otherwise), and
// the chart input of an object. Neither step recurses into nested values, so
// a line nested however deeply within the line limit gets its answer.
std::optional<nlohmann::json> ParseBatchObject(std::string_view line, std::string& error);
std::optional<ChartInput> ReadBatchObject(const nlohmann::json& object, std::string& error);

// Whether a batch line takes this key.
bool IsBatchKey(std::string_view key);

}  // namespace orvano::cli
