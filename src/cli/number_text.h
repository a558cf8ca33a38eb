// Numbers typed on the command line: always a point as the decimal
// separator, whatever the locale.
#pragma once

#include <optional>
#include <string_view>

namespace orvano::cli {

// A decimal number such as "-33.9", "+5.5" or "1e-3" filling the whole text;
// nothing for NaN, infinities and values beyond the double range.
std::optional<double> ParseFiniteNumber(std::string_view text);

// A whole number in decimal digits with an optional sign, filling the text.
// One beyond the range of long long comes out as the nearest limit, so that
// range checks still reject it as too large rather than as no number.
std::optional<long long> ParseWholeNumber(std::string_view text);

}  // namespace orvano::cli
