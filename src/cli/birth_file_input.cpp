// Messages of a chart's birth read from a file.
#include "cli/birth_file_input.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvano::cli {

std::string FileFieldMessage(const std::string& place, const std::string& optionError) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kFields = {{
      {"--date", "Year, Month, Day"},
      {"--time", "Hour, Minute"},
      {"--zone", "Zone"},
      {"--correction", "Correction"},
      {"--lat", "Latitude"},
      {"--lon", "Longitude"},
  }};
  for (const auto& [option, fields] : kFields) {
    if (optionError.rfind(std::string(option) + ":", 0) == 0)
      return place + ": " + std::string(fields) + optionError.substr(option.size());
  }
  return place + ": " + optionError;
}

}  // namespace orvano::cli
