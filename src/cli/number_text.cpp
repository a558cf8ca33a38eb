#include "cli/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace orvano::cli {
namespace {

// from_chars takes a minus sign but no plus sign.
std::string_view WithoutPlusSign(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <typename Number>
std::from_chars_result ParseFully(std::string_view text, Number& value) {
  text = WithoutPlusSign(text);
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || (result.ec == std::errc() && result.ptr != end))
    result.ec = std::errc::invalid_argument;
  return result;
}

}  // namespace

std::optional<double> ParseFiniteNumber(std::string_view text) {
  double value = 0.0;
  if (ParseFully(text, value).ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
  long long value = 0;
  const auto result = ParseFully(text, value);
  if (result.ec == std::errc::result_out_of_range && result.ptr == text.data() + text.size())
    return text.starts_with('-') ? std::numeric_limits<long long>::min()
                                 : std::numeric_limits<long long>::max();
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace orvano::cli
