#include "cli/option_reading.h"

#include "cli/number_text.h"

namespace orvano::cli {

bool ReadWholeOption(std::string_view option, std::string_view what, const std::string& text,
                     WholeRange range, int& field, std::string& error) {
  const auto value = ParseWholeNumber(text);
  if (!value) return FailNaming(error, option, std::string(what) + " '" + text + "' is not a whole number");
  if (!range.Contains(*value))
    return FailNaming(error, option, std::string(what) + " " + OutsideRangeMessage(text, range));
  field = static_cast<int>(*value);
  return true;
}

}  // namespace orvano::cli
