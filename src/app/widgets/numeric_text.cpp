#include "app/widgets/numeric_text.h"

#include <charconv>
#include <string>
#include <system_error>

namespace orvano::app {
namespace {

// The text as from_chars reads it: one leading "+" dropped, since from_chars
// takes only "-", or an empty text when the rest is not digits with at most
// `allowedPoints` points and at least one digit.
std::string NumberOrEmpty(const QString& text, int allowedPoints) {
  std::string s = text.toStdString();
  std::size_t start = 0;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) start = 1;
  int digits = 0;
  int points = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
    } else if (s[i] == '.' && points < allowedPoints) {
      ++points;
    } else {
      return {};
    }
  }
  if (digits == 0) return {};
  if (s.front() == '+') s.erase(0, 1);
  return s;
}

template <typename Number>
bool Parse(const std::string& s, Number& value) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

bool IsNumericText(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    const bool allowed = (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.';
    if (!allowed) return false;
  }
  return true;
}

int StrToInt(const QString& text) {
  int value = 0;
  if (!Parse(NumberOrEmpty(text, 0), value)) {
    throw ConvertError("'" + text.toStdString() + "' is not a valid integer value");
  }
  return value;
}

double StrToFloat(const QString& text) {
  double value = 0.0;
  if (!Parse(NumberOrEmpty(text, 1), value)) {
    throw ConvertError("'" + text.toStdString() + "' is not a valid floating point value");
  }
  return value;
}

}  // namespace orvano::app
