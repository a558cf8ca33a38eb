#include "horoscope/text_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "horoscope/arithmetic.h"

namespace orvano::horoscope {

char* WriteAnyInt(char* out, long long value, int width, int precision, bool leftAlign) {
  // Digits, then leading zeros up to the precision, then the sign, written backwards.
  char digits[48];
  char* const end = digits + sizeof digits;
  char* p = end;
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  const int maxDigits = static_cast<int>(sizeof digits) - 2;
  while (end - p < std::min(precision, maxDigits)) *--p = '0';
  if (value < 0) *--p = '-';

  const int length = static_cast<int>(end - p);
  const int padding = std::min(std::max(width - length, 0), kMaxIntPadding);
  if (!leftAlign) out = std::fill_n(out, padding, ' ');
  out = std::copy(p, end, out);
  if (leftAlign) out = std::fill_n(out, padding, ' ');
  return out;
}

char* WritePadRight(char* out, std::string_view text, std::size_t width) {
  out = std::copy(text.begin(), text.end(), out);
  if (text.size() < width) out = std::fill_n(out, width - text.size(), ' ');
  return out;
}

char* WriteDms(char* out, double x) {
  const double minutes = (x - std::trunc(x)) * 60;
  const double seconds = (minutes - std::trunc(minutes)) * 60;
  out = WriteInt(out, TruncInt(x), 2, 2);
  *out++ = '\xB0';
  out = WriteInt(out, TruncInt(minutes), 2, 2);
  *out++ = '\'';
  out = WriteInt(out, TruncInt(seconds), 2, 2);
  *out++ = '"';
  return out;
}

FixedText FormatDms(double x) {
  char buffer[kMaxDmsText];
  return FixedText(std::string_view(buffer, WriteDms(buffer, x)));
}

FixedText FormatFixed(double value, int width, int precision) {
  RequireFinite(value);
  // to_chars with a precision writes exactly what printf's "%.*f" writes.
  char buffer[FixedText::kCapacity];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
  if (error != std::errc()) FailOnValue("number too large to format", value);
  const std::size_t length = static_cast<std::size_t>(end - buffer);
  FixedText text;
  const std::size_t field = static_cast<std::size_t>(std::max(width, 0));
  for (std::size_t i = length; i < field; ++i) text += " ";  // right-aligned
  text += std::string_view(buffer, length);
  return text;
}

}  // namespace orvano::horoscope
