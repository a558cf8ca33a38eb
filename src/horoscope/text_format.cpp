#include "horoscope/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "horoscope/arithmetic.h"

namespace orvano::horoscope {

char* WriteInt(char* out, long long value, int width, int precision, bool leftAlign) {
  // Most texts are one or two digits in two characters.
  if (value >= 0 && value < 100 && width <= 2 && precision <= 2) {
    const bool twoDigits = value >= 10 || precision == 2;
    const bool pad = !twoDigits && width == 2;
    if (pad && !leftAlign) *out++ = ' ';
    if (twoDigits) *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    if (pad && leftAlign) *out++ = ' ';
    return out;
  }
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

std::string FormatInt(long long value, int width, int precision, bool leftAlign) {
  char buffer[kMaxIntText];
  return std::string(buffer, WriteInt(buffer, value, width, precision, leftAlign));
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

std::string FormatDms(double x) {
  const double minutes = (x - std::trunc(x)) * 60;
  const double seconds = (minutes - std::trunc(minutes)) * 60;
  char buffer[3 * kMaxIntText + 3];
  char* p = WriteInt(buffer, TruncInt(x), 2, 2);
  *p++ = '\xB0';
  p = WriteInt(p, TruncInt(minutes), 2, 2);
  *p++ = '\'';
  p = WriteInt(p, TruncInt(seconds), 2, 2);
  *p++ = '"';
  return std::string(buffer, p);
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
