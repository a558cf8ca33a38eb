// The analysis tables on the command line: --houses and --extras on chart,
// "Houses" and "Extras" on batch lines, the new JSON keys after the classic
// ones, and charts without them unchanged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/batch_input.h"
#include "cli/chart_json.h"
#include "cli/cli_app.h"

namespace orvano::cli {
namespace {

const std::string kLine =
    R"({"Day": 1, "Month": 1, "Year": 2000, "Hour": 12, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0)";

struct BatchCase {
  std::string extra;  // members added to kLine
  bool ok;
  bool wanted;
  analysis::HouseSystem houses;
  std::string error;
};

TEST(AnalysisBatchLine, HousesAndExtrasKeys) {
  using enum analysis::HouseSystem;
  const BatchCase cases[] = {
      {"", true, false, Porphyry, ""},
      {R"(, "Extras": true)", true, true, Porphyry, ""},
      {R"(, "Extras": false)", true, false, Porphyry, ""},
      {R"(, "Houses": "Placidus")", true, true, Placidus, ""},
      {R"(, "Houses": "whole-sign", "Extras": false)", true, true, WholeSign, ""},
      {R"(, "Houses": "regiomontanus")", false, false, Porphyry,
       "Houses: must be one of porphyry, placidus, koch, equal, whole-sign, sripati or campanus"},
      {R"(, "Houses": 3)", false, false, Porphyry,
       "Houses: must be one of porphyry, placidus, koch, equal, whole-sign, sripati or campanus"},
      {R"(, "Extras": 1)", false, false, Porphyry, "Extras: must be true or false"},
  };
  for (const BatchCase& c : cases) {
    std::string error;
    const auto input = ReadBatchLine(kLine + c.extra + "}", error);
    ASSERT_EQ(input.has_value(), c.ok) << c.extra << ": " << error;
    if (!c.ok) {
      EXPECT_EQ(error, c.error);
      continue;
    }
    EXPECT_EQ(input->analysis.wanted, c.wanted) << c.extra;
    EXPECT_EQ(input->analysis.houses, c.houses) << c.extra;
  }
}

TEST(AnalysisJson, NewKeysFollowTheUnchangedClassicOnes) {
  horoscope::THorosVCL h;
  h.Calculate({1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, horoscope::taNone}, true);
  std::string classic;
  std::string extended;
  AppendChartJson(h, classic);
  AppendChartJson(h, extended, {true, analysis::HouseSystem::Sripati});
  ASSERT_GT(extended.size(), classic.size());
  EXPECT_EQ(extended.substr(0, classic.size() - 1), classic.substr(0, classic.size() - 1));

  const auto json = nlohmann::json::parse(extended);
  ASSERT_EQ(json["Vargas"].size(), 13u);
  for (const auto& row : json["Vargas"]) EXPECT_EQ(row.size(), 16u);
  EXPECT_EQ(json["Vargas"][0][0], 1);     // Lagna in Aries
  EXPECT_EQ(json["Vargas"][0][15], 11);   // its shashtiamsa, Aquarius
  EXPECT_EQ(json["VargaDignities"][7][0], "debilitated");  // the Moon in Scorpio
  ASSERT_EQ(json["Vimsopaka"].size(), 13u);
  EXPECT_TRUE(json["Vimsopaka"][0].is_null());
  EXPECT_NEAR(json["Vimsopaka"][1].get<double>(), 10.8, 1e-12);
  EXPECT_EQ(json["HouseSystem"], "Sripati");
  EXPECT_FALSE(json.contains("HouseNote"));
  EXPECT_EQ(json["Cusps"].size(), 12u);
  EXPECT_EQ(json["Sandhis"].size(), 12u);
  EXPECT_EQ(json["KpCusps"].size(), 12u);
  EXPECT_EQ(json["KpCusps"][0]["SignLord"], "Mars");
  EXPECT_EQ(json["KpPlanets"].size(), 13u);
  EXPECT_EQ(json["KpPlanets"][7]["StarLord"], "Saturn");
  ASSERT_EQ(json["Significators"].size(), 12u);
  // Sripati's 10th house runs from 264.90° to 294.90°: Mercury (271.91°)
  // moves in beside the Sun, Ketu (305.04°) moves on to the 11th.
  EXPECT_EQ(json["Significators"][9][1], nlohmann::json({"Sun", "Mercury"}));
  EXPECT_EQ(json["RulingPlanets"]["DayLord"], "Saturn");
}

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunChart(const std::string& extra) {
  std::vector<std::string> words = {"orvano-cli", "chart", "--date", "2000-01-01", "--time", "12:00", "--zone", "0",
                                    "--lat",      "70",    "--lon",  "0"};
  std::istringstream split(extra);
  for (std::string word; split >> word;) words.push_back(word);
  std::vector<const char*> argv;
  for (const auto& w : words) argv.push_back(w.c_str());
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
  return {status, out.str(), err.str()};
}

TEST(AnalysisChartCommand, OptionsTextAndFallbackNote) {
  const CliRun plain = RunChart("");
  EXPECT_EQ(plain.out.find("Divisions"), std::string::npos);

  const CliRun placidus = RunChart("--houses placidus");
  ASSERT_EQ(placidus.status, 0) << placidus.err;
  EXPECT_EQ(placidus.out.substr(0, plain.out.size()), plain.out);
  for (const char* part : {"Divisions (+ exalted, - debilitated, * own sign)", "Houses: Equal",
                           "Placidus houses are undefined at latitude 70.00 (beyond the polar circles) and Porphyry "
                           "houses are not defined in order there; Equal houses from the ascendant are shown instead", "Sub-Sub Lord", "Significators",
                           "Ruling planets: day Saturn"})
    EXPECT_NE(placidus.out.find(part), std::string::npos) << part;

  const CliRun json = RunChart("--extras --json");
  ASSERT_EQ(json.status, 0);
  EXPECT_EQ(nlohmann::json::parse(json.out)["HouseSystem"], "Equal");

  const CliRun bad = RunChart("--houses topocentric");
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.out.empty());
  EXPECT_EQ(bad.err,
            "orvano-cli: --houses: 'topocentric' is not one of porphyry, placidus, koch, equal, whole-sign, "
            "sripati or campanus\n");
}

}  // namespace
}  // namespace orvano::cli
