// printf-like formatting of the engine's texts, written out by hand because a
// full calculation formats a few hundred small numbers.
#pragma once

#include <array>
#include <string_view>

#include "horoscope/fixed_text.h"

namespace orvano::horoscope {

// "00" to "99".
inline constexpr std::array<std::array<char, 2>, 100> kTwoDigits = [] {
  std::array<std::array<char, 2>, 100> digits{};
  for (std::size_t n = 0; n < digits.size(); ++n)
    digits[n] = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  return digits;
}();

// "%W.Pd": at least P digits (leading zeros), right-aligned in W characters,
// or left-aligned when leftAlign ("%-W.Pd"), written at out (room for
// kMaxIntText characters); returns the end.
constexpr int kMaxIntPadding = 32;
constexpr int kMaxIntText = 48 + kMaxIntPadding;
char* WriteAnyInt(char* out, long long value, int width, int precision, bool leftAlign);
inline char* WriteInt(char* out, long long value, int width = 0, int precision = 1, bool leftAlign = false) {
  // Most texts are one or two digits in two characters.
  if (value >= 0 && value < 100 && width <= 2 && precision <= 2) {
    const unsigned digits = static_cast<unsigned>(value);
    const bool twoDigits = digits >= 10 || precision == 2;
    const bool pad = !twoDigits && width == 2;
    if (pad && !leftAlign) *out++ = ' ';
    if (twoDigits) *out++ = kTwoDigits[digits][0];
    *out++ = kTwoDigits[digits][1];
    if (pad && leftAlign) *out++ = ' ';
    return out;
  }
  // Years: exactly four digits.
  if (value >= 1000 && value < 10000 && width <= 4 && precision <= 4) {
    const unsigned digits = static_cast<unsigned>(value);
    out[0] = static_cast<char>('0' + digits / 1000);
    out[1] = static_cast<char>('0' + digits / 100 % 10);
    out[2] = static_cast<char>('0' + digits / 10 % 10);
    out[3] = static_cast<char>('0' + digits % 10);
    return out + 4;
  }
  return WriteAnyInt(out, value, width, precision, leftAlign);
}

// "%d" of 0..99, ready-made: the Ashtakavarga alone writes a hundred such counts.
inline constexpr std::array<FixedText, 100> kSmallNumberTexts = [] {
  std::array<FixedText, 100> texts;
  for (std::size_t n = 0; n < texts.size(); ++n) {
    const std::string_view digits(kTwoDigits[n].data(), 2);
    texts[n] = FixedText::Constant(n < 10 ? digits.substr(1) : digits);
  }
  return texts;
}();
inline const FixedText& SmallNumberText(int value) { return At(kSmallNumberTexts, value); }

// The same as a text.
inline FixedText FormatInt(long long value, int width = 0, int precision = 1, bool leftAlign = false) {
  if (value >= 0 && value < 100 && width == 0 && precision == 1) return SmallNumberText(static_cast<int>(value));
  char buffer[kMaxIntText];
  return FixedText(std::string_view(buffer, WriteInt(buffer, value, width, precision, leftAlign)));
}

// "%-Ws": text left-aligned and padded with blanks to W characters, written at out.
char* WritePadRight(char* out, std::string_view text, std::size_t width);

// Degrees, minutes and seconds of x, each part truncated: "%2.2d°%2.2d'%2.2d" and
// the seconds mark, with the degree sign as byte 0xB0.
FixedText FormatDms(double x);
// The same, written at out (room for kMaxDmsText characters); returns the end.
constexpr int kMaxDmsText = 3 * kMaxIntText + 3;
char* WriteDms(char* out, double x);

// Short string: a text cut to its first n single-byte characters.
inline std::string_view ShortString(std::string_view text, std::size_t n) { return text.substr(0, n); }
inline FixedText ShortString(FixedText text, std::size_t n) {
  text.Truncate(n);
  return text;
}

// "%W.Pf"; a text that would not fit a FixedText raises ArithmeticFailure.
FixedText FormatFixed(double value, int width, int precision);

}  // namespace orvano::horoscope
