// Reading a ".jhd" birth file line by line into the entry boxes.
#include "birthfiles/jhd_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "birthfiles/packed_sexagesimal.h"

namespace orvano::birthfiles {
namespace {

constexpr std::size_t kFixedLines = 7;
// Past every range checked here, so that the range check words the message.
constexpr double kMaxUnitsChecked = 1e9;

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(Trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A sign, digits and at most one decimal point or comma.
bool IsNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

bool Fail(std::string& error, std::size_t line, const std::string& message) {
  error = "line " + std::to_string(line) + ": " + message;
  return false;
}

struct Reader {
  const std::vector<std::string_view>& lines;
  std::string& error;

  bool Whole(std::size_t line, std::string_view what, int low, int high, std::string& box) const {
    const std::string_view text = lines[line - 1];
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc() || end != text.data() + text.size())
      return Fail(error, line, std::string(what) + " " + Quoted(text) + " is not a whole number");
    if (value < low || value > high)
      return Fail(error, line,
                  std::string(what) + " " + std::to_string(value) + " is outside " +
                      std::to_string(low) + ".." + std::to_string(high));
    box = std::to_string(value);
    return true;
  }

  std::optional<Sexagesimal> Packed(std::size_t line, std::string_view form, double limit,
                                    std::string_view what) const {
    const std::string_view text = lines[line - 1];
    std::string why;
    const auto value = ParsePackedSexagesimal(text, why);
    if (!value) {
      Fail(error, line, Quoted(text) + " is not " + std::string(form) + " (" + why + ")");
      return std::nullopt;
    }
    if (std::fabs(value->Value()) > limit) {
      Fail(error, line, std::string(what) + " " + Quoted(text) + " is outside ±" + DecimalText(limit, 0));
      return std::nullopt;
    }
    return value;
  }
};

}  // namespace

std::optional<JhdChart> ParseJhd(std::string_view text, std::string& error) {
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find('\0') != std::string_view::npos) {
      Fail(error, i + 1, "holds a NUL byte: this is not a text file");
      return std::nullopt;
    }
  }
  if (lines.size() < kFixedLines) {
    error = "the file ends after line " + std::to_string(lines.size()) +
            ": a birth file has month, day, year, time, zone, longitude and latitude on lines 1 to 7";
    return std::nullopt;
  }
  const Reader read{lines, error};
  JhdChart chart;
  BirthBoxes& boxes = chart.boxes;
  if (!read.Whole(1, "month", 1, 12, boxes.month) || !read.Whole(2, "day", 1, 31, boxes.day) ||
      !read.Whole(3, "year", -100000, 100000, boxes.year))
    return std::nullopt;

  // Hours up to 24:00, the midnight that ends a day, as the entry boxes take them.
  const auto time = read.Packed(4, "a time H.MMSS", kMaxUnitsChecked, "time");
  if (!time) return std::nullopt;
  if (time->negative || time->Value() > 24) {
    Fail(error, 4, "time " + Quoted(lines[3]) + " is outside 0.00 to 24.00");
    return std::nullopt;
  }
  boxes.hour = std::to_string(time->units);
  boxes.minute = std::to_string(time->minutes);
  if (time->seconds > 0 || time->secondFraction > 0)
    chart.notes.push_back("the time's " + std::to_string(time->seconds) +
                          " seconds are dropped: a chart takes whole minutes");

  // The file counts zone and longitude westward; the boxes eastward.
  const auto zone = read.Packed(5, "a zone H.MM", 14, "zone");
  const auto longitude = zone ? read.Packed(6, "a longitude D.MMSS", 180, "longitude") : std::nullopt;
  const auto latitude = longitude ? read.Packed(7, "a latitude D.MMSS", 90, "latitude") : std::nullopt;
  if (!latitude) return std::nullopt;
  boxes.zone = DecimalText(-zone->Value(), 6);
  boxes.longitude = DecimalText(-longitude->Value(), 6);
  boxes.latitude = DecimalText(latitude->Value(), 6);
  boxes.correction = "0";

  std::vector<std::string_view> words;
  for (std::size_t i = kFixedLines; i < lines.size() && words.size() < 2; ++i)
    if (!lines[i].empty() && !IsNumber(lines[i])) words.push_back(lines[i]);
  if (!words.empty()) boxes.address = std::string(words[0]);
  if (words.size() > 1) boxes.address += ", " + std::string(words[1]);
  return chart;
}

}  // namespace orvano::birthfiles
