// Reads a birth-data file (".orv") without the window: eleven lines, one per
// entry box, as typed. Lines end in CR LF (a bare LF is accepted too); a short
// file leaves the missing boxes empty and lines after the eleventh are
// ignored. Text is Windows-1252, or UTF-8 behind a byte-order mark (any
// ill-formed sequence in it read as U+FFFD).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvano::cli {

// The eleven boxes in file order, as UTF-8.
struct OrvBoxes {
  std::string name;
  std::string address;
  std::string latitude;
  std::string longitude;
  std::string year;
  std::string month;
  std::string day;
  std::string hour;
  std::string minute;
  std::string zone;
  std::string correction;
};

OrvBoxes ParseOrvText(std::string_view bytes);

// A birth-data file is a few hundred bytes; reading stops here, as the
// window's does, since nothing further lies within the eleven lines of a
// sensible file.
inline constexpr std::size_t kOrvReadLimit = 1 << 20;

// Nothing when the path is not a plain file or cannot be read; error then
// says why.
std::optional<OrvBoxes> ReadOrvFile(const std::string& path, std::string& error);

}  // namespace orvano::cli
