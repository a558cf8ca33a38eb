// Splitting each line into a body's name and its longitude.
#include "analysis/explain/given_values.h"

#include <algorithm>

#include "analysis/explain/longitude_text.h"

namespace orvano::analysis::explain {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The name is the first word, or the first two ("North Node"), then an
// optional ':' or '='.
struct Split {
  int body = -1;
  std::string_view value;
};

std::optional<Split> SplitLine(std::string_view line) {
  std::size_t end = 0;
  for (int words = 1; words <= 2; ++words) {
    end = line.find_first_of(" \t:=", end == 0 ? 0 : end + 1);
    const std::string_view name = line.substr(0, end);
    if (const auto body = BodyFromName(Trimmed(name))) {
      std::string_view value = end == std::string_view::npos ? std::string_view() : line.substr(end);
      value = Trimmed(value);
      if (!value.empty() && (value.front() == ':' || value.front() == '=')) value = Trimmed(value.substr(1));
      return Split{*body, value};
    }
    if (end == std::string_view::npos) break;
  }
  return std::nullopt;
}

}  // namespace

GivenValues ParseGivenValues(std::string_view text) {
  GivenValues values;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    const auto split = SplitLine(line);
    if (!split) {
      values.errors.push_back(where + "'" + std::string(line.substr(0, line.find_first_of(" \t:="))) +
                              "' is not a body (Lagna, Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu, "
                              "Uranus, Neptune, Pluto)");
      continue;
    }
    std::string error;
    const auto longitude = ParseLongitudeText(split->value, error);
    if (!longitude) {
      values.errors.push_back(where + error);
      continue;
    }
    const bool repeated = std::any_of(values.longitudes.begin(), values.longitudes.end(),
                                      [&](const GivenLongitude& given) { return given.body == split->body; });
    if (repeated) {
      values.errors.push_back(where + "the body is given twice");
      continue;
    }
    values.longitudes.push_back({split->body, *longitude});
  }
  return values;
}

}  // namespace orvano::analysis::explain
