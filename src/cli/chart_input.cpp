#include "cli/chart_input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace orvano::cli {
namespace {

// Indexed by the ordinal of TAyanType.
constexpr std::array<std::string_view, horoscope::kAyanamsaCount> kAyanamsaNames = {
    "standard", "raman", "lahiri", "kp", "none"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string OutsideRangeMessage(std::string_view valueText, WholeRange range) {
  return std::string(valueText) + " is outside " + std::to_string(range.min) + ".." +
         std::to_string(range.max);
}

bool FailNaming(std::string& error, std::string_view name, std::string_view reason) {
  error = std::string(name) + ": " + std::string(reason);
  return false;
}

std::optional<horoscope::TAyanType> AyanamsaFromCode(long long code) {
  if (!kAyanamsaCodeRange.Contains(code)) return std::nullopt;
  return static_cast<horoscope::TAyanType>(code);
}

std::optional<horoscope::TAyanType> AyanamsaFromText(std::string_view text) {
  for (std::size_t i = 0; i < kAyanamsaNames.size(); ++i) {
    if (EqualsIgnoringCase(text, kAyanamsaNames[i])) return static_cast<horoscope::TAyanType>(i);
  }
  long long code = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return AyanamsaFromCode(code);
}

}  // namespace orvano::cli
