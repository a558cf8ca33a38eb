// orvano-cli explain: the values on standard input or in a file, the answer
// as text or JSON, and bad values named by their line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using testing::RunCliWith;

const std::vector<std::string> kBirth = {"--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                         "--lat",  "28.6",       "--lon",  "77.2"};

std::vector<std::string> Explain(std::initializer_list<std::string> extra) {
  std::vector<std::string> args{"explain"};
  args.insert(args.end(), kBirth.begin(), kBirth.end());
  args.insert(args.end(), extra);
  return args;
}

// The Lahiri chart of the birth with the precise ephemeris and the true
// node, as another program would print it, to the second.
std::string LahiriValues() {
  const auto chart = RunCliWith({"chart", "--date", "1947-08-15", "--time", "00:00", "--zone", "5.5", "--lat", "28.6",
                                 "--lon", "77.2", "--ephemeris", "precise", "--node", "true", "--json"});
  const auto json = nlohmann::json::parse(chart.out);
  const char* names[] = {"Lagna", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Moon", "Rahu", "Ketu"};
  std::string values;
  for (int body = 0; body < 10; ++body) {
    const double seconds = std::round(json["BodyLongitude"][body].get<double>() * 3600.0);
    values += std::string(names[body]) + " " + std::to_string(seconds / 3600.0) + "\n";
  }
  return values;
}

TEST(ExplainCli, NamesTheSettingsAndWhatIsLeftOver) {
  const auto run = RunCliWith(Explain({"--json"}), LahiriValues());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_TRUE(json["Explained"].get<bool>());
  EXPECT_EQ(json["Settings"]["Ephemeris"], "precise");
  EXPECT_EQ(json["Settings"]["Ayanamsa"], "lahiri");
  EXPECT_EQ(json["Settings"]["Node"], "true");
  EXPECT_EQ(json["Settings"]["TimeShiftMinutes"], 0);
  ASSERT_EQ(json["Residuals"].size(), 10u);
  for (const auto& residual : json["Residuals"]) EXPECT_LT(std::fabs(residual.get<double>()), 1.0);
  EXPECT_NE(json["Explanation"].get<std::string>().find("true node"), std::string::npos);

  const auto text = RunCliWith(Explain({}), LahiriValues());
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("The values are reproduced by the precise ephemeris with the lahiri ayanamsa, the true node"),
            std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("Left over"), std::string::npos);
}

TEST(ExplainCli, SaysSoWhenNothingExplainsTheValues) {
  const auto run = RunCliWith(Explain({}), "Sun 10\nMoon 200\nMars 300\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("No settings that Orvano knows reproduce the values."), std::string::npos) << run.out;
}

TEST(ExplainCli, RefusesBadValuesNamingTheLine) {
  const auto run = RunCliWith(Explain({}), "Sun 10\nVulcan 3\nMoon Sg 45\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("orvano-cli: --values: standard input: line 2: 'Vulcan' is not a body"), std::string::npos);
  EXPECT_NE(run.err.find("orvano-cli: --values: standard input: line 3: 'Sg 45' is not a longitude"), std::string::npos);
  const auto empty = RunCliWith(Explain({}), "# nothing\n");
  EXPECT_EQ(empty.status, 2);
  const auto missing = RunCliWith(Explain({"--values", "/nonexistent/values.txt"}));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot open '/nonexistent/values.txt'"), std::string::npos);
}

TEST(ExplainCli, NamesTheDasaYearOfGivenDasaStarts) {
  // The maha dasa starts that `orvano-cli dasa --year-length savana` prints for the birth.
  const auto dasa = RunCliWith({"dasa", "--date", "1947-08-15", "--time", "00:00", "--zone", "5.5", "--lat", "28.6",
                                "--lon", "77.2", "--ephemeris", "precise", "--node", "true", "--ayanamsa", "lahiri",
                                "--levels", "1", "--year-length", "savana", "--json"});
  ASSERT_EQ(dasa.status, 0) << dasa.err;
  const auto periods = nlohmann::json::parse(dasa.out)["Periods"];
  std::string values = LahiriValues();
  for (std::size_t i = 1; i <= 2; ++i)
    values += "Dasa " + periods[i]["Lord"].get<std::string>() + " " + periods[i]["Start"].get<std::string>().substr(0, 10) + "\n";
  const auto run = RunCliWith(Explain({"--json"}), values);
  ASSERT_EQ(run.status, 0) << run.out;
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["Settings"]["YearLength"], "savana");
  ASSERT_EQ(json["DasaResiduals"].size(), 2u);
  for (const auto& days : json["DasaResiduals"]) EXPECT_LT(std::fabs(days.get<double>()), 1.0);
  EXPECT_NE(json["Explanation"].get<std::string>().find("savana year of 360 days"), std::string::npos);
}

}  // namespace
}  // namespace orvano::cli
