// One line of batch input: a JSON object whose keys are the BirthData field
// names, plus Full, and the optional Ephemeris ("classic" or "precise") and
// Node ("mean" or "true").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/chart_input.h"

namespace orvano::cli {

// Nothing when the line is not such an object; error then says why and names
// the key at fault, such as "Month: 13 is outside 1..12".
std::optional<ChartInput> ReadBatchLine(std::string_view line, std::string& error);

// Whether a batch line takes this key.
bool IsBatchKey(std::string_view key);

}  // namespace orvano::cli
