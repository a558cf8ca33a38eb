// The dasa command and the batch's Dasa lines: the JSON keys read back, the
// periods nested to the levels asked for, the running lords at --at, every
// system listed, and bad input refused with status 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using nlohmann::json;
using testing::RunCliWith;

const std::vector<std::string> kBirth = {"dasa",  "--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                         "--lat", "28.6",   "--lon",      "77.2",   "--ayanamsa", "lahiri"};

std::vector<std::string> Dasa(std::vector<std::string> extra) {
  std::vector<std::string> args = kBirth;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

int Depth(const json& periods) {
  if (periods.empty()) return 0;
  return 1 + (periods[0].contains("Periods") ? Depth(periods[0]["Periods"]) : 0);
}

TEST(DasaCommand, VimsottariJsonToThreeLevelsWithTheRunningLords) {
  const auto run = RunCliWith(Dasa({"--levels", "3", "--at", "2020-01-01T00:00", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["System"], "vimsottari");
  EXPECT_EQ(out["Applicable"], true);
  EXPECT_TRUE(out["Why"].get<std::string>().starts_with("applies because"));
  EXPECT_EQ(out["YearLength"], "julian");
  // The dasa list of this chart: Saturn at birth with 18 years 0 months 18 days to run.
  const json& first = out["Periods"][0];
  EXPECT_EQ(first["Lord"], "Saturn");
  EXPECT_EQ(first["End"].get<std::string>().substr(0, 10), "1965-09-02");
  EXPECT_EQ(first["Years"], 19.0);
  EXPECT_EQ(Depth(out["Periods"]), 3);
  EXPECT_EQ(first["Periods"][0]["Start"], first["Start"]);
  // 2020 falls in Moon / Saturn of the list: Moon / Jupiter ends in December 2019.
  ASSERT_EQ(out["Running"].size(), 3u);
  EXPECT_EQ(out["Running"][0], "Moon");
  EXPECT_EQ(out["Running"][1], "Saturn");
}

TEST(DasaCommand, YoginiNamesItsYoginisBesideTheirPlanets) {
  const auto run = RunCliWith(Dasa({"--system", "yogini", "--levels", "1", "--year-length", "savana", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["YearLength"], "savana");
  EXPECT_TRUE(out["Running"].is_null());
  for (const json& maha : out["Periods"]) EXPECT_TRUE(maha.contains("LordAlias")) << maha.dump();
  EXPECT_EQ(Depth(out["Periods"]), 1);
}

TEST(DasaCommand, ListNamesEverySystemWithoutABirth) {
  const auto run = RunCliWith({"dasa", "--list"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* id : {"vimsottari", "ashtottari", "shodasottari", "dwadasottari", "panchottari", "shatabdika",
                         "chaturashiti-sama", "dwisaptati-sama", "shashtihayani", "shat-trimsa-sama", "yogini"})
    EXPECT_NE(run.out.find(id), std::string::npos) << id;
}

TEST(DasaCommand, TextShowsTheTreeIndented) {
  const auto run = RunCliWith(Dasa({"--levels", "2"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\nSaturn "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n  Mercury "), std::string::npos) << run.out;
}

struct BadDasa {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const BadDasa& c, std::ostream* os) { *os << c.name; }

class DasaBadInput : public ::testing::TestWithParam<BadDasa> {};

TEST_P(DasaBadInput, RefusedWithStatusTwoAndOneLine) {
  const auto run = RunCliWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, std::string("orvano-cli: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, DasaBadInput,
    ::testing::Values(
        BadDasa{"UnknownSystem", Dasa({"--system", "foo"}), "--system: 'foo' is no dasa system (see dasa --list)"},
        BadDasa{"SixLevels", Dasa({"--levels", "6"}), "--levels: level count 6 is outside 1..5"},
        BadDasa{"YearLength", Dasa({"--year-length", "lunar"}),
                "--year-length: 'lunar' is not julian, sidereal or savana"},
        BadDasa{"Moment", Dasa({"--at", "2020-01-01"}), "--at: '2020-01-01' is not a moment of the form YYYY-MM-DDTHH:MM"},
        BadDasa{"NoBirth", {"dasa", "--date", "1947-08-15"}, "--time: missing; it is required unless --list is given"}),
    [](const ::testing::TestParamInfo<BadDasa>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(DasaBatch, LineWithDasaKeysGivesTheDasaObject) {
  const std::string line =
      R"({"Day":15,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5,)"
      R"("Ayanamsa":"lahiri","Dasa":"yogini","Levels":2,"At":"2020-01-01T00:00"})";
  const auto run = RunCliWith({"batch", "--threads", "1"}, line + "\n" + R"({"Day":1,"Dasa":"nope"})" + "\n");
  EXPECT_EQ(run.status, 1);
  std::istringstream lines(run.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  const json out = json::parse(first);
  EXPECT_EQ(out["System"], "yogini");
  EXPECT_EQ(out["Running"].size(), 2u);
  EXPECT_EQ(Depth(out["Periods"]), 2);
  EXPECT_EQ(json::parse(second)["error"], "Dasa: 'nope' is no dasa system (see dasa --list)");
}

}  // namespace
}  // namespace orvano::cli

namespace orvano::cli {
namespace {

TEST(ChartExtras, AddsTheJaiminiTables) {
  const auto run = RunCliWith({"chart", "--date", "2000-01-01", "--time", "12:00", "--zone", "0", "--lat", "0",
                               "--lon", "0", "--ayanamsa", "none", "--json", "--extras"});
  ASSERT_EQ(run.status, 0) << run.err;
  const json jaimini = json::parse(run.out)["Jaimini"];
  ASSERT_EQ(jaimini["Karakas"].size(), 8u);
  EXPECT_EQ(jaimini["Karakas"][0]["Role"], "Atmakaraka");
  EXPECT_EQ(jaimini["Arudhas"].size(), 12u);
  EXPECT_EQ(jaimini["ArudhaLagna"], jaimini["Arudhas"][0]);
  EXPECT_EQ(jaimini["Upapada"], jaimini["Arudhas"][11]);
  EXPECT_TRUE(jaimini["SpecialLagnas"]["HoraLagna"].is_number());
}

}  // namespace
}  // namespace orvano::cli
