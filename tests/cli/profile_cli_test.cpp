// --profile NAME: a convention's settings as the options they stand for,
// each still open to its own option.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using testing::RunCliWith;

std::vector<std::string> Chart(std::initializer_list<std::string> extra) {
  std::vector<std::string> args{"chart", "--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                "--lat", "28.6", "--lon", "77.2", "--json"};
  args.insert(args.end(), extra);
  return args;
}

TEST(ProfileCli, GivesTheSettingsOfItsConvention) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> same;  // the same chart by the options themselves
  };
  const Case cases[] = {
      {Chart({"--profile", "kp-true-node"}), Chart({"--ephemeris", "precise", "--ayanamsa", "kp", "--node", "true"})},
      {Chart({"--profile=lahiri-mean-node"}), Chart({"--ephemeris", "precise", "--ayanamsa", "lahiri"})},
      // An option typed by itself wins over the profile's.
      {Chart({"--profile", "kp-true-node", "--node", "mean"}), Chart({"--ephemeris", "precise", "--ayanamsa", "kp"})},
      {Chart({"--node=mean", "--profile", "true-chitra"}),
       Chart({"--ephemeris", "precise", "--ayanamsa", "true-chitra", "--node", "mean"})},
  };
  for (const Case& c : cases) {
    const auto run = RunCliWith(c.args);
    const auto same = RunCliWith(c.same);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, same.out);
  }
}

TEST(ProfileCli, RefusesWhatItCannotApply) {
  const std::string names =
      "the profiles are lahiri-mean-node, lahiri-true-node, true-chitra, kp-mean-node, kp-true-node, raman, "
      "yukteshwar, fagan-bradley\n";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {Chart({"--profile", "jyotish"}), "orvano-cli: --profile: 'jyotish' is not a profile; " + names},
      {Chart({"--profile"}), "orvano-cli: --profile: the name of a profile is missing; " + names},
      {{"batch", "--profile", "raman"}, "orvano-cli: --profile: the batch command takes none of a profile's settings\n"},
  };
  for (const auto& [args, error] : cases) {
    const auto run = RunCliWith(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, error);
  }
}

TEST(ProfileCli, IsListedInTheHelpOfAChart) {
  const auto run = RunCliWith({"chart", "--help"});
  EXPECT_NE(run.out.find("kp-true-node: Krishnamurti (KP) ayanamsa, true node"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace orvano::cli
