// The JSON form of a horoscope: keys in the documented order, the documented
// array shapes, numbers that read back bit for bit, UTF-8 texts.
#include "cli/chart_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/cp1252.h"

namespace orvano::cli {
namespace {

using nlohmann::ordered_json;
using horoscope::THorosVCL;

// 2000-01-01 12:00 UT at 0/0, tropical: T = 1, 72 dasa rows.
horoscope::BirthData Millennium() {
  return {1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, horoscope::taNone};
}

class ChartJson : public ::testing::Test {
 protected:
  ordered_json Write(const horoscope::BirthData& birth, bool full) {
    horoscope_.Calculate(birth, full);
    std::string text;
    AppendChartJson(horoscope_, text);
    return ordered_json::parse(text);  // also rejects text that is not UTF-8
  }
  THorosVCL horoscope_;
};

TEST_F(ChartJson, HasEveryKeyInTheDocumentedOrder) {
  const ordered_json json = Write(Millennium(), true);
  std::vector<std::string> keys;
  for (const auto& member : json.items()) keys.push_back(member.key());
  const std::vector<std::string> expected = {
      "Calculated", "Input", "JulianCenturies", "DayFraction", "AyanamsaDegrees",
      "ObliquityDegrees", "SiderealHours", "BodyLongitude", "HourLaterLongitude", "HouseCusp",
      "CuspText", "HouseBodyNumber", "HouseBodyLongitude", "BhavaSign", "BhavaName",
      "BhavaSignText", "PlanetDetails", "VargaSigns", "AshtakTable", "DasaMahaLord",
      "DasaAntarLord", "DasaEndDate", "Tithi", "Paksha", "LunarDay", "Nakshatra", "NakshatraNum",
      "NakshatraPada", "NakshatraLord", "DasaBorn", "Yoga", "Rashi", "RashiLord", "Gana", "Yoni",
      "Nadi", "Rajju", "Varna", "Mahantarey", "Lagna", "LagnaLord", "Ayanamsa", "Obliquity",
      "SiderealTime", "LagnaNum", "BhimFinal", "BalDasa"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(json["Input"].dump(),
            R"({"Day":1,"Month":1,"Year":2000,"Hour":12,"Minute":0,"Latitude":0.0,)"
            R"("Longitude":0.0,"Zone":0.0,"Ayanamsa":4,"Full":true})");
}

TEST_F(ChartJson, ArraysHaveTheDocumentedShapes) {
  const ordered_json json = Write(Millennium(), true);
  struct Shape {
    const char* key;
    std::size_t length;
    std::size_t innerLength;  // 0: entries are not arrays
  };
  const Shape shapes[] = {
      {"BodyLongitude", 13, 0}, {"HourLaterLongitude", 13, 0}, {"HouseCusp", 12, 0},
      {"CuspText", 12, 0},      {"HouseBodyNumber", 13, 0},    {"HouseBodyLongitude", 13, 0},
      {"BhavaSign", 13, 0},     {"BhavaName", 13, 0},          {"BhavaSignText", 13, 0},
      {"PlanetDetails", 12, 12}, {"VargaSigns", 14, 8},        {"AshtakTable", 11, 15},
      {"DasaMahaLord", 72, 0},  {"DasaAntarLord", 72, 0},      {"DasaEndDate", 72, 0},
  };
  for (const Shape& shape : shapes) {
    const ordered_json& array = json.at(shape.key);
    ASSERT_TRUE(array.is_array()) << shape.key;
    EXPECT_EQ(array.size(), shape.length) << shape.key;
    for (const auto& entry : array) {
      if (shape.innerLength > 0) {
        EXPECT_EQ(entry.size(), shape.innerLength) << shape.key;
      }
    }
  }
  EXPECT_EQ(json["BhimFinal"], 72);
  EXPECT_TRUE(json["HourLaterLongitude"][0].is_null());
  EXPECT_TRUE(json["HourLaterLongitude"][1].is_number_float());
  EXPECT_TRUE(json["VargaSigns"][0][0].is_number_integer());
  EXPECT_TRUE(json["PlanetDetails"][0][0].is_string());
  EXPECT_TRUE(json["LagnaNum"].is_number_integer());
  EXPECT_EQ(json["BalDasa"], "04Yrs 09Mos 09Days");
  EXPECT_EQ(json["DasaEndDate"][0], "01/01/2000");
}

TEST_F(ChartJson, CarriesTheEngineValuesExactly) {
  const ordered_json json =
      Write({15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri}, true);
  const horoscope::WorkingState& working = horoscope_.Working();
  EXPECT_EQ(json["JulianCenturies"].get<double>(), working.JulianCenturies);
  EXPECT_EQ(json["SiderealHours"].get<double>(), working.SiderealHours);
  for (std::size_t body = 0; body < 13; ++body) {
    EXPECT_EQ(json["BodyLongitude"][body].get<double>(), horoscope_.BodyLongitude[body]);
    if (body > 0) {
      EXPECT_EQ(json["HourLaterLongitude"][body].get<double>(), working.HourLaterLongitude[body]);
    }
  }
  for (std::size_t house = 1; house <= 12; ++house)
    EXPECT_EQ(json["HouseCusp"][house - 1].get<double>(), working.HouseCusp[house]);
  // Rows of the JSON are rows of the table, whose engine index is (column, row).
  for (std::size_t row = 1; row <= 11; ++row)
    for (std::size_t column = 1; column <= 15; ++column)
      EXPECT_EQ(json["AshtakTable"][row - 1][column - 1],
                Cp1252ToUtf8(horoscope_.AshtakTable[column][row]));
  EXPECT_EQ(json["AshtakTable"][0][0], "Su");
  EXPECT_EQ(json["AshtakTable"][7][0], "Tot");
  for (std::size_t row = 0; row < 14; ++row)
    for (std::size_t slot = 1; slot <= 8; ++slot)
      EXPECT_EQ(json["VargaSigns"][row][slot - 1], horoscope_.VargaSigns[row][slot]);
  EXPECT_EQ(json["PlanetDetails"][0][11], Cp1252ToUtf8(horoscope_.PlanetDetails[1][12]));
  EXPECT_EQ(json["DasaAntarLord"][1], "Me");
}

TEST_F(ChartJson, WritesTheDegreeSignAsUtf8) {
  const ordered_json json = Write(Millennium(), true);
  EXPECT_EQ(json["Ayanamsa"], "00\u00B0" "00'00\"");
  EXPECT_EQ(json["Obliquity"], "23\u00B0" "26'21\"");
  EXPECT_NE(json["CuspText"][0].get<std::string>().find("\u00B0"), std::string::npos);
  EXPECT_NE(json["PlanetDetails"][0][1].get<std::string>().find("\u00B0"), std::string::npos);
}

TEST_F(ChartJson, WithoutFullTheDasaRowsAreEmpty) {
  const ordered_json json = Write(Millennium(), false);
  EXPECT_EQ(json["Input"]["Full"], false);
  EXPECT_EQ(json["BhimFinal"], 0);
  EXPECT_EQ(json["BalDasa"], "");
  EXPECT_TRUE(json["DasaMahaLord"].empty());
  EXPECT_TRUE(json["DasaEndDate"].empty());
  EXPECT_EQ(json["AshtakTable"][0][0], "");
}

TEST_F(ChartJson, AFailedCalculationGivesOnlyTheFlagTheInputAndTheReason) {
  // A zone of 1e300 hours leaves no representable birth moment.
  const ordered_json json = Write({1, 1, 2000, 0, 0, 0.0, 0.0, 1e300, horoscope::taStdAyan}, true);
  ASSERT_FALSE(horoscope_.Calculated);
  EXPECT_EQ(json.dump(),
            R"({"Calculated":false,"Input":{"Day":1,"Month":1,"Year":2000,"Hour":0,"Minute":0,)"
            R"("Latitude":0.0,"Longitude":0.0,"Zone":1e+300,"Ayanamsa":0,"Full":true},)"
            R"("Failure":")" + horoscope_.FailureReason + R"("})");
  EXPECT_FALSE(horoscope_.FailureReason.empty());
}

}  // namespace
}  // namespace orvano::cli
