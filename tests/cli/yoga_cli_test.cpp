// The yogas command and the batch key "Yogas": text, JSON, the catalogue
// listing, a user rules file with faults, and bad input.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli/batch_line.h"
#include "run_cli.h"

namespace orvano::cli {
namespace {

using testing::RunCliWith;

const std::vector<std::string> kBirth = {"yogas", "--date", "1912-08-08", "--time", "19:43", "--zone", "5.5",
                                         "--lat", "12.97", "--lon", "77.6", "--ayanamsa", "lahiri"};

std::vector<std::string> BirthWith(std::initializer_list<std::string> more) {
  std::vector<std::string> args = kBirth;
  args.insert(args.end(), more);
  return args;
}

TEST(YogaCommand, TextGroupsThePresentEntries) {
  const auto run = RunCliWith(kBirth);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  EXPECT_EQ(run.out.rfind("Yogas present: ", 0), 0u);
  EXPECT_NE(run.out.find("\n[raja]\n"), std::string::npos);
  EXPECT_NE(run.out.find("    source: "), std::string::npos);
}

TEST(YogaCommand, JsonIsTheChartWithYogasAdded) {
  const auto run = RunCliWith(BirthWith({"--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_TRUE(json.at("Calculated").get<bool>());
  EXPECT_TRUE(json.contains("BodyLongitude"));
  ASSERT_TRUE(json.at("Yogas").is_array());
  ASSERT_FALSE(json.at("Yogas").empty());
  for (const auto& yoga : json.at("Yogas")) {
    for (const char* key : {"Name", "Group", "Source", "CancelledBy", "Condition", "Effect"})
      EXPECT_TRUE(yoga.at(key).is_string()) << key;
    EXPECT_TRUE(yoga.at("Bodies").is_array());
    EXPECT_TRUE(yoga.at("Houses").is_array());
    EXPECT_TRUE(yoga.at("Cancelled").is_boolean());
    EXPECT_EQ(yoga.at("Cancelled").get<bool>(), !yoga.at("CancelledBy").get<std::string>().empty());
  }
  EXPECT_TRUE(json.at("YogaProblems").empty());
}

TEST(YogaCommand, ListNeedsNoBirthAndNamesEverySource) {
  const auto run = RunCliWith({"yogas", "--list"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Gajakesari Yoga (Raman)"), std::string::npos);
  EXPECT_NE(run.out.find("  source: BPHS ch. 35"), std::string::npos);
  EXPECT_NE(run.out.find(" entries\n"), std::string::npos);
}

TEST(YogaCommand, UserRulesWithAFaultAreReportedAndTheRestRead) {
  const std::string path = ::testing::TempDir() + "yoga_cli_rules.yoga";
  {
    std::ofstream file(path);
    file << "yoga: Mine\ngroup: other\nwhen: Sun in house 1 2 3 4 5 6 7 8 9 10 11 12\neffect: Always.\nsource: me\n\n"
            "yoga: Broken\ngroup: other\nwhen: Sun beside Moon\neffect: Never.\nsource: me\n";
  }
  const auto run = RunCliWith(BirthWith({"--rules", path}));
  std::remove(path.c_str());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(path + ":9: when: 'beside' is not a predicate"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("  Mine\n"), std::string::npos);
  EXPECT_NE(run.out.find("\n[raja]\n"), std::string::npos);  // the shipped catalogue still read
}

struct BadYogaArgs {
  const char* label;
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const BadYogaArgs& c, std::ostream* os) { *os << c.label; }

class YogaCommandBadInput : public ::testing::TestWithParam<BadYogaArgs> {};

TEST_P(YogaCommandBadInput, ExitsTwoWithOneLine) {
  const auto run = RunCliWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(run.err, std::string("orvano-cli: ") + GetParam().message + "\n");
}

std::string BadArgsName(const ::testing::TestParamInfo<BadYogaArgs>& info) { return info.param.label; }

INSTANTIATE_TEST_SUITE_P(
    Options, YogaCommandBadInput,
    ::testing::Values(BadYogaArgs{"NoDate", {"yogas", "--time", "10:00"}, "--date is required (or give --list)"},
                      BadYogaArgs{"MissingRulesFile", BirthWith({"--rules", "/nonexistent/x.yoga"}),
                                  "--rules: '/nonexistent/x.yoga' is not a readable file"},
                      BadYogaArgs{"BadMonth",
                                  {"yogas", "--date", "1912-13-08", "--time", "19:43", "--zone", "5.5", "--lat", "1",
                                   "--lon", "1"},
                                  "--date: month 13 is outside 1..12"}),
    BadArgsName);

TEST(YogaBatchKey, AddsYogasToTheLineAndChecksItsType) {
  const std::string line =
      R"({"Day": 8, "Month": 8, "Year": 1912, "Hour": 19, "Minute": 43, "Latitude": 12.97, "Longitude": 77.6, "Zone": 5.5, "Ayanamsa": "lahiri")";
  std::string plain;
  std::string withYogas;
  std::string wrong;
  AppendBatchLineResult(line + "}", plain);
  AppendBatchLineResult(line + R"(, "Yogas": true})", withYogas);
  AppendBatchLineResult(line + R"(, "Yogas": 1})", wrong);
  EXPECT_EQ(plain.find("\"Yogas\""), std::string::npos);
  const auto json = nlohmann::json::parse(withYogas);
  EXPECT_FALSE(json.at("Yogas").empty());
  // The classic keys come first, exactly as without the key.
  EXPECT_EQ(withYogas.substr(0, plain.size() - 2), plain.substr(0, plain.size() - 2));
  EXPECT_EQ(wrong, "{\"error\":\"Yogas: must be true or false\"}\n");
}

}  // namespace
}  // namespace orvano::cli
