#include "cli/shortest_double.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orvano::cli {
namespace {

std::string Shortest(double value) {
  std::array<char, kShortestDoubleRoom> buffer;
  return {buffer.data(), WriteShortestDouble(buffer.data(), value)};
}

std::string StandardShortest(double value) {
  std::array<char, kShortestDoubleRoom> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  EXPECT_EQ(result.ec, std::errc{});
  return {buffer.data(), result.ptr};
}

// Compares every value with the standard conversion; stops at the first few
// differences so that a fault does not flood the log.
void ExpectSameAsStandard(const std::vector<double>& values) {
  int differences = 0;
  for (const double value : values) {
    const std::string expected = StandardShortest(value);
    const std::string text = Shortest(value);
    if (text == expected) continue;
    ADD_FAILURE() << std::hexfloat << value << ": " << text << " instead of " << expected;
    if (++differences == 10) return;
  }
}

// The double nearest to a decimal text; unlike std::stod, also a subnormal.
double Parse(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The value and its two nearest neighbours on either side, those that are finite.
void AddWithNeighbours(std::vector<double>& values, double value) {
  double below = value;
  double above = value;
  if (std::isfinite(value)) values.push_back(value);
  for (int step = 0; step < 2; ++step) {
    below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    for (const double neighbour : {below, above})
      if (std::isfinite(neighbour)) values.push_back(neighbour);
  }
}

TEST(ShortestDouble, LaysOutDigitsAsTheStandardConversion) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {23.856498000000002, "23.856498000000002"},
      {100000.0, "1e+05"},           // "100000" is a character longer
      {123456.0, "123456"},          // as long either way: fixed
      {0.0001, "1e-04"},
      {0.00015, "0.00015"},
      {1e-7, "1e-07"},
      {1e21, "1e+21"},
      {1e100, "1e+100"},
      {-1.5e-300, "-1.5e-300"},
      {0x1p53, "9007199254740992"},
      {0x1p70, "1180591620717411303424"},  // the whole value, not 11805916207174113 and zeros
      {-0x1p70, "-1180591620717411303424"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(Shortest(value), expected);
    EXPECT_EQ(StandardShortest(value), expected);
  }
}

// Powers of two have a narrower interval below than above; powers of ten
// and values of every digit count sit on the boundaries of the two layouts
// and of the exponent widths; whole numbers from 2^53 on are written whole.
TEST(ShortestDouble, MatchesTheStandardConversionAtTheEdges) {
  std::vector<double> values;
  for (int exponent = -1074; exponent <= 1023; ++exponent) AddWithNeighbours(values, std::ldexp(1.0, exponent));
  for (int exponent = -323; exponent <= 308; ++exponent) {
    const double power = Parse("1e" + std::to_string(exponent));
    AddWithNeighbours(values, power);
    AddWithNeighbours(values, -3 * power);
  }
  std::mt19937_64 random(5);
  for (int digits = 1; digits <= 17; ++digits) {
    for (int exponent = -30; exponent <= 30; ++exponent) {
      for (int draw = 0; draw < 10; ++draw) {
        std::string text = std::to_string(1 + random() % 9);
        while (static_cast<int>(text.size()) < digits) text += static_cast<char>('0' + random() % 10);
        values.push_back(Parse(text + "e" + std::to_string(exponent)));
      }
    }
  }
  for (std::uint64_t whole = (1ull << 53) - 1000; whole < (1ull << 53) + 1000; ++whole)
    values.push_back(static_cast<double>(whole));
  for (const double value : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon()})
    AddWithNeighbours(values, value);
  ExpectSameAsStandard(values);
}

TEST(ShortestDouble, MatchesTheStandardConversionOnRandomValues) {
  std::mt19937_64 random(29);
  std::vector<double> values;
  for (int i = 0; i < 300000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  // Subnormals, and the ranges of a chart: longitudes, Julian centuries,
  // hours and small fractions.
  std::uniform_real_distribution<double> longitude(0.0, 360.0), centuries(-1.5, 1.5), hours(0.0, 24.0),
      fraction(0.0, 1e-3);
  for (int i = 0; i < 25000; ++i) {
    values.push_back(std::bit_cast<double>(random() & 0x800F'FFFF'FFFF'FFFFull));
    values.push_back(longitude(random));
    values.push_back(centuries(random));
    values.push_back(hours(random));
    values.push_back(fraction(random));
  }
  ExpectSameAsStandard(values);
}

}  // namespace
}  // namespace orvano::cli
