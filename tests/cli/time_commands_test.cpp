// The transit and sensitivity commands: their JSON read back, the moment moved
// onto the birth's clock, and bad input refused with status 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using nlohmann::json;
using testing::RunCliWith;

const std::vector<std::string> kBirth = {"--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                         "--lat",  "28.6",       "--lon",  "77.2",  "--ayanamsa", "lahiri"};

std::vector<std::string> Command(const std::string& name, std::vector<std::string> extra) {
  std::vector<std::string> args{name};
  args.insert(args.end(), kBirth.begin(), kBirth.end());
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(TransitCommand, ReadsTheMomentOnTheBirthsClock) {
  const auto run = RunCliWith(Command("transit", {"--at", "2000-01-01T12:00", "--at-zone", "-5", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["OnBirthClock"], "2000-01-01T22:30:00");
  EXPECT_EQ(out["At"]["Zone"], -5.0);
  EXPECT_EQ(out["Input"]["Zone"], 5.5);
  ASSERT_EQ(out["Planets"].size(), 12u);
  EXPECT_EQ(out["Planets"][0]["Body"], "Sun");
  EXPECT_TRUE(out["Planets"][0]["OwnBindus"].is_number());
  EXPECT_TRUE(out["Planets"][7]["OwnBindus"].is_null());  // Rahu has no row of its own
  // The natal Lagna is Taurus: a planet in Taurus is in the first house from it.
  for (const json& planet : out["Planets"])
    EXPECT_EQ(planet["HouseFromLagna"], (planet["Sign"].get<int>() + 10) % 12 + 1) << planet["Body"];
  EXPECT_EQ(out["Dasa"]["Maha"]["Lord"], "Venus");
  EXPECT_EQ(out["Dasa"]["Antar"]["Lord"], "Jupiter");
  EXPECT_EQ(out["Dasa"]["Antar"]["End"], "07/04/2002");
  EXPECT_EQ(out["Dasa"]["Row"], 33);
}

TEST(TransitCommand, WithoutAtZoneTheBirthsZoneAndAsText) {
  const auto run = RunCliWith(Command("transit", {"--at", "2000-01-01T12:00"}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("on the birth's clock 2000-01-01T12:00"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Running dasa: Venus / Jupiter / "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Sade sati: "), std::string::npos);
  // Long after the list ends, no dasa.
  const auto late = RunCliWith(Command("transit", {"--at", "2100-01-01T00:00", "--json"}));
  ASSERT_EQ(late.status, 0);
  EXPECT_TRUE(json::parse(late.out)["Dasa"].is_null());
}

TEST(SensitivityCommand, ChangeTimesOnTheBirthsClock) {
  const auto run = RunCliWith(Command("sensitivity", {"--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["WindowSeconds"], 7200);
  EXPECT_EQ(out["From"], "1947-08-14T22:00:00");
  EXPECT_EQ(out["To"], "1947-08-15T02:00:00");
  ASSERT_EQ(out["Factors"].size(), 31u);
  EXPECT_EQ(out["Factors"][0]["Name"], "Lagna D1");
  // The twelve cusp sub lords come after the others, in Placidus houses unless chosen.
  EXPECT_EQ(out["Factors"][18]["Name"], "Antar");
  EXPECT_EQ(out["Factors"][19]["Name"], "Cusp 1 Sub Lord");
  EXPECT_EQ(out["Factors"][30]["Name"], "Cusp 12 Sub Lord");
  EXPECT_EQ(out["HouseSystem"], "Placidus");
  EXPECT_FALSE(out.contains("HouseNote"));
  EXPECT_EQ(out["Factors"][0]["AtBirth"], "Taurus");
  const std::regex isoTime("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}");
  for (const json& factor : out["Factors"]) {
    std::string previousAfter;
    for (const json& change : factor["Changes"]) {
      const std::string time = change["Time"];
      EXPECT_TRUE(std::regex_match(time, isoTime)) << time;
      EXPECT_GT(time, out["From"].get<std::string>());
      EXPECT_LE(time, out["To"].get<std::string>());
      if (!previousAfter.empty()) {
        EXPECT_EQ(change["Before"], previousAfter) << factor["Name"];
      }
      previousAfter = change["After"];
    }
    const json& nearest = factor["NearestChangeSeconds"];
    EXPECT_EQ(factor["Fragile"], nearest.is_number() && std::abs(nearest.get<long long>()) <= 300) << factor["Name"];
  }
  // The Moon entered Pushya 63 min 36 s before the stated time: the dasa at birth changes with it.
  EXPECT_EQ(out["Factors"][17]["Name"], "Maha Dasa");
  EXPECT_EQ(out["Factors"][17]["Changes"][0]["Time"], "1947-08-14T22:56:24");
  EXPECT_EQ(out["Factors"][17]["NearestChangeSeconds"], -3816);

  const auto text = RunCliWith(Command("sensitivity", {"--window", "0.5"}));
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("window 1947-08-14T23:30:00 to 1947-08-15T00:30:00"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Maha Dasa: Saturn; no change within the window"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\nKP cusp sub lords, Placidus houses\nCusp 1 Sub Lord: "), std::string::npos) << text.out;
}

TEST(SensitivityCommand, CuspSubLordsInTheChosenSystemOrPorphyryBeyondThePolarCircles) {
  const auto koch = RunCliWith(Command("sensitivity", {"--window", "0.25", "--houses", "koch", "--json"}));
  ASSERT_EQ(koch.status, 0) << koch.err;
  EXPECT_EQ(json::parse(koch.out)["HouseSystem"], "Koch");

  const auto polar = RunCliWith({"sensitivity", "--date", "1990-06-21", "--time", "12:00", "--zone", "1", "--lat",
                                 "75", "--lon", "15", "--window", "0.25"});
  ASSERT_EQ(polar.status, 0) << polar.err;
  EXPECT_NE(polar.out.find("KP cusp sub lords, Porphyry houses: Placidus houses are undefined at latitude 75.00 "
                           "(beyond the polar circles); Porphyry houses are shown instead; the cusps can turn "
                           "back here, so each second was read\n"),
            std::string::npos)
      << polar.out;
}

TEST(TimeCommands, BadInputIsRefusedWithStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      Command("transit", {}),
      Command("transit", {"--at", "2000-01-01 12:00"}),
      Command("transit", {"--at", "2000-13-01T12:00"}),
      Command("transit", {"--at", "2000-01-01T12:60"}),
      Command("transit", {"--at", "2000-01-01T12:00", "--at-zone", "east"}),
      Command("transit", {"--at", "2000-01-01T12:00", "--svg", "x.svg"}),
      Command("sensitivity", {"--window", "0"}),
      Command("sensitivity", {"--window", "24.5"}),
      Command("sensitivity", {"--window", "-1"}),
      Command("sensitivity", {"--window", "two"}),
      Command("sensitivity", {"--window", "inf"}),
      Command("sensitivity", {"--no-full"}),
      Command("sensitivity", {"--houses", "vedic"}),
      Command("sensitivity", {"--houses"}),
  };
  for (const auto& args : cases) {
    const auto run = RunCliWith(args);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(run.out, "") << ::testing::PrintToString(args);
    EXPECT_EQ(run.err.rfind("orvano-cli: ", 0), 0u) << run.err;
  }
}

}  // namespace
}  // namespace orvano::cli
