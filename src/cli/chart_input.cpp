#include "cli/chart_input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace orvano::cli {
namespace {

// Indexed by the ordinal of TAyanType.
constexpr std::array<std::string_view, horoscope::kAyanamsaCount> kAyanamsaNames = {
    "standard", "raman", "lahiri", "kp", "none"};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<long long> DecimalCode(std::string_view text) {
  long long code = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), code);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return code;
}

using ephemeris::PreciseAyanamsa;

// Indexed by code − 1: codes 1..4 are the classic codes' own counterparts.
constexpr std::array<PreciseAyanamsa, 7> kPreciseByCode = {
    *horoscope::PreciseCounterpart(horoscope::taRaman), *horoscope::PreciseCounterpart(horoscope::taLahiri),
    *horoscope::PreciseCounterpart(horoscope::taKP),    *horoscope::PreciseCounterpart(horoscope::taNone),
    PreciseAyanamsa::FaganBradley,                       PreciseAyanamsa::TrueChitra,
    PreciseAyanamsa::Yukteshwar};

}  // namespace

std::string OutsideRangeMessage(std::string_view valueText, WholeRange range) {
  return std::string(valueText) + " is outside " + std::to_string(range.min) + ".." +
         std::to_string(range.max);
}

bool FailNaming(std::string& error, std::string_view name, std::string_view reason) {
  error = std::string(name) + ": " + std::string(reason);
  return false;
}

std::optional<horoscope::TAyanType> AyanamsaFromCode(long long code) {
  if (!kAyanamsaCodeRange.Contains(code)) return std::nullopt;
  return static_cast<horoscope::TAyanType>(code);
}

std::optional<horoscope::TAyanType> AyanamsaFromText(std::string_view text) {
  for (std::size_t i = 0; i < kAyanamsaNames.size(); ++i) {
    if (EqualsIgnoringCase(text, kAyanamsaNames[i])) return static_cast<horoscope::TAyanType>(i);
  }
  const auto code = DecimalCode(text);
  return code ? AyanamsaFromCode(*code) : std::nullopt;
}

std::optional<horoscope::EphemerisKind> EphemerisFromText(std::string_view text) {
  if (EqualsIgnoringCase(text, "classic")) return horoscope::EphemerisKind::Classic;
  if (EqualsIgnoringCase(text, "precise")) return horoscope::EphemerisKind::Precise;
  return std::nullopt;
}

std::optional<ephemeris::NodeKind> NodeFromText(std::string_view text) {
  if (EqualsIgnoringCase(text, "mean")) return ephemeris::NodeKind::Mean;
  if (EqualsIgnoringCase(text, "true")) return ephemeris::NodeKind::True;
  return std::nullopt;
}

const char* EphemerisName(horoscope::EphemerisKind ephemeris) {
  return ephemeris == horoscope::EphemerisKind::Precise ? "precise" : "classic";
}

const char* NodeName(ephemeris::NodeKind node) { return node == ephemeris::NodeKind::True ? "true" : "mean"; }

std::optional<PreciseAyanamsa> PreciseAyanamsaFromCode(long long code) {
  if (!kPreciseAyanamsaCodeRange.Contains(code)) return std::nullopt;
  return kPreciseByCode[static_cast<std::size_t>(code - 1)];
}

std::optional<PreciseAyanamsa> PreciseAyanamsaFromText(std::string_view text) {
  for (const PreciseAyanamsa ayanamsa : kPreciseByCode)
    if (EqualsIgnoringCase(text, ephemeris::PreciseAyanamsaName(ayanamsa))) return ayanamsa;
  const auto code = DecimalCode(text);
  return code ? PreciseAyanamsaFromCode(*code) : std::nullopt;
}

int PreciseAyanamsaCode(PreciseAyanamsa ayanamsa) {
  const auto found = std::ranges::find(kPreciseByCode, ayanamsa);
  return static_cast<int>(found - kPreciseByCode.begin()) + 1;
}

std::string PreciseAyanamsaRefusal(std::string_view text) {
  if (EqualsIgnoringCase(text, "standard") || text == "0")
    return "standard is a formula of the classic ephemeris only; with the precise ephemeris choose one of " +
           std::string(kPreciseAyanamsaChoices);
  return "'" + std::string(text) + "' is not one of " + std::string(kPreciseAyanamsaChoices);
}

std::string_view AyanamsaNameOf(const horoscope::BirthData& birth, const horoscope::CalculationSettings& settings) {
  if (settings.Ephemeris == horoscope::EphemerisKind::Precise) return ephemeris::PreciseAyanamsaName(settings.Ayanamsa);
  return birth.Ayanamsa < kAyanamsaNames.size() ? kAyanamsaNames[birth.Ayanamsa] : std::string_view();
}

int AyanamsaCodeOf(const horoscope::BirthData& birth, const horoscope::CalculationSettings& settings) {
  return settings.Ephemeris == horoscope::EphemerisKind::Precise ? PreciseAyanamsaCode(settings.Ayanamsa)
                                                                  : birth.Ayanamsa;
}

}  // namespace orvano::cli
