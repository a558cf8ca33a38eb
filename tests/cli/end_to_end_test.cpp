// The built program itself, through a shell: exit status, standard output and
// standard error as another tool sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Program : public ::testing::Test {
 protected:
  Program()
      : dir_(fs::temp_directory_path() / ("orvano_cli_e2e_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~Program() override { fs::remove_all(dir_); }

  // Runs orvano-cli with the arguments (shell words) and returns its exit status.
  int Run(const std::string& args, const std::string& input = "") {
    std::ofstream(dir_ / "in") << input;
    const std::string command = std::string("'") + ORVANO_CLI_PROGRAM + "' " + args + " < '" +
                                (dir_ / "in").string() + "' > '" + (dir_ / "out").string() +
                                "' 2> '" + (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const char* name) const {
    std::ifstream file(dir_ / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(Program, ChartJsonIsOneLineOfJson) {
  ASSERT_EQ(Run("chart --date 2000-01-01 --time 12:00 --zone 0 --lat 0 --lon 0 --ayanamsa none "
                "--json"),
            0);
  const std::string out = Read("out");
  ASSERT_EQ(out.back(), '\n');
  EXPECT_EQ(out.find('\n'), out.size() - 1);
  EXPECT_EQ(nlohmann::json::parse(out).at("BalDasa"), "04Yrs 09Mos 09Days");
  EXPECT_EQ(Read("err"), "");
}

TEST_F(Program, ChartTextStartsWithTheMemo) {
  ASSERT_EQ(Run("chart --date 2000-01-01 --time 12:00 --zone 0 --lat 0 --lon 0 --ayanamsa none"),
            0);
  EXPECT_TRUE(Read("out").starts_with("Lagna: Mesha\n -Lord: Mars\n"));
}

TEST_F(Program, BadInputLeavesStandardOutputEmpty) {
  EXPECT_EQ(Run("chart --date 2000-01-01 --time 12:00 --zone 0 --lat north --lon 0 --json"), 2);
  EXPECT_EQ(Read("out"), "");
  EXPECT_EQ(Read("err"), "orvano-cli: --lat: 'north' is not a finite number\n");
}

TEST_F(Program, AFailedCalculationExitsWithOne) {
  EXPECT_EQ(Run("chart --date 2000-01-01 --time 12:00 --zone 1e300 --lat 0 --lon 0 --json"), 1);
  EXPECT_EQ(nlohmann::json::parse(Read("out")).at("Calculated"), false);
}

TEST_F(Program, BatchReadsStandardInput) {
  const std::string good =
      R"({"Day":15,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,)"
      R"("Zone":5.5,"Ayanamsa":"lahiri"})";
  EXPECT_EQ(Run("batch --threads 2", good + "\n[]\n" + good), 1);
  std::istringstream lines(Read("out"));
  std::string first, second, third, none;
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_FALSE(std::getline(lines, none));
  EXPECT_EQ(nlohmann::json::parse(first).at("BhimFinal"), 54);
  EXPECT_EQ(second, R"({"error":"not a JSON object"})");
  EXPECT_EQ(third, first);
}

// An image that cannot be written, on a device that takes no data or a file
// that refuses writes as late as its close, is reported and exits with 1, for
// PNG as for SVG.
struct FailedWrite {
  const char* name;
  const char* option;
  const char* path;
};

class ImageWrite : public Program, public ::testing::WithParamInterface<FailedWrite> {};

TEST_P(ImageWrite, AFailedWriteIsReported) {
  const FailedWrite& c = GetParam();
  EXPECT_EQ(Run(std::string("chart --date 2000-01-01 --time 12:00 --zone 0 --lat 10 --lon 10 ") + c.option + " " +
                c.path),
            1);
  EXPECT_EQ(Read("err").rfind(std::string("orvano-cli: ") + c.option + ": cannot write " + c.path, 0), 0u)
      << Read("err");
}

INSTANTIATE_TEST_SUITE_P(Devices, ImageWrite,
                         ::testing::Values(FailedWrite{"PngOnAFullDevice", "--png", "/dev/full"},
                                           FailedWrite{"SvgOnAFullDevice", "--svg", "/dev/full"},
                                           FailedWrite{"PngOnAProcFile", "--png", "/proc/version"},
                                           FailedWrite{"SvgOnAProcFile", "--svg", "/proc/version"}),
                         [](const ::testing::TestParamInfo<FailedWrite>& c) { return std::string(c.param.name); });

}  // namespace
