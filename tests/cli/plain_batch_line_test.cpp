// The direct reader of plain batch lines: what it reads must be exactly what
// the general JSON reader makes of the same line, and every line it is not
// sure of must go to the general reader.
#include "cli/plain_batch_line.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "cli/batch_input.h"

namespace orvano::cli {
namespace {

constexpr const char* kPlainLine =
    R"({"Day": 15, "Month": 8, "Year": 1947, "Hour": 0, "Minute": 0, "Latitude": 28.6, "Longitude": 77.2, "Zone": 5.5})";

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// The general reader's view of a line, through nlohmann, field by field.
void ExpectSameAsGeneralReading(const std::string& line, const ChartInput& input) {
  const nlohmann::json object = nlohmann::json::parse(line);
  EXPECT_EQ(input.birth.Day, object["Day"].get<double>());
  EXPECT_EQ(input.birth.Month, object["Month"].get<double>());
  EXPECT_EQ(input.birth.Year, object["Year"].get<double>());
  EXPECT_EQ(input.birth.Hour, object["Hour"].get<double>());
  EXPECT_EQ(input.birth.Minute, object["Minute"].get<double>());
  EXPECT_EQ(Bits(input.birth.Latitude), Bits(object["Latitude"].get<double>()));
  EXPECT_EQ(Bits(input.birth.Longitude), Bits(object["Longitude"].get<double>()));
  EXPECT_EQ(Bits(input.birth.Zone), Bits(object["Zone"].get<double>()));
  EXPECT_EQ(input.full, object.value("Full", true));
  EXPECT_EQ(input.settings.Ephemeris, horoscope::EphemerisKind::Classic);
  EXPECT_FALSE(input.analysis.wanted);
}

std::string WithLatitude(const std::string& number) {
  return R"({"Day":1,"Month":1,"Year":2000,"Hour":0,"Minute":0,"Latitude":)" + number +
         R"(,"Longitude":0,"Zone":0})";
}

TEST(ReadPlainBatchLine, ReadsWhatTheGeneralReaderReadsInAnyOrderAndSpacing) {
  const std::string lines[] = {
      kPlainLine,
      R"({"Zone":5.5,"Longitude":77.2,"Latitude":28.6,"Minute":0,"Hour":0,"Year":1947,"Month":8,"Day":15})",
      " \t{ \"Day\" :15 ,\"Month\":8,\"Year\":1947,\"Hour\":0,\"Minute\":0,\"Latitude\":28.6,"
      "\"Longitude\":77.2,\"Zone\":5.5 } \r",
      R"({"Day":1,"Month":1,"Year":-100000,"Hour":24,"Minute":59,"Latitude":-0,"Longitude":-0.0,"Zone":0,"Full":false})",
      R"({"Day":31,"Month":12,"Year":100000,"Hour":-0,"Minute":0,"Latitude":90,"Longitude":-180.000000000000000000001,"Zone":-12.75,"Full":true})",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    const auto input = ReadPlainBatchLine(line);
    ASSERT_TRUE(input.has_value());
    ExpectSameAsGeneralReading(line, *input);
  }
}

TEST(ReadPlainBatchLine, ReadsTheAyanamsaByCodeAndByNameInAnyLetterCase) {
  const std::pair<std::string, horoscope::TAyanType> cases[] = {
      {"0", horoscope::taStdAyan}, {"4", horoscope::taNone},   {"\"lahiri\"", horoscope::taLahiri},
      {"\"KP\"", horoscope::taKP}, {"\"1\"", horoscope::taRaman}};
  for (const auto& [value, ayanamsa] : cases) {
    const std::string line = std::string(kPlainLine).insert(1, "\"Ayanamsa\": " + value + ", ");
    const auto input = ReadPlainBatchLine(line);
    ASSERT_TRUE(input.has_value()) << line;
    EXPECT_EQ(input->birth.Ayanamsa, ayanamsa) << line;
  }
}

// Every one of these is either faulty (the general reader words the error)
// or of a shape the direct reader leaves alone; the general reader gives the
// result either way.
TEST(ReadPlainBatchLine, LeavesEveryOtherLineToTheGeneralReader) {
  const std::string lines[] = {
      "",
      "{}",
      "[]",
      std::string(kPlainLine) + ",",
      std::string(kPlainLine) + "}",
      std::string(kPlainLine) + " x",
      "\xEF\xBB\xBF" + std::string(kPlainLine),
      std::string(kPlainLine).insert(1, "\"Day\": 16, "),          // duplicate key: the last one counts there
      std::string(kPlainLine).insert(1, "\"D\\u0061y\": 16, "),    // escaped key
      std::string(kPlainLine).insert(1, "\"Ayanamsa\": \"l\\u0061hiri\", "),
      std::string(kPlainLine).insert(1, "\"Ayanamsa\": \"fagan\", "),
      std::string(kPlainLine).insert(1, "\"Ayanamsa\": 5, "),
      std::string(kPlainLine).insert(1, "\"Ayanamsa\": 2.0, "),
      std::string(kPlainLine).insert(1, "\"Ayanamsa\": \"lahiri\xC3\xA9\", "),
      std::string(kPlainLine).insert(1, "\"Full\": 1, "),
      std::string(kPlainLine).insert(1, "\"Full\": nul, "),
      std::string(kPlainLine).insert(1, "\"Full\": trueish, "),
      std::string(kPlainLine).insert(1, "\"Ephemeris\": \"classic\", "),
      std::string(kPlainLine).insert(1, "\"Extras\": false, "),
      std::string(kPlainLine).insert(1, "\"Houses\": \"whole\", "),
      std::string(kPlainLine).insert(1, "\"full\": false, "),
      R"({"Day":15,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2})",
      R"({"Day":15.0,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      R"({"Day":0,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      R"({"Day":-0,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      R"({"Day":15,"Month":13,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      R"({"Day":15,"Month":8,"Year":100001,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      R"({"Day":015,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      R"({"Day":"15","Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})",
      WithLatitude("1e400"),
      WithLatitude("1e2"),
      WithLatitude("1E-5"),
      WithLatitude("+1"),
      WithLatitude("1."),
      WithLatitude(".5"),
      WithLatitude("-"),
      WithLatitude("01.5"),
      WithLatitude("1.5.3"),
      WithLatitude("NaN"),
      WithLatitude("null"),
      WithLatitude("[28.6]"),
      WithLatitude("1234567890123456"),  // more digits than a double holds exactly
      WithLatitude("0." + std::string(40, '1')),
      WithLatitude("28.6\x01"),
  };
  for (const std::string& line : lines) EXPECT_FALSE(ReadPlainBatchLine(line).has_value()) << line;
  // The general reader still reads the duplicate and the escapes.
  std::string error;
  const auto duplicate = ReadBatchLine(std::string(kPlainLine).insert(1, "\"Day\": 16, "), error);
  ASSERT_TRUE(duplicate.has_value()) << error;
  EXPECT_EQ(duplicate->birth.Day, 15);
  EXPECT_TRUE(ReadBatchLine(std::string(kPlainLine).insert(1, "\"Ayanamsa\": \"l\\u0061hiri\", "), error).has_value());
}

// The two readers convert decimal text to a double by different code; both
// must give the nearest double, bit for bit, for any number of digits.
TEST(ReadPlainBatchLine, ConvertsNumbersToTheSameDoubleAsTheGeneralReader) {
  std::mt19937_64 random(18);
  const auto digits = [&random](int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  for (int i = 0; i < 20000; ++i) {
    std::string whole = digits(1 + static_cast<int>(random() % 15));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));  // no leading zeros
    std::string number = (random() % 2 ? "-" : "") + whole;
    if (random() % 4 != 0) number += "." + digits(1 + static_cast<int>(random() % 22));
    const std::string line = WithLatitude(number);
    const auto input = ReadPlainBatchLine(line);
    ASSERT_TRUE(input.has_value()) << line;
    ASSERT_EQ(Bits(input->birth.Latitude), Bits(nlohmann::json::parse(line)["Latitude"].get<double>())) << line;
  }
}

}  // namespace
}  // namespace orvano::cli
