// Numbers typed into the entry boxes: the character test that GO applies
// first, and the conversions that follow it. A point is the decimal
// separator whatever the system's locale says.
#pragma once

#include <QString>
#include <stdexcept>

namespace orvano::app {

// A text that does not hold a number of the kind asked for. It is not caught
// by the handler that converts; the general error handler shows its text.
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when the text is not empty and holds only "0".."9", "+", "-" and ".".
// Characters only: "-", "1-2" and "4.0.1" pass.
bool IsNumericText(const QString& text);

// An optional sign and one or more digits, within the range of int.
int StrToInt(const QString& text);

// An optional sign, digits with at most one point, at least one digit.
double StrToFloat(const QString& text);

}  // namespace orvano::app
