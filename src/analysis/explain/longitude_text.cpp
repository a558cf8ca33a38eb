// Reading the usual text forms of a longitude.
#include "analysis/explain/longitude_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "horoscope/name_tables.h"

namespace orvano::analysis::explain {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

constexpr std::array<std::string_view, 12> kTwoLetterSign = {"ar", "ta", "ge", "cn", "le", "vi",
                                                             "li", "sc", "sg", "cp", "aq", "pi"};

// Sign 1..12 of a word, or nothing.
std::optional<int> SignFromWord(std::string_view word) {
  const std::string lower = Lower(word);
  for (int sign = 1; sign <= 12; ++sign) {
    const std::string english = Lower(horoscope::names::kEnglishSign[static_cast<std::size_t>(sign)]);
    const std::string sanskrit = Lower(horoscope::names::kSanskritSign[static_cast<std::size_t>(sign)]);
    if (lower == english || lower == sanskrit || lower == english.substr(0, 3) ||
        lower == kTwoLetterSign[static_cast<std::size_t>(sign - 1)])
      return sign;
  }
  return std::nullopt;
}

struct Tokens {
  std::vector<double> numbers;
  std::vector<std::string> words;
};

// Numbers and words; every other character (blanks, °, ', ", ′, ″, :) separates.
Tokens Split(std::string_view text) {
  Tokens tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isdigit(c) || (c == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
      double value = 0.0;
      const auto [end, status] = std::from_chars(text.data() + i, text.data() + text.size(), value);
      if (status != std::errc()) {
        tokens.words.emplace_back(text.substr(i, 1));
        ++i;
        continue;
      }
      tokens.numbers.push_back(value);
      i = static_cast<std::size_t>(end - text.data());
    } else if (std::isalpha(c)) {
      const std::size_t start = i;
      while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
      tokens.words.emplace_back(text.substr(start, i - start));
    } else {
      ++i;
    }
  }
  return tokens;
}

bool Fail(std::string& error, std::string_view text, std::string_view why) {
  error = "'" + std::string(text) + "' is not a longitude: " + std::string(why);
  return false;
}

}  // namespace

std::optional<double> ParseLongitudeText(std::string_view text, std::string& error) {
  const Tokens tokens = Split(text);
  const bool negative = text.find('-') != std::string_view::npos;
  if (negative) {
    Fail(error, text, "a longitude is not negative");
    return std::nullopt;
  }
  if (tokens.words.empty()) {
    if (tokens.numbers.size() != 1 || !(tokens.numbers[0] < 360.0)) {
      Fail(error, text, "give degrees 0 to 360 (252.5823) or a sign with degrees, minutes and seconds (Sg 12°34'56\")");
      return std::nullopt;
    }
    return tokens.numbers[0];
  }
  const auto sign = tokens.words.size() == 1 ? SignFromWord(tokens.words[0]) : std::nullopt;
  if (!sign) {
    Fail(error, text, "'" + tokens.words[0] + "' is not a sign (Aries, Ar, Ari, Mesha ...)");
    return std::nullopt;
  }
  if (tokens.numbers.empty() || tokens.numbers.size() > 3) {
    Fail(error, text, "give degrees, minutes and seconds within the sign");
    return std::nullopt;
  }
  const double limits[] = {30.0, 60.0, 60.0};
  double within = 0.0;
  double unit = 1.0;
  for (std::size_t k = 0; k < tokens.numbers.size(); ++k, unit /= 60.0) {
    if (!(tokens.numbers[k] < limits[k])) {
      Fail(error, text, k == 0 ? "degrees within a sign are under 30" : "minutes and seconds are under 60");
      return std::nullopt;
    }
    within += tokens.numbers[k] * unit;
  }
  return (*sign - 1) * 30.0 + within;
}

std::optional<int> BodyFromName(std::string_view name) {
  struct Alias {
    std::string_view name;
    int body;
  };
  static constexpr Alias kAliases[] = {
      {"lagna", 0},      {"ascendant", 0},  {"asc", 0},        {"as", 0},      {"lg", 0},
      {"sun", 1},        {"su", 1},         {"mercury", 2},    {"me", 2},      {"venus", 3},
      {"ve", 3},         {"mars", 4},       {"ma", 4},         {"jupiter", 5}, {"ju", 5},
      {"saturn", 6},     {"sa", 6},         {"moon", 7},       {"mo", 7},      {"rahu", 8},
      {"ra", 8},         {"north node", 8}, {"ketu", 9},       {"ke", 9},      {"south node", 9},
      {"uranus", 10},    {"ur", 10},        {"neptune", 11},   {"ne", 11},     {"pluto", 12},
      {"pl", 12},
  };
  const std::string lower = Lower(name);
  for (const Alias& alias : kAliases)
    if (lower == alias.name) return alias.body;
  return std::nullopt;
}

}  // namespace orvano::analysis::explain
