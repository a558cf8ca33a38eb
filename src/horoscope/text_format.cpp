#include "horoscope/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "horoscope/arithmetic.h"

namespace orvano::horoscope {

std::string FormatInt(long long value, int width, int precision, bool leftAlign) {
  char digits[24];
  int count = 0;
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::string text;
  text.reserve(static_cast<std::size_t>(std::max(width, precision + 1)));
  if (value < 0) text.push_back('-');
  for (int i = count; i < precision; ++i) text.push_back('0');
  while (count > 0) text.push_back(digits[--count]);

  const auto target = static_cast<std::size_t>(std::max(width, 0));
  if (text.size() < target) {
    if (leftAlign)
      text.append(target - text.size(), ' ');
    else
      text.insert(0, target - text.size(), ' ');
  }
  return text;
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string FormatDms(double x) {
  const double minutes = (x - std::trunc(x)) * 60;
  const double seconds = (minutes - std::trunc(minutes)) * 60;
  std::string text = FormatInt(TruncInt(x), 2, 2);
  text += '\xB0';
  text += FormatInt(TruncInt(minutes), 2, 2);
  text += '\'';
  text += FormatInt(TruncInt(seconds), 2, 2);
  text += '"';
  return text;
}

std::string FormatFixed(double value, int width, int precision) {
  RequireFinite(value);
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, value);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
    throw ArithmeticFailure("number too large to format");
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace orvano::horoscope
