#include "cli/plain_batch_line.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace orvano::cli {
namespace {

using horoscope::BirthData;

// The keys of the plain shape, in the order of the bits that record them.
enum class PlainKey : std::uint8_t { Day, Month, Year, Hour, Minute, Latitude, Longitude, Zone, Ayanamsa, Full };

struct KeyName {
  std::string_view name;
  PlainKey key;
};

constexpr std::array<KeyName, 10> kKeyNames = {{
    {"Day", PlainKey::Day},
    {"Month", PlainKey::Month},
    {"Year", PlainKey::Year},
    {"Hour", PlainKey::Hour},
    {"Minute", PlainKey::Minute},
    {"Latitude", PlainKey::Latitude},
    {"Longitude", PlainKey::Longitude},
    {"Zone", PlainKey::Zone},
    {"Ayanamsa", PlainKey::Ayanamsa},
    {"Full", PlainKey::Full},
}};

constexpr unsigned BitOf(PlainKey key) { return 1u << static_cast<unsigned>(key); }

// Every birth field must be there; Ayanamsa and Full may be left out.
constexpr unsigned kRequiredKeys = BitOf(PlainKey::Day) | BitOf(PlainKey::Month) | BitOf(PlainKey::Year) |
                                   BitOf(PlainKey::Hour) | BitOf(PlainKey::Minute) |
                                   BitOf(PlainKey::Latitude) | BitOf(PlainKey::Longitude) |
                                   BitOf(PlainKey::Zone);

// Longer numbers go to the general reader: 15 digits keep every whole number
// exact as a double, so the two readers cannot differ on it.
constexpr std::ptrdiff_t kMaxIntegerDigits = 15;
constexpr std::ptrdiff_t kMaxNumberLength = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as JSON writes it, without an exponent.
struct NumberToken {
  std::string_view text;
  bool whole = false;  // no fraction: the general reader holds it as an integer
};

// Walks the line; every method returns false or nothing as soon as the text
// leaves the plain shape.
class PlainCursor {
 public:
  explicit PlainCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool Take(char expected) {
    SkipSpace();
    if (at_ == end_ || *at_ != expected) return false;
    ++at_;
    return true;
  }

  bool AtEnd() {
    SkipSpace();
    return at_ == end_;
  }

  bool StringFollows() {
    SkipSpace();
    return at_ != end_ && *at_ == '"';
  }

  // A string of printable ASCII without escapes: its text is its bytes.
  std::optional<std::string_view> String() {
    if (!Take('"')) return std::nullopt;
    const char* const start = at_;
    while (at_ != end_ && *at_ != '"') {
      const auto byte = static_cast<unsigned char>(*at_);
      if (byte < 0x20 || byte > 0x7E || byte == '\\') return std::nullopt;
      ++at_;
    }
    if (at_ == end_) return std::nullopt;
    return std::string_view(start, static_cast<std::size_t>(at_++ - start));
  }

  std::optional<NumberToken> Number() {
    SkipSpace();
    const char* const start = at_;
    if (at_ != end_ && *at_ == '-') ++at_;
    const char* const digits = at_;
    if (at_ != end_ && *at_ == '0') {
      ++at_;
    } else {
      while (at_ != end_ && IsDigit(*at_)) ++at_;
    }
    if (at_ == digits || at_ - digits > kMaxIntegerDigits) return std::nullopt;
    const bool whole = at_ == end_ || *at_ != '.';
    if (!whole) {
      const char* const fraction = ++at_;
      while (at_ != end_ && IsDigit(*at_)) ++at_;
      if (at_ == fraction) return std::nullopt;
    }
    if (at_ - start > kMaxNumberLength) return std::nullopt;
    return NumberToken{std::string_view(start, static_cast<std::size_t>(at_ - start)), whole};
  }

  std::optional<bool> Boolean() {
    SkipSpace();
    for (const bool value : {true, false}) {
      const std::string_view word = value ? "true" : "false";
      if (end_ - at_ >= static_cast<std::ptrdiff_t>(word.size()) && std::string_view(at_, word.size()) == word) {
        at_ += word.size();
        return value;
      }
    }
    return std::nullopt;
  }

