// The hand-written integer and angle formatting against printf, and the
// inline text type that holds the results.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <string>

#include "horoscope/fixed_text.h"
#include "horoscope/text_format.h"

namespace orvano::horoscope {
namespace {

std::string Printf(long long value, int width, int precision, bool leftAlign) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, leftAlign ? "%-*.*lld" : "%*.*lld", width, precision, value);
  return buffer;
}

TEST(WriteInt, AgreesWithPrintf) {
  const long long values[] = {0, 5, 9, 10, 42, 99, 100, 999, 1000, 1947, 9999, 10000, 12345, -1, -7, -42, -1947,
                              LLONG_MAX, LLONG_MIN + 1, LLONG_MIN};
  for (const long long value : values)
    for (int width = 0; width <= 25; width += 1)
      for (int precision : {0, 1, 2, 4, 20, 30})
        for (bool leftAlign : {false, true}) {
          char buffer[kMaxIntText];
          const std::string written(buffer, WriteInt(buffer, value, width, precision, leftAlign));
          // printf writes no digit for zero at precision 0; the engine never asks for it.
          if (value == 0 && precision == 0) continue;
          EXPECT_EQ(written, Printf(value, width, precision, leftAlign))
              << value << " width " << width << " precision " << precision << " left " << leftAlign;
        }
}

TEST(FormatInt, PlainNumbersAgreeWithPrintf) {
  for (int value = -5; value <= 150; ++value) EXPECT_EQ(FormatInt(value), std::to_string(value));
  EXPECT_EQ(FormatInt(7, 2), " 7");
  EXPECT_EQ(FormatInt(7, 0, 2), "07");
}

TEST(WriteInt, WidthAndPrecisionAreBounded) {
  char buffer[kMaxIntText];
  const char* end = WriteInt(buffer, -5, 1000, 1000, false);
  EXPECT_LE(end - buffer, kMaxIntText);
}

TEST(FormatDms, TruncatesEachPart) {
  EXPECT_EQ(FormatDms(23.10973), "23\xB0" "06'35\"");
  EXPECT_EQ(FormatDms(23.109722222), "23\xB0" "06'34\"");  // 34.99999 seconds
  EXPECT_EQ(FormatDms(0.5), "00\xB0" "30'00\"");
  EXPECT_EQ(FormatDms(359.99999), "359\xB0" "59'59\"");
}

TEST(FormatFixed, AgreesWithPrintf) {
  const double values[] = {0.0, -0.0, 0.005, 0.015, 0.125, 2.675, 23.999, 23.995, 12.345, -5.5, 1e15, 123456.789};
  for (const double value : values)
    for (int width : {0, 7, 12}) {
      char expected[64];
      std::snprintf(expected, sizeof expected, "%*.2f", width, value);
      EXPECT_EQ(FormatFixed(value, width, 2), std::string(expected)) << value;
    }
  EXPECT_THROW(FormatFixed(1e30, 7, 2), ArithmeticFailure);
}

TEST(FormatFixed, AgreesWithPrintfOnSiderealHours) {
  std::mt19937_64 random(1947);
  std::uniform_real_distribution<double> hours(0.0, 24.0);
  for (int i = 0; i < 20000; ++i) {
    const double value = hours(random);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%7.2f", value);
    ASSERT_EQ(FormatFixed(value, 7, 2), std::string(expected)) << value;
  }
}

TEST(FixedText, HoldsUpToItsCapacity) {
  const std::string full(FixedText::kCapacity, 'x');
  for (std::size_t length = 0; length <= FixedText::kCapacity; ++length) {
    FixedText text(std::string_view(full).substr(0, length));
    EXPECT_EQ(text.size(), length);
    EXPECT_EQ(text, full.substr(0, length));
  }
  FixedText text = "Sukla ";
  text += "12";
  EXPECT_EQ(text, "Sukla 12");
  EXPECT_EQ(text.str(), std::string("Sukla 12"));
  EXPECT_EQ(ShortString(text, 5), "Sukla");
  EXPECT_EQ(ShortString(text, 50), "Sukla 12");
}

TEST(FixedText, RefusesALongerTextAndKeepsItsOwn) {
  FixedText text = "Direct";
  EXPECT_THROW(text = std::string(FixedText::kCapacity + 1, 'x'), ArithmeticFailure);
  EXPECT_EQ(text, "Direct");
  text = std::string(FixedText::kCapacity - 6, 'y');
  EXPECT_THROW(text += "1234567", ArithmeticFailure);
  EXPECT_EQ(text.size(), FixedText::kCapacity - 6);
}

}  // namespace
}  // namespace orvano::horoscope
