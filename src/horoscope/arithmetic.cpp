// The reasons of arithmetic failures, written with the value at fault.
#include "horoscope/arithmetic.h"

#include <charconv>

namespace orvano::horoscope {
namespace {

std::string ShortestText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

ArithmeticFailure::ArithmeticFailure(std::string_view what, double value)
    : reason_(std::string(what) + " (" + ShortestText(value) + ")") {}

void FailOnValue(std::string_view what, double value) { throw ArithmeticFailure(what, value); }

}  // namespace orvano::horoscope