 private:
  void SkipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) ++at_;
  }

  const char* at_;
  const char* end_;
};

// A whole number within the range, as the general reader accepts it.
std::optional<long long> WholeIn(const NumberToken& token, WholeRange range) {
  long long value = 0;
  const char* const end = token.text.data() + token.text.size();
  if (!token.whole || std::from_chars(token.text.data(), end, value).ptr != end || !range.Contains(value))
    return std::nullopt;
  return value;
}

// A whole number reads as an integer and then converts, a fraction reads
// straight to the nearest double: both what the general reader gives.
std::optional<double> RealOf(const NumberToken& token) {
  const char* const end = token.text.data() + token.text.size();
  if (token.whole) {
    long long value = 0;
    if (std::from_chars(token.text.data(), end, value).ptr != end) return std::nullopt;
    return static_cast<double>(value);
  }
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

bool ReadWhole(PlainCursor& cursor, WholeRange range, int& field) {
  const auto token = cursor.Number();
  const auto value = token ? WholeIn(*token, range) : std::nullopt;
  if (!value) return false;
  field = static_cast<int>(*value);
  return true;
}

bool ReadReal(PlainCursor& cursor, double& field) {
  const auto token = cursor.Number();
  const auto value = token ? RealOf(*token) : std::nullopt;
  if (!value) return false;
  field = *value;
  return true;
}

// The ayanamsa by code or by name (any letter case).
bool ReadAyanamsa(PlainCursor& cursor, horoscope::TAyanType& ayanamsa) {
  std::optional<horoscope::TAyanType> found;
  if (cursor.StringFollows()) {
    const auto name = cursor.String();
    found = name ? AyanamsaFromText(*name) : std::nullopt;
  } else if (const auto token = cursor.Number()) {
    const auto code = WholeIn(*token, kAyanamsaCodeRange);
    found = code ? AyanamsaFromCode(*code) : std::nullopt;
  }
  if (!found) return false;
  ayanamsa = *found;
  return true;
}

bool ReadValue(PlainCursor& cursor, PlainKey key, ChartInput& input) {
  BirthData& birth = input.birth;
  switch (key) {
    case PlainKey::Day: return ReadWhole(cursor, kDayRange, birth.Day);
    case PlainKey::Month: return ReadWhole(cursor, kMonthRange, birth.Month);
    case PlainKey::Year: return ReadWhole(cursor, kYearRange, birth.Year);
    case PlainKey::Hour: return ReadWhole(cursor, kHourRange, birth.Hour);
    case PlainKey::Minute: return ReadWhole(cursor, kMinuteRange, birth.Minute);
    case PlainKey::Latitude: return ReadReal(cursor, birth.Latitude);
    case PlainKey::Longitude: return ReadReal(cursor, birth.Longitude);
    case PlainKey::Zone: return ReadReal(cursor, birth.Zone);
    case PlainKey::Ayanamsa: return ReadAyanamsa(cursor, birth.Ayanamsa);
    case PlainKey::Full: {
      const auto full = cursor.Boolean();
      if (full) input.full = *full;
      return full.has_value();
    }
  }
  return false;
}

std::optional<PlainKey> KeyNamed(std::string_view name) {
  for (const KeyName& entry : kKeyNames)
    if (entry.name == name) return entry.key;
  return std::nullopt;
}

}  // namespace

std::optional<ChartInput> ReadPlainBatchLine(std::string_view line) {
  PlainCursor cursor(line);
  if (!cursor.Take('{')) return std::nullopt;
  ChartInput input;
  unsigned seen = 0;
  do {
    const auto name = cursor.String();
    const auto key = name ? KeyNamed(*name) : std::nullopt;
    if (!key || (seen & BitOf(*key)) != 0 || !cursor.Take(':') || !ReadValue(cursor, *key, input))
      return std::nullopt;
    seen |= BitOf(*key);
  } while (cursor.Take(','));
  if (!cursor.Take('}') || !cursor.AtEnd() || (seen & kRequiredKeys) != kRequiredKeys) return std::nullopt;
  return input;
}

}  // namespace orvano::cli
