#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace orvano::cli {
namespace {

std::string WriteNumber(double value) {
  std::string out;
  JsonWriter(out).Number(value);
  return out;
}

TEST(JsonWriter, NestsContainersWithCommasInTheRightPlaces) {
  std::string out;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("a");
  json.BeginArray();
  json.Integer(1);
  json.BeginArray();
  json.EndArray();
  json.BeginObject();
  json.EndObject();
  json.Null();
  json.EndArray();
  json.Key("b");
  json.Bool(false);
  json.EndObject();
  EXPECT_EQ(out, R"({"a":[1,[],{},null],"b":false})");
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndConvertsEngineTexts) {
  std::string out;
  JsonWriter json(out);
  json.BeginArray();
  json.Cp1252String("\"q\" \\ \n\t\x01 23\xB0");
  json.Utf8String("\u00B0 \x1F");
  json.EndArray();
  EXPECT_EQ(out, "[\"\\\"q\\\" \\\\ \\n\\t\\u0001 23\u00B0\",\"\u00B0 \\u001f\"]");
  EXPECT_EQ(nlohmann::json::parse(out)[0], "\"q\" \\ \n\t\x01 23\u00B0");
}

TEST(JsonWriter, WritesNumbersThatReadBackAsTheSameDouble) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> longitude(0.0, 360.0);
  std::vector<double> values = {0.0,  -0.0, 1.0, 0.1, 1.0 / 3.0, 23.856498000000002, 1e-300,
                                5e-324, 1e300, std::numeric_limits<double>::max(), -123456.75};
  for (int i = 0; i < 1000; ++i) values.push_back(longitude(random));
  for (int i = 0; i < 1000; ++i)
    values.push_back(std::bit_cast<double>(random() & 0x7FEF'FFFF'FFFF'FFFFull));
  for (const double value : values) {
    const std::string text = WriteNumber(value);
    const nlohmann::json parsed = nlohmann::json::parse(text);
    ASSERT_TRUE(parsed.is_number_float()) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parsed.get<double>()), std::bit_cast<std::uint64_t>(value))
        << text;
  }
}

TEST(JsonWriter, KeepsWholeRealsRealAndWritesNullForNonFiniteValues) {
  EXPECT_EQ(WriteNumber(30.0), "30.0");
  EXPECT_EQ(WriteNumber(-0.0), "-0.0");
  EXPECT_EQ(WriteNumber(1e300), "1e+300");
  EXPECT_EQ(WriteNumber(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(WriteNumber(-std::numeric_limits<double>::infinity()), "null");
}

}  // namespace
}  // namespace orvano::cli
