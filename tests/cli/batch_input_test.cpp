// Batch lines: a JSON object per line with the BirthData field names; every
// fault names the key at fault.
#include "cli/batch_input.h"

#include <gtest/gtest.h>

namespace orvano::cli {
namespace {

// A valid line with one member replaced (or added); an empty value removes it.
std::string LineWith(const std::string& key, const std::string& value) {
  const std::pair<std::string, std::string> members[] = {
      {"Day", "15"},       {"Month", "8"},      {"Year", "1947"}, {"Hour", "0"},
      {"Minute", "0"},     {"Latitude", "28.6"}, {"Longitude", "77.2"}, {"Zone", "5.5"}};
  std::string line = "{";
  bool replaced = false;
  for (const auto& [name, text] : members) {
    const std::string& shown = name == key ? value : text;
    replaced = replaced || name == key;
    if (shown.empty()) continue;
    line += (line.size() > 1 ? ", \"" : "\"") + name + "\": " + shown;
  }
  if (!replaced) line += ", \"" + key + "\": " + value;
  return line + "}";
}

struct BadLine {
  std::string line;
  std::string error;
};

TEST(ReadBatchLine, NamesTheKeyAndTheReasonOfEveryFault) {
  const BadLine cases[] = {
      {"{", "not valid JSON (error at byte 2)"},
      {"{\"Day\": 1,}", "not valid JSON (error at byte 11)"},
      {"{\"Day\": \"\xFF\"}", "not valid JSON (error at byte 10)"},
      {LineWith("Year", "1e400"), "not valid JSON (a number beyond the range of a double)"},
      {"[1, 2]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {"null", "not a JSON object"},
      {LineWith("Day", ""), "Day: missing"},
      {LineWith("Zone", ""), "Zone: missing"},
      {LineWith("Day", "\"15\""), "Day: must be a whole number"},
      {LineWith("Day", "15.5"), "Day: must be a whole number"},
      {LineWith("Day", "true"), "Day: must be a whole number"},
      {LineWith("Day", "null"), "Day: must be a whole number"},
      {LineWith("Day", "0"), "Day: 0 is outside 1..31"},
      {LineWith("Day", "32"), "Day: 32 is outside 1..31"},
      {LineWith("Month", "13"), "Month: 13 is outside 1..12"},
      {LineWith("Year", "-100001"), "Year: -100001 is outside -100000..100000"},
      {LineWith("Year", "18446744073709551615"),
       "Year: 18446744073709551615 is outside -100000..100000"},
      {LineWith("Year", "1e300"), "Year: 1e+300 is outside -100000..100000"},
      {LineWith("Hour", "-1"), "Hour: -1 is outside 0..24"},
      {LineWith("Minute", "60"), "Minute: 60 is outside 0..59"},
      {LineWith("Latitude", "\"28.6\""), "Latitude: must be a finite number"},
      {LineWith("Longitude", "[77.2]"), "Longitude: must be a finite number"},
      {LineWith("Ayanamsa", "5"), "Ayanamsa: 5 is outside 0..4"},
      {LineWith("Ayanamsa", "2.5"), "Ayanamsa: must be a whole number"},
      {LineWith("Ayanamsa", "\"fagan\""),
       "Ayanamsa: must be one of standard, raman, lahiri, kp, none or a code 0..4"},
      {LineWith("Ayanamsa", "false"),
       "Ayanamsa: must be one of standard, raman, lahiri, kp, none or a code 0..4"},
      {LineWith("Full", "1"), "Full: must be true or false"},
      {LineWith("full", "false"), "full: unknown key"},
      {LineWith("Ephemeris", "\"vsop\""), "Ephemeris: must be \"classic\" or \"precise\""},
      {LineWith("Ephemeris", "1"), "Ephemeris: must be \"classic\" or \"precise\""},
      {LineWith("Node", "\"true\""), "Node: the true node needs \"Ephemeris\": \"precise\""},
      {LineWith("Ephemeris", "\"precise\", \"Node\": \"osculating\""), "Node: must be \"mean\" or \"true\""},
      {LineWith("Ephemeris", "\"precise\", \"Ayanamsa\": \"standard\""),
       "Ayanamsa: standard is a formula of the classic ephemeris only; with the precise ephemeris choose one of "
       "raman, lahiri, kp, fagan-bradley, true-chitra, yukteshwar, none or a code 1..7"},
      {LineWith("Ephemeris", "\"precise\", \"Ayanamsa\": 8"), "Ayanamsa: 8 is outside 0..7"},
      {LineWith("Ephemeris", "\"precise\", \"Ayanamsa\": [2]"),
       "Ayanamsa: must be one of raman, lahiri, kp, fagan-bradley, true-chitra, yukteshwar, none or a code 1..7"},
      {LineWith("Ayanamsa", "\"yukteshwar\""),
       "Ayanamsa: must be one of standard, raman, lahiri, kp, none or a code 0..4"},
  };
  for (const BadLine& c : cases) {
    std::string error;
    EXPECT_FALSE(ReadBatchLine(c.line, error)) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

TEST(ReadBatchLine, ReadsEveryFieldAndTheDefaults) {
  std::string error;
  const auto plain = ReadBatchLine(LineWith("Zone", "-3.75"), error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->birth.Day, 15);
  EXPECT_EQ(plain->birth.Month, 8);
  EXPECT_EQ(plain->birth.Year, 1947);
  EXPECT_EQ(plain->birth.Hour, 0);
  EXPECT_EQ(plain->birth.Minute, 0);
  EXPECT_EQ(plain->birth.Latitude, 28.6);
  EXPECT_EQ(plain->birth.Longitude, 77.2);
  EXPECT_EQ(plain->birth.Zone, -3.75);
  EXPECT_EQ(plain->birth.Ayanamsa, horoscope::taStdAyan);
  EXPECT_TRUE(plain->full);

  struct Variant {
    std::string line;
    horoscope::TAyanType ayanamsa;
    bool full;
  };
  const Variant variants[] = {
      {LineWith("Ayanamsa", "2"), horoscope::taLahiri, true},
      {LineWith("Ayanamsa", "4.0"), horoscope::taNone, true},
      {LineWith("Ayanamsa", "\"KP\""), horoscope::taKP, true},
      {LineWith("Ayanamsa", "\"1\""), horoscope::taRaman, true},
      {LineWith("Full", "false"), horoscope::taStdAyan, false},
  };
  for (const Variant& v : variants) {
    const auto input = ReadBatchLine(v.line, error);
    ASSERT_TRUE(input) << v.line << ": " << error;
    EXPECT_EQ(input->birth.Ayanamsa, v.ayanamsa) << v.line;
    EXPECT_EQ(input->full, v.full) << v.line;
  }
}

// Ephemeris and Node are optional: without them, or with "classic", the line
// is a classic chart with BirthData's own ayanamsa.
TEST(ReadBatchLine, ReadsTheEphemerisNodeAndPreciseAyanamsa) {
  using ephemeris::NodeKind;
  using ephemeris::PreciseAyanamsa;
  using horoscope::EphemerisKind;
  struct Variant {
    std::string line;
    EphemerisKind ephemeris;
    NodeKind node;
    PreciseAyanamsa preciseAyanamsa;
    horoscope::TAyanType classicAyanamsa;
  };
  const Variant variants[] = {
      {LineWith("Ayanamsa", "3"), EphemerisKind::Classic, NodeKind::Mean, PreciseAyanamsa::Lahiri, horoscope::taKP},
      {LineWith("Ephemeris", "\"classic\", \"Node\": \"mean\", \"Ayanamsa\": 3"), EphemerisKind::Classic,
       NodeKind::Mean, PreciseAyanamsa::Lahiri, horoscope::taKP},
      {LineWith("Ephemeris", "\"precise\""), EphemerisKind::Precise, NodeKind::Mean, PreciseAyanamsa::Lahiri,
       horoscope::taStdAyan},
      {LineWith("Ephemeris", "\"Precise\", \"Node\": \"TRUE\", \"Ayanamsa\": \"true-chitra\""),
       EphemerisKind::Precise, NodeKind::True, PreciseAyanamsa::TrueChitra, horoscope::taStdAyan},
      {LineWith("Ephemeris", "\"precise\", \"Ayanamsa\": 5"), EphemerisKind::Precise, NodeKind::Mean,
       PreciseAyanamsa::FaganBradley, horoscope::taStdAyan},
      {LineWith("Ephemeris", "\"precise\", \"Ayanamsa\": \"7\""), EphemerisKind::Precise, NodeKind::Mean,
       PreciseAyanamsa::Yukteshwar, horoscope::taStdAyan},
  };
  for (const Variant& v : variants) {
    std::string error;
    const auto input = ReadBatchLine(v.line, error);
    ASSERT_TRUE(input) << v.line << ": " << error;
    EXPECT_EQ(input->settings.Ephemeris, v.ephemeris) << v.line;
    EXPECT_EQ(input->settings.Node, v.node) << v.line;
    EXPECT_EQ(input->settings.Ayanamsa, v.preciseAyanamsa) << v.line;
    EXPECT_EQ(input->birth.Ayanamsa, v.classicAyanamsa) << v.line;
  }
}

TEST(ReadBatchLine, TakesWholeRealsAndTheEdgesOfEveryRange) {
  std::string error;
  const auto whole = ReadBatchLine(LineWith("Day", "31.0"), error);
  ASSERT_TRUE(whole) << error;
  EXPECT_EQ(whole->birth.Day, 31);
  for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"Year", "-100000"}, {"Year", "100000"}, {"Hour", "24"}, {"Minute", "59"},
           {"Month", "1"}, {"Latitude", "-1e300"}}) {
    EXPECT_TRUE(ReadBatchLine(LineWith(key, value), error)) << key << " " << value << ": " << error;
  }
}

}  // namespace
}  // namespace orvano::cli
