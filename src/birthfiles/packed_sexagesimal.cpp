// Reading D.MMSS numbers digit by digit, so that no binary rounding of the
// decimal text can turn 35 minutes into 34.99999.
#include "birthfiles/packed_sexagesimal.h"

#include <cmath>
#include <cstdio>

namespace orvano::birthfiles {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t kMaxUnitDigits = 9;

}  // namespace

double Sexagesimal::Value() const {
  const double magnitude =
      static_cast<double>(units) + minutes / 60.0 + (seconds + secondFraction) / 3600.0;
  return negative ? -magnitude : magnitude;
}

std::optional<Sexagesimal> ParsePackedSexagesimal(std::string_view text, std::string& error) {
  Sexagesimal value;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) value.negative = text[i++] == '-';
  const std::size_t unitsStart = i;
  while (i < text.size() && IsDigit(text[i])) value.units = value.units * 10 + (text[i++] - '0');
  const std::size_t unitDigits = i - unitsStart;
  if (unitDigits > kMaxUnitDigits) {
    error = "too many digits";
    return std::nullopt;
  }
  std::string fraction;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    ++i;
    while (i < text.size() && IsDigit(text[i])) fraction += text[i++];
  }
  if (i != text.size() || (unitDigits == 0 && fraction.empty())) {
    error = "not a number";
    return std::nullopt;
  }
  fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
  value.minutes = (fraction[0] - '0') * 10 + (fraction[1] - '0');
  value.seconds = (fraction[2] - '0') * 10 + (fraction[3] - '0');
  double scale = 0.1;
  for (std::size_t k = 4; k < fraction.size() && k < 12; ++k, scale /= 10) value.secondFraction += (fraction[k] - '0') * scale;
  if (value.minutes >= 60) {
    error = std::to_string(value.minutes) + " minutes";
    return std::nullopt;
  }
  if (value.seconds >= 60) {
    error = std::to_string(value.seconds) + " seconds";
    return std::nullopt;
  }
  return value;
}

std::string DecimalText(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace orvano::birthfiles
