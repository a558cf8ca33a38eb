// The precise ephemeris on the command line: chart with --ephemeris and
// --node, batch lines with Ephemeris and Node, and the compare command.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using nlohmann::json;
using testing::RunCliWith;

// 1947-08-15 00:00 at 28.6 N 77.2 E, zone 5.5, and the given options.
std::vector<std::string> Command(const std::string& command, std::vector<std::string> options) {
  std::vector<std::string> args = {command, "--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                   "--lat",  "28.6",   "--lon",      "77.2"};
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

json ChartJson(std::vector<std::string> options) {
  options.push_back("--json");
  const auto run = RunCliWith(Command("chart", options));
  EXPECT_EQ(run.status, 0) << run.err;
  return json::parse(run.out);
}

TEST(PreciseChart, InputNamesTheEphemerisNodeAndAyanamsa) {
  struct Case {
    std::vector<std::string> options;
    json input;  // the members after "Full", and the ayanamsa code
    int ayanamsa;
  };
  const Case cases[] = {
      {{"--ephemeris", "precise"}, {{"Ephemeris", "precise"}, {"Node", "mean"}}, 2},
      {{"--ephemeris", "PRECISE", "--node", "true", "--ayanamsa", "true-chitra"},
       {{"Ephemeris", "precise"}, {"Node", "true"}},
       6},
      {{"--ephemeris", "precise", "--ayanamsa", "5"}, {{"Ephemeris", "precise"}, {"Node", "mean"}}, 5},
      {{"--ephemeris", "classic", "--ayanamsa", "kp"}, json::object(), 3},
  };
  for (const Case& c : cases) {
    const json chart = ChartJson(c.options);
    const json& input = chart.at("Input");
    EXPECT_EQ(input.at("Ayanamsa"), c.ayanamsa) << input;
    EXPECT_EQ(input.value("Ephemeris", json()), c.input.value("Ephemeris", json())) << input;
    EXPECT_EQ(input.value("Node", json()), c.input.value("Node", json())) << input;
    EXPECT_EQ(chart.contains("PlutoValid"), !c.input.empty()) << input;
  }
}

TEST(PreciseChart, ChangesThePositionsButNotTheShapeOfTheOutput) {
  const json classic = ChartJson({"--ayanamsa", "lahiri"});
  const json precise = ChartJson({"--ephemeris", "precise"});
  const json trueNode = ChartJson({"--ephemeris", "precise", "--node", "true"});
  EXPECT_NE(classic.at("BodyLongitude"), precise.at("BodyLongitude"));
  EXPECT_EQ(precise.at("PlutoValid"), true);
  // ΔT for 1947-08-14 18:30 UT: Stephenson, Morrison & Hohenkerk (2016).
  EXPECT_NEAR(precise.at("DeltaT").get<double>(), 28.1, 0.05);
  EXPECT_FALSE(classic.contains("DeltaT"));
  // The true node only moves the nodes.
  for (std::size_t body = 0; body < precise.at("BodyLongitude").size(); ++body) {
    const bool node = body == 8 || body == 9;
    EXPECT_EQ(precise["BodyLongitude"][body] != trueNode["BodyLongitude"][body], node) << body;
  }
  // Every key of the classic output is there, in the same order.
  std::vector<std::string> classicKeys, preciseKeys;
  for (const auto& item : classic.items()) classicKeys.push_back(item.key());
  for (const auto& item : precise.items())
    if (item.key() != "PlutoValid" && item.key() != "DeltaT") preciseKeys.push_back(item.key());
  EXPECT_EQ(preciseKeys, classicKeys);

  const auto classicText = RunCliWith(Command("chart", {"--ayanamsa", "lahiri"}));
  const auto preciseText = RunCliWith(Command("chart", {"--ephemeris", "precise"}));
  ASSERT_EQ(preciseText.status, 0) << preciseText.err;
  EXPECT_EQ(std::ranges::count(preciseText.out, '\n'), std::ranges::count(classicText.out, '\n'));
}

TEST(PreciseChart, OutsideTheEphemerisIsACalculationFailure) {
  const auto run = RunCliWith({"chart", "--date", "0900-01-01", "--time", "00:00", "--zone", "0", "--lat", "0",
                               "--lon", "0", "--ephemeris", "precise", "--json"});
  EXPECT_EQ(run.status, 1);
  const json chart = json::parse(run.out);
  EXPECT_EQ(chart.at("Calculated"), false);
  EXPECT_TRUE(chart.at("Failure").get<std::string>().starts_with("precise positions: moment outside"));
}

TEST(PreciseBatch, LinesChooseTheirEphemeris) {
  const std::string birth =
      R"("Day": 15, "Month": 8, "Year": 1947, "Hour": 0, "Minute": 0, "Latitude": 28.6, "Longitude": 77.2, "Zone": 5.5)";
  const std::string input = "{" + birth + ", \"Ayanamsa\": 2}\n" +                          //
                            "{" + birth + ", \"Ayanamsa\": 2, \"Ephemeris\": \"classic\"}\n" +  //
                            "{" + birth + ", \"Ephemeris\": \"precise\", \"Node\": \"true\"}\n" +
                            "{" + birth + ", \"Node\": \"true\"}\n";
  const auto run = RunCliWith({"batch", "--threads", "2"}, input);
  EXPECT_EQ(run.status, 1);
  std::vector<json> lines;
  for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(json::parse(run.out.substr(start, end - start)));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], lines[1]);  // "classic" is the default, the output as without the key
  EXPECT_EQ(lines[2].at("Input").at("Ephemeris"), "precise");
  EXPECT_EQ(lines[2].at("Input").at("Node"), "true");
  EXPECT_EQ(lines[2].at("BodyLongitude"), ChartJson({"--ephemeris", "precise", "--node", "true"}).at("BodyLongitude"));
  EXPECT_EQ(lines[3].at("error"), "Node: the true node needs \"Ephemeris\": \"precise\"");
}

