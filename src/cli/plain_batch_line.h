// A direct reader for the batch line that nearly every run consists of: one
// flat object of the birth data with plain numbers, an optional Ayanamsa and
// Full, each key once. It reads such a line in a fraction of a general JSON
// parse and declines everything else, so the general reader (and its error
// messages) decides every line it is not sure of.
#pragma once

#include <optional>
#include <string_view>

#include "cli/chart_input.h"

namespace orvano::cli {

// The chart input when the line is a valid chart of the plain shape, exactly
// as the general reader would read it; nothing when the line is faulty or of
// any other shape (escapes, exponents, duplicate or other keys, ...).
std::optional<ChartInput> ReadPlainBatchLine(std::string_view line);

}  // namespace orvano::cli
