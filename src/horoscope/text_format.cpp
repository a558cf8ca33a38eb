#include "horoscope/text_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "horoscope/arithmetic.h"

namespace orvano::horoscope {

namespace {

int DecimalDigits(unsigned long long magnitude) {
  int digits = 1;
  for (unsigned long long power = 10; digits < 20 && magnitude >= power; power *= 10) ++digits;
  return digits;
}

// "00", "01", ... "99" back to back: two digits per division.
struct DigitPairs {
  std::array<char, 200> chars{};
  constexpr DigitPairs() {
    for (std::size_t n = 0; n < 100; ++n) {
      chars[2 * n] = static_cast<char>('0' + n / 10);
      chars[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// Writes the decimal digits of magnitude backwards, ending just before end.
template <typename Unsigned>
void WriteDigitsBefore(char* end, Unsigned magnitude) {
  while (magnitude >= 100) {
    const auto pair = static_cast<std::size_t>(magnitude % 100);
    magnitude /= 100;
    *--end = kDigitPairs.chars[2 * pair + 1];
    *--end = kDigitPairs.chars[2 * pair];
  }
  if (magnitude >= 10) {
    *--end = kDigitPairs.chars[2 * magnitude + 1];
    *--end = kDigitPairs.chars[2 * magnitude];
  } else {
    *--end = static_cast<char>('0' + magnitude);
  }
}

}  // namespace

char* WriteAnyInt(char* out, long long value, int width, int precision, bool leftAlign) {
  constexpr int kMaxZeros = 46;  // leading zeros beyond these are not written
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  const int digits = DecimalDigits(magnitude);
  const int zeros = std::max(std::min(precision, kMaxZeros) - digits, 0);
  const int length = (value < 0 ? 1 : 0) + zeros + digits;
  const int padding = std::min(std::max(width - length, 0), kMaxIntPadding);

  auto repeat = [&out](char c, int count) {
    for (int i = 0; i < count; ++i) *out++ = c;
  };
  if (!leftAlign) repeat(' ', padding);
  if (value < 0) *out++ = '-';
  repeat('0', zeros);
  out += digits;
  if (magnitude <= std::numeric_limits<std::uint32_t>::max())
    WriteDigitsBefore(out, static_cast<std::uint32_t>(magnitude));  // cheaper division
  else
    WriteDigitsBefore(out, magnitude);
  if (leftAlign) repeat(' ', padding);
  return out;
}

const FixedText& SmallNumberText(int value) {
  static const std::array<FixedText, 100> kTexts = [] {
    std::array<FixedText, 100> texts;
    for (std::size_t n = 0; n < texts.size(); ++n) {
      char buffer[kMaxIntText];
      texts[n] = std::string_view(buffer, WriteAnyInt(buffer, static_cast<long long>(n), 0, 1, false));
    }
    return texts;
  }();
  return At(kTexts, value);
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
  if (error != std::errc()) throw ArithmeticFailure("number too large to format");
  const std::size_t length = static_cast<std::size_t>(end - buffer);
  FixedText text;
  for (std::size_t padding = static_cast<std::size_t>(std::max(width, 0)); padding > length; --padding) text += " ";
  text += std::string_view(buffer, length);
  return text;
}

}  // namespace orvano::horoscope
