// The chart command's options: bad input ends with status 2, one line on
// standard error naming the option and the reason, and nothing on standard
// output; good input turns into the birth data the engine gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "case_name.h"
#include "run_cli.h"

namespace orvano::cli {
namespace {

using testing::RunCliWith;

using Changes = std::vector<std::pair<std::string, std::string>>;

// A valid chart command line with some options changed or added, and extra
// words at the end.
std::vector<std::string> ChartCommand(const Changes& changes,
                                      const std::vector<std::string>& extra = {}) {
  Changes options = {{"--date", "2000-01-01"}, {"--time", "12:00"}, {"--zone", "0"},
                     {"--lat", "0"},           {"--lon", "0"}};
  for (const auto& [option, value] : changes) {
    const auto found = std::ranges::find(options, option, &std::pair<std::string, std::string>::first);
    if (found != options.end()) {
      found->second = value;
    } else {
      options.emplace_back(option, value);
    }
  }
  std::vector<std::string> args = {"chart"};
  for (const auto& [option, value] : options) {
    args.push_back(option);
    args.push_back(value);
  }
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

struct BadInput {
  std::vector<std::string> args;
  std::string expectedMessage;  // after "orvano-cli: "
};

void PrintTo(const BadInput& input, std::ostream* out) { *out << input.expectedMessage; }

class ChartBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(ChartBadInput, PrintsOneLineNamingTheOptionAndExitsWithTwo) {
  const auto run = RunCliWith(GetParam().args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "orvano-cli: " + GetParam().expectedMessage + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartBadInput,
    ::testing::Values(
        BadInput{ChartCommand({{"--date", "2000-13-01"}}), "--date: month 13 is outside 1..12"},
        BadInput{ChartCommand({{"--date", "2000-00-10"}}), "--date: month 00 is outside 1..12"},
        BadInput{ChartCommand({{"--date", "2000-02-32"}}), "--date: day 32 is outside 1..31"},
        BadInput{ChartCommand({{"--date", "2000-02-0"}}), "--date: day 0 is outside 1..31"},
        BadInput{ChartCommand({{"--date", "100001-01-01"}}),
                 "--date: year 100001 is outside -100000..100000"},
        BadInput{ChartCommand({{"--date", "99999999999999999999-01-01"}}),
                 "--date: year 99999999999999999999 is outside -100000..100000"},
        BadInput{ChartCommand({{"--date", "2000/01/01"}}),
                 "--date: '2000/01/01' is not a date of the form YYYY-MM-DD"},
        BadInput{ChartCommand({{"--date", "2000-1-1x"}}),
                 "--date: '2000-1-1x' is not a date of the form YYYY-MM-DD"},
        BadInput{ChartCommand({{"--time", "25:00"}}), "--time: hour 25 is outside 0..24"},
        BadInput{ChartCommand({{"--time", "12:60"}}), "--time: minute 60 is outside 0..59"},
        BadInput{ChartCommand({{"--time", "12.30"}}),
                 "--time: '12.30' is not a time of the form HH:MM"},
        BadInput{ChartCommand({{"--lat", "abc"}}), "--lat: 'abc' is not a finite number"},
        BadInput{ChartCommand({{"--lat", "nan"}}), "--lat: 'nan' is not a finite number"},
        BadInput{ChartCommand({{"--lon", "inf"}}), "--lon: 'inf' is not a finite number"},
        BadInput{ChartCommand({{"--lon", "1e999"}}), "--lon: '1e999' is not a finite number"},
        BadInput{ChartCommand({{"--lon", "12,5"}}), "--lon: '12,5' is not a finite number"},
        BadInput{ChartCommand({{"--zone", "5.5h"}}), "--zone: '5.5h' is not a finite number"},
        BadInput{ChartCommand({{"--correction", ""}}), "--correction: '' is not a finite number"},
        BadInput{ChartCommand({{"--zone", "1e308"}, {"--correction", "1e308"}}),
                 "--correction: the zone plus the correction is not a finite number"},
        BadInput{ChartCommand({{"--ayanamsa", "5"}}),
                 "--ayanamsa: '5' is not one of standard, raman, lahiri, kp, none or a code 0..4"},
        BadInput{ChartCommand({{"--ayanamsa", "sidereal"}}),
                 "--ayanamsa: 'sidereal' is not one of standard, raman, lahiri, kp, none or a "
                 "code 0..4"},
        BadInput{ChartCommand({{"--svg", "a.svg"}, {"--png", "a.png"}}),
                 "--png: cannot be combined with --svg"},
        BadInput{ChartCommand({{"--svg", ""}}), "--svg: the file name is empty"},
        BadInput{ChartCommand({{"--png", "a.png"}, {"--style", "west"}}),
                 "--style: 'west' is not one of south, north, east"},
        BadInput{ChartCommand({{"--png", "a.png"}, {"--division", "d12"}}),
                 "--division: 'd12' is not one of d1, d3, d7, d9"},
        BadInput{ChartCommand({{"--png", "a.png"}, {"--size", "300"}}),
                 "--size: '300' is not of the form WxH, such as 353x249"},
        BadInput{ChartCommand({{"--png", "a.png"}, {"--size", "15x300"}}),
                 "--size: width 15 is outside 16..8192"},
        BadInput{ChartCommand({{"--png", "a.png"}, {"--size", "300x8193"}}),
                 "--size: height 8193 is outside 16..8192"},
        BadInput{ChartCommand({{"--style", "north"}}), "--style: needs --svg or --png"},
        BadInput{ChartCommand({{"--size", "100x100"}}), "--size: needs --svg or --png"},
        BadInput{{"chart", "--time", "12:00", "--zone", "0", "--lat", "0", "--lon", "0"},
                 "--date is required (or give the birth in --file)"},
        BadInput{ChartCommand({}, {"--bogus"}), "The following argument was not expected: --bogus"},
        BadInput{ChartCommand({}, {"--zone"}), "--zone: 1 required Z missing"},
        BadInput{{"chrt"}, "'chrt' is not a command or option; the commands are chart, batch, match, transit, sensitivity, strength, dasa, yogas, annual, compare, export or explain"},
        BadInput{{}, "a command is needed: chart, batch, match, transit, sensitivity, strength, dasa, yogas, annual, compare, export or explain (see --help)"},
        BadInput{ChartCommand({{"--ephemeris", "vsop"}}), "--ephemeris: 'vsop' is not classic or precise"},
        BadInput{ChartCommand({{"--node", "true"}}),
                 "--node: the true node needs --ephemeris precise; classic has the mean node"},
        BadInput{ChartCommand({{"--ephemeris", "precise"}, {"--node", "osculating"}}),
                 "--node: 'osculating' is not mean or true"},
        BadInput{ChartCommand({{"--ephemeris", "precise"}, {"--ayanamsa", "standard"}}),
                 "--ayanamsa: standard is a formula of the classic ephemeris only; with the precise ephemeris "
                 "choose one of raman, lahiri, kp, fagan-bradley, true-chitra, yukteshwar, none or a code 1..7"},
        BadInput{ChartCommand({{"--ephemeris", "precise"}, {"--ayanamsa", "8"}}),
                 "--ayanamsa: '8' is not one of raman, lahiri, kp, fagan-bradley, true-chitra, yukteshwar, none "
                 "or a code 1..7"},
        BadInput{ChartCommand({{"--ayanamsa", "true-chitra"}}),
                 "--ayanamsa: 'true-chitra' is not one of standard, raman, lahiri, kp, none or a code 0..4"},
        BadInput{{"compare", "--time", "12:00", "--zone", "0", "--lat", "0", "--lon", "0"}, "--date is required"},
        BadInput{{"compare", "--date", "2000-01-01", "--time", "12:00", "--zone", "0", "--lat", "0", "--lon", "0",
                  "--versus-ephemeris", "vsop"},
                 "--versus-ephemeris: 'vsop' is not classic or precise"},
        BadInput{{"compare", "--date", "2000-01-01", "--time", "12:00", "--zone", "0", "--lat", "0", "--lon", "0",
                  "--versus-node", "true"},
                 "--versus-node: the true node needs --versus-ephemeris precise; classic has the mean node"},
        BadInput{{"compare", "--date", "2000-01-01", "--time", "12:00", "--zone", "0", "--lat", "0", "--lon", "0",
                  "--ephemeris", "precise", "--versus-ayanamsa", "fagan"},
                 "--versus-ayanamsa: 'fagan' is not one of raman, lahiri, kp, fagan-bradley, true-chitra, "
                 "yukteshwar, none or a code 1..7"},
        BadInput{{"batch", "--threads", "0"}, "--threads: thread count 0 is outside 1..64"},
        BadInput{{"batch", "--threads", "two"},
                 "--threads: thread count 'two' is not a whole number"}),
    // Some messages come from more than one command line: the message, then the case's place.
    [](const ::testing::TestParamInfo<BadInput>& c) {
      return testing_names::CaseName(c.param.expectedMessage.substr(2)) + "_" + std::to_string(c.index);
    });

TEST(ChartOptions, ReadsTheBirthDataAsTyped) {
  struct Good {
    Changes changes;
    nlohmann::json input;  // the "Input" object of the JSON output
  };
  const Good cases[] = {
      {{{"--lat", "-33.9"}, {"--lon", "+151.2"}, {"--zone", "10"}, {"--correction", "1"}},
       {{"Day", 1}, {"Month", 1}, {"Year", 2000}, {"Hour", 12}, {"Minute", 0},
        {"Latitude", -33.9}, {"Longitude", 151.2}, {"Zone", 11.0}, {"Ayanamsa", 0},
        {"Full", true}}},
      {{{"--date", "-44-03-15"}, {"--time", "0:5"}, {"--ayanamsa", "Lahiri"}, {"--no-full", ""}},
       {{"Day", 15}, {"Month", 3}, {"Year", -44}, {"Hour", 0}, {"Minute", 5},
        {"Latitude", 0.0}, {"Longitude", 0.0}, {"Zone", 0.0}, {"Ayanamsa", 2},
        {"Full", false}}},
      {{{"--date", "2001-02-31"}, {"--time", "24:59"}, {"--ayanamsa", "3"}},
       {{"Day", 31}, {"Month", 2}, {"Year", 2001}, {"Hour", 24}, {"Minute", 59},
        {"Latitude", 0.0}, {"Longitude", 0.0}, {"Zone", 0.0}, {"Ayanamsa", 3},
        {"Full", true}}},
      {{{"--zone", "5.5"}, {"--correction", "-0.5"}, {"--ayanamsa", "none"}},
       {{"Day", 1}, {"Month", 1}, {"Year", 2000}, {"Hour", 12}, {"Minute", 0},
        {"Latitude", 0.0}, {"Longitude", 0.0}, {"Zone", 5.0}, {"Ayanamsa", 4},
        {"Full", true}}},
  };
  for (const Good& c : cases) {
    auto args = ChartCommand(c.changes, {"--json"});
    // "--no-full" takes no value: drop the empty word that follows it.
    std::erase(args, "");
    const auto run = RunCliWith(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out).at("Input"), c.input) << args[2];
  }
}

TEST(ChartOptions, HelpGoesToStandardOutputWithStatusZero) {
  const auto run = RunCliWith({"chart", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("--ayanamsa"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace orvano::cli
