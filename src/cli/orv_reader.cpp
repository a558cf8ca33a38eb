// Reading the eleven lines of a birth-data file into the boxes they fill.
#include "cli/orv_reader.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "cli/cp1252.h"
#include "cli/valid_utf8.h"

namespace orvano::cli {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kLineCount = 11;

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty() && lines.size() < kLineCount) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  lines.resize(kLineCount);
  return lines;
}

}  // namespace

OrvBoxes ParseOrvText(std::string_view bytes) {
  const bool utf8 = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
  if (utf8) bytes.remove_prefix(kUtf8Mark.size());
  const std::vector<std::string_view> lines = SplitLines(bytes);
  std::array<std::string, kLineCount> texts;
  for (std::size_t i = 0; i < kLineCount; ++i) texts[i] = utf8 ? ValidUtf8(lines[i]) : Cp1252ToUtf8(lines[i]);
  return {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
          texts[6], texts[7], texts[8], texts[9], texts[10]};
}

std::optional<OrvBoxes> ReadOrvFile(const std::string& path, std::string& error) {
  // As the window opens a file: a plain one only (a folder, a device or a
  // pipe that never ends would hang or mislead), and no more than its limit.
  std::error_code status;
  const std::filesystem::file_status kind = std::filesystem::status(path, status);
  if (std::filesystem::exists(kind) && !std::filesystem::is_regular_file(kind)) {
    error = "'" + path + "' is not a plain file";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open '" + path + "'";
    return std::nullopt;
  }
  std::string bytes(kOrvReadLimit, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) {
    error = "cannot read '" + path + "'";
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return ParseOrvText(bytes);
}

}  // namespace orvano::cli
