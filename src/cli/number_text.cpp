#include "cli/number_text.h"

#include <charconv>
#include <cmath>

namespace orvano::cli {
namespace {

// from_chars takes a minus sign but no plus sign.
std::string_view WithoutPlusSign(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <typename Number>
std::optional<Number> ParseFully(std::string_view text, Number value) {
  text = WithoutPlusSign(text);
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseFiniteNumber(std::string_view text) {
  const auto value = ParseFully(text, 0.0);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseWholeNumber(std::string_view text) { return ParseFully(text, 0LL); }

}  // namespace orvano::cli
