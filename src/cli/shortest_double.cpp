#include "cli/shortest_double.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace orvano::cli {
namespace {

// "00" to "99": digits go out two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

void PutPair(char* at, std::uint32_t pair) { std::memcpy(at, &kDigitPairs[2 * pair], 2); }

// A value below 10^8 as eight digits, leading zeros included.
void PutEightDigits(char* at, std::uint32_t value) {
  const std::uint32_t high = value / 10000;
  const std::uint32_t low = value % 10000;
  PutPair(at, high / 100);
  PutPair(at + 2, high % 100);
  PutPair(at + 4, low / 100);
  PutPair(at + 6, low % 100);
}

// The shortest significand has at most 17 digits.
constexpr int kMaxDigits = 17;
constexpr std::uint32_t kHundredMillion = 100'000'000;

// Bytes that may be read from the first significant digit on.
constexpr std::size_t kReadableDigits = 24;
using DigitText = std::array<char, kMaxDigits + kReadableDigits>;

// Fills `text` with the 17 digits of a significand of `count` digits, leading
// zeros included, and zeros after them, and returns the first significant
// digit: the layouts below copy the digits in pieces of fixed size.
const char* PutDigits(DigitText& text, std::uint64_t significand, int count) {
  const auto high = static_cast<std::uint32_t>(significand / kHundredMillion);  // below 10^9
  text[0] = static_cast<char>('0' + high / kHundredMillion);
  PutEightDigits(&text[1], high % kHundredMillion);
  PutEightDigits(&text[9], static_cast<std::uint32_t>(significand % kHundredMillion));
  std::memset(&text[kMaxDigits], '0', kReadableDigits);
  return &text[static_cast<std::size_t>(kMaxDigits - count)];
}

// The number of decimal digits of a significand from 1 to 10^17 - 1.
int DigitCount(std::uint64_t value) {
  static constexpr std::array<std::uint64_t, kMaxDigits> kPowersOfTen = [] {
    std::array<std::uint64_t, kMaxDigits> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
      entry = power;
      power *= 10;
    }
    return powers;
  }();
  // 1233 / 4096 is just above log10(2): the guess is the count or one less.
  const int guess = (static_cast<int>(std::bit_width(value)) * 1233) >> 12;
  return guess + (guess < kMaxDigits && value >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// 2^53: from here on the doubles are whole, and far enough apart that the
// shortest digits padded with zeros differ from the value itself.
constexpr double kExactWholeLimit = 9007199254740992.0;

}  // namespace

char* WriteShortestDouble(char* at, double value) {
  if (std::signbit(value)) *at++ = '-';
  const double magnitude = std::abs(value);
  if (magnitude == 0.0) {
    *at++ = '0';
    return at;
  }
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  const int count = DigitCount(decimal.significand);
  const int exponent = decimal.exponent;                // value = significand * 10^exponent
  const int scientificExponent = count - 1 + exponent;  // value = d.ddd * 10^scientificExponent
  DigitText text;
  const char* const first = PutDigits(text, decimal.significand, count);

  const int scientificSize = count + (count > 1 ? 1 : 0) + 2 + (std::abs(scientificExponent) >= 100 ? 3 : 2);
  const int fixedSize = exponent >= 0 ? count + exponent
                        : scientificExponent >= 0 ? count + 1
                                                  : count + 1 - scientificExponent;
  if (fixedSize <= scientificSize) {
    if (exponent >= 0) {
      // A whole number in full. Below 2^53 the digits and zeros are the
      // value itself; above, the standard form writes the exact value,
      // which is rare enough to leave to it (in the room left by a sign).
      if (magnitude >= kExactWholeLimit) return std::to_chars(at, at + kShortestDoubleRoom - 1, magnitude).ptr;
      std::memcpy(at, first, kReadableDigits);  // fixedSize <= 23: the digits and zeros
      return at + count + exponent;
    }
    if (scientificExponent >= 0) {  // ddd.ddd, the point after 1 to 16 digits
      const int whole = scientificExponent + 1;
      std::memcpy(at, first, 16);
      at[whole] = '.';
      std::memcpy(at + whole + 1, first + whole, 16);
      return at + count + 1;
    }
    // 0.ddd to 0.000ddd: a longer run of zeros makes the exponent form shorter.
    const int zeros = -scientificExponent - 1;
    std::memcpy(at, "0.000", 5);
    std::memcpy(at + 2 + zeros, first, kMaxDigits);
    return at + 2 + zeros + count;
  }
  // d.ddde+XX
  at[0] = first[0];
  at[1] = '.';
  std::memcpy(at + 2, first + 1, 16);
  at += count > 1 ? count + 1 : 1;
  *at++ = 'e';
  *at++ = scientificExponent < 0 ? '-' : '+';
  const auto power = static_cast<std::uint32_t>(std::abs(scientificExponent));
  if (power >= 100) {
    *at++ = static_cast<char>('0' + power / 100);
    PutPair(at, power % 100);
  } else {
    PutPair(at, power);
  }
  return at + 2;
}

}  // namespace orvano::cli