TEST(CompareCommand, ListsClassicAgainstPreciseWithTheirDifferences) {
  const auto run = RunCliWith(Command("compare", {}));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("A: classic ephemeris, ayanamsa lahiri (code 2), mean node\n"
                                  "B: precise ephemeris, ayanamsa lahiri (code 2), mean node\n"))
      << run.out;
  EXPECT_NE(run.out.find("Moon      03\u00B059'58.1\" Cancer   03\u00B059'01.7\" Cancer   -56.5"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Dasa balance: A 18Yrs 00Mos 18Days, B 18Yrs 00Mos 26Days  *"), std::string::npos);

  const auto asJson = RunCliWith(Command("compare", {"--json"}));
  ASSERT_EQ(asJson.status, 0) << asJson.err;
  const json comparison = json::parse(asJson.out);
  EXPECT_EQ(comparison.at("A").at("Ephemeris"), "classic");
  EXPECT_EQ(comparison.at("B").at("Ephemeris"), "precise");
  const json& moon = comparison.at("Bodies").at(7);
  EXPECT_EQ(moon.at("Body"), "Moon");
  EXPECT_NEAR(moon.at("DifferenceArcSeconds").get<double>(), -56.5, 0.1);
  EXPECT_GT(comparison.at("DifferingValues").get<int>(), 0);
}

TEST(CompareCommand, TwoAyanamsasDifferByTheirOffsetOnly) {
  const auto run = RunCliWith(
      Command("compare", {"--ephemeris", "precise", "--versus-ayanamsa", "true-chitra", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json comparison = json::parse(run.out);
  const double offset = comparison.at("Bodies").at(1).at("DifferenceArcSeconds").get<double>();
  for (const json& body : comparison.at("Bodies"))
    EXPECT_NEAR(body.at("DifferenceArcSeconds").get<double>(), offset, 0.01) << body.at("Body");
}

TEST(CompareCommand, AFailedSideIsNamed) {
  const auto run =
      RunCliWith({"compare", "--date", "0900-01-01", "--time", "00:00", "--zone", "0", "--lat", "0", "--lon", "0"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("orvano-cli: compare: chart B not calculated: precise positions: moment outside"))
      << run.err;
}

}  // namespace
}  // namespace orvano::cli
