// One batch line in, one JSON line out.
#pragma once

#include <string>
#include <string_view>

namespace orvano::cli {

enum class LineOutcome { Calculated, NotCalculated, BadLine };

// Appends the result of one non-empty input line, ending in a line break: the
// chart, or {"error": "..."} when the line is not a valid chart object.
LineOutcome AppendBatchLineResult(std::string_view line, std::string& out);

// Appends {"error": message} and a line break; always BadLine.
LineOutcome AppendBatchError(std::string_view message, std::string& out);

}  // namespace orvano::cli
