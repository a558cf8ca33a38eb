// One batch line in, one JSON line out.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace orvano::cli {

enum class LineOutcome { Calculated, NotCalculated, BadLine };

// Appends the result of one non-empty input line, ending in a line break: the
// chart, or {"error": "..."} when the line is not a valid chart object.
LineOutcome AppendBatchLineResult(std::string_view line, std::string& out);

// Appends {"error": message} and a line break; always BadLine.
LineOutcome AppendBatchError(std::string_view message, std::string& out);

// Runs `append`, which writes one line's result to out; should it throw, what
// it wrote is taken back and the line answered with the error instead. One
// failing line must not end a run over many: the engine reports arithmetic
// failures through Calculated, so what throws is out of memory or worse.
template <typename Append>
LineOutcome AppendGuarded(std::string& out, Append append) {
  const std::size_t start = out.size();
  try {
    return append();
  } catch (const std::exception& e) {
    out.resize(start);
    return AppendBatchError(std::string("calculation failed: ") + e.what(), out);
  }
}

}  // namespace orvano::cli
