// Splitting each line into a body's name and its longitude.
#include "analysis/explain/given_values.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <string>

#include "analysis/explain/longitude_text.h"
#include "horoscope/types.h"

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

bool StartsWithWord(std::string_view line, std::string_view word) {
  if (line.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(line[i])) != word[i]) return false;
  return line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t' ||
         line[word.size()] == ':';
}

// "Venus 1985-03-12" or "Venus 1985-03-12 06:30": a Vimsottari lord and the
// start of its maha dasa on the birth's clock.
std::optional<GivenDasaStart> ReadDasaStart(std::string_view rest, std::string& error) {
  static const std::regex kDasa(R"(\s*:?\s*([A-Za-z]+)\s+([+-]?[0-9]{1,6})-([0-9]{1,2})-([0-9]{1,2})(?:[ T]([0-9]{1,2}):([0-9]{2}))?\s*)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(rest.begin(), rest.end(), match, kDasa)) {
    error = "a dasa start is written \"Dasa Venus 1985-03-12\" (the lord, then the date, optionally HH:MM)";
    return std::nullopt;
  }
  const auto body = BodyFromName(match[1].str());
  if (!body || *body < horoscope::kSun || *body > horoscope::kKetu) {
    error = "'" + match[1].str() + "' is not a lord of the Vimsottari dasa";
    return std::nullopt;
  }
  GivenDasaStart start;
  start.lord = *body;
  start.start.year = std::stoll(match[2].str());
  start.start.month = std::stoi(match[3].str());
  start.start.day = std::stoi(match[4].str());
  if (match[5].matched) {
    start.start.hour = std::stoi(match[5].str());
    start.start.minute = std::stoi(match[6].str());
  }
  if (start.start.month < 1 || start.start.month > 12 || start.start.day < 1 || start.start.day > 31 ||
      start.start.hour > 23 || start.start.minute > 59) {
    error = "the date or time of the dasa start is out of range";
    return std::nullopt;
  }
  return start;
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
    if (StartsWithWord(line, "dasa")) {
      std::string error;
      if (const auto start = ReadDasaStart(line.substr(4), error)) {
        values.dasaStarts.push_back(*start);
      } else {
        values.errors.push_back(where + error);
      }
      continue;
    }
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
