// orvano-cli strength: every JSON key the contract promises for the 1947
// Delhi chart, the text, bad choices, polar days, and the batch key.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using cli::testing::RunCliWith;
using nlohmann::json;

const std::vector<std::string> kDelhi = {"strength", "--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                         "--lat",    "28.6",   "--lon",        "77.2",   "--ayanamsa", "lahiri"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(StrengthCommand, JsonHoldsEveryKey) {
  const auto run = RunCliWith(With(kDelhi, {"--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  for (const char* key : {"Calculated", "Input", "Sunrise", "Sunset", "Weekday", "HoraLord", "Shadbala", "IshtaKashta",
                          "BhavaBala", "Ashtakavarga", "Upagrahas", "StrengthConventions"})
    EXPECT_TRUE(out.contains(key)) << key;
  // Born before Friday's sunrise: still Thursday's Vedic day.
  EXPECT_EQ(out["Weekday"], "Thursday");
  EXPECT_EQ(out["Sunrise"].get<std::string>().substr(0, 11), "1947-08-14T");
  EXPECT_EQ(out["Sunrise"].get<std::string>().size(), 19u);

  const json& shadbala = out["Shadbala"];
  ASSERT_EQ(shadbala.size(), 7u);
  const char* order[] = {"Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(shadbala[i]["Body"], order[i]);
    for (const char* key : {"Sthana", "Dig", "Kala", "Cheshta", "Naisargika", "Drik", "Total", "Rupas", "Required",
                            "Ratio", "Parts"})
      EXPECT_TRUE(shadbala[i].contains(key)) << order[i] << " " << key;
    for (const char* part : {"Uccha", "Saptavargaja", "Ojayugma", "Kendradi", "Drekkana", "Nathonnatha", "Paksha",
                             "Tribhaga", "Abda", "Masa", "Vara", "Hora", "Ayana", "Yuddha"})
      EXPECT_TRUE(shadbala[i]["Parts"].contains(part)) << order[i] << " " << part;
  }
  ASSERT_EQ(out["BhavaBala"].size(), 12u);
  EXPECT_EQ(out["BhavaBala"][11]["House"], 12);
  EXPECT_TRUE(out["BhavaBala"][0].contains("Total"));
  for (const char* key : {"TrikonaShodhana", "EkadhipatyaShodhana", "Pindas", "SarvashtakavargaWithoutLagna",
                          "SarvashtakavargaWithLagna"})
    EXPECT_TRUE(out["Ashtakavarga"].contains(key)) << key;
  ASSERT_EQ(out["Upagrahas"].size(), 7u);
  EXPECT_EQ(out["Upagrahas"][5]["Name"], "Gulika");
  EXPECT_EQ(out["Upagrahas"][0]["Signs"].size(), 16u);
}

// The sarva totals: 337 without the Lagna's own table, 386 with its 49.
TEST(StrengthCommand, SarvashtakavargaTotalsWithAndWithoutTheLagna) {
  const json out = json::parse(RunCliWith(With(kDelhi, {"--json"})).out);
  int without = 0, with = 0;
  for (const auto& value : out["Ashtakavarga"]["SarvashtakavargaWithoutLagna"]) without += value.get<int>();
  for (const auto& value : out["Ashtakavarga"]["SarvashtakavargaWithLagna"]) with += value.get<int>();
  EXPECT_EQ(without, 337);
  EXPECT_EQ(with, 386);
}

TEST(StrengthCommand, TextNamesItsSections) {
  const auto run = RunCliWith(kDelhi);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* heading : {"Sunrise 1947-08-14T", "Vedic day Thursday", "Shadbala (virupas", "Ishta and Kashta",
                              "Bhava Bala", "Ashtakavarga reduced", "Upagrahas"})
    EXPECT_NE(run.out.find(heading), std::string::npos) << heading;
}

struct BadChoice {
  const char* name;
  std::vector<std::string> options;
  const char* message;
};

std::string BadChoiceName(const ::testing::TestParamInfo<BadChoice>& info) { return info.param.name; }

class StrengthBadChoice : public ::testing::TestWithParam<BadChoice> {};

TEST_P(StrengthBadChoice, OneLineAndStatusTwo) {
  const auto run = RunCliWith(With(kDelhi, GetParam().options));
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, std::string("orvano-cli: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, StrengthBadChoice,
    ::testing::Values(
        BadChoice{"Sunrise", {"--sunrise", "limb"}, "--sunrise: 'limb' is not one of upper-limb, centre, centre-geometric"},
        BadChoice{"Hora", {"--hora", "x"}, "--hora: 'x' is not one of equal, twelfths"},
        BadChoice{"NodeAspects", {"--node-aspects", "yes"}, "--node-aspects: 'yes' is not one of excluded, malefics"},
        BadChoice{"Mandi", {"--mandi", "late"}, "--mandi: 'late' is not one of start, middle, end"}),
    BadChoiceName);

// Midsummer at Tromsø: no sunset, so no sunrise moment either; the note says why.
TEST(StrengthCommand, PolarDayWritesNullMomentsAndANote) {
  const auto run = RunCliWith({"strength", "--date", "2020-06-21", "--time", "12:00", "--zone", "2", "--lat", "69.65",
                               "--lon", "18.96", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_TRUE(out["Sunrise"].is_null());
  EXPECT_TRUE(out["Sunset"].is_null());
  EXPECT_NE(out["SunNote"].get<std::string>().find("polar day"), std::string::npos);
  for (const auto& planet : out["Shadbala"]) EXPECT_TRUE(planet["Total"].is_number());
}

TEST(BatchStrengthKey, AddsTheStrengthsAndChecksItsType) {
  const std::string line =
      R"({"Day":15,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5,"Ayanamsa":"lahiri")";
  const auto run = RunCliWith({"batch", "--threads", "1"},
                              line + R"(,"Strength":true})" + "\n" + line + R"(,"Strength":"yes"})" + "\n" + line + "}\n");
  EXPECT_EQ(run.status, 1);
  std::vector<json> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(json::parse(run.out.substr(start, end - start)));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["Shadbala"].size(), 7u);
  EXPECT_EQ(lines[0]["Weekday"], "Thursday");
  EXPECT_EQ(lines[1]["error"], "Strength: must be true or false");
  EXPECT_FALSE(lines[2].contains("Shadbala"));
}

}  // namespace
}  // namespace orvano::cli
