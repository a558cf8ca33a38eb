// Reading the eleven lines of a birth-data file into the boxes they fill.
#include "cli/orv_reader.h"

#include "birthfiles/file_bytes.h"
#include "birthfiles/orv_format.h"

namespace orvano::cli {

std::optional<OrvBoxes> ReadOrvFile(const std::string& path, std::string& error) {
  const auto bytes =
      birthfiles::ReadFileBytes(path, birthfiles::kChartFileLimit, error, birthfiles::BeyondLimit::kReadTheStart);
  if (!bytes) return std::nullopt;
  return birthfiles::ParseOrvText(*bytes);
}

}  // namespace orvano::cli
