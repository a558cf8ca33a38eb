// Numbers written as D.MMSS: whole units before the point, then two digits of
// minutes and two of seconds ("77.3512" is 77°35'12"; "77.3" is 77°30').
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvano::birthfiles {

struct Sexagesimal {
  bool negative = false;
  long long units = 0;
  int minutes = 0;
  int seconds = 0;
  // Digits after the fifth place, as the writer rounded them: tenths and
  // hundredths of a second.
  double secondFraction = 0.0;

  double Value() const;  // signed decimal units
};

// Nothing when text is not such a number; error then says why ("75 minutes").
std::optional<Sexagesimal> ParsePackedSexagesimal(std::string_view text, std::string& error);

// A decimal text of a value, with up to `digits` places and no trailing zeros.
std::string DecimalText(double value, int digits);

}  // namespace orvano::birthfiles
