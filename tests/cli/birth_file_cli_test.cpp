// Charts from other programs' birth files and CSV on the command line: each
// gives the chart that the same birth typed as options gives, and bad files
// are named with their line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using testing::RunCliWith;

class BirthFileCli : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("orvano-birth-file-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Write(const char* name, const std::string& text) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder_;
};

// 1947-08-15 00:00 at New Delhi, 28°36' N 77°12' E, zone 5:30 east.
constexpr const char* kTypedDelhi[] = {"--date", "1947-08-15", "--time", "00:00", "--zone", "5.5",
                                       "--lat",  "28.6",       "--lon",  "77.2"};

std::vector<std::string> Args(std::initializer_list<std::string> head, bool typed = false) {
  std::vector<std::string> args(head);
  if (typed) args.insert(args.end(), std::begin(kTypedDelhi), std::end(kTypedDelhi));
  args.insert(args.end(), {"--ayanamsa", "lahiri", "--json"});
  return args;
}

TEST_F(BirthFileCli, AFileGivesTheChartOfTheTypedBirth) {
  const auto typed = RunCliWith(Args({"chart"}, true));
  ASSERT_EQ(typed.status, 0) << typed.err;
  const std::string jhd = Write("delhi.jhd", "8\r\n15\r\n1947\r\n0.0000\r\n-5.30\r\n-77.12\r\n28.36\r\n0\r\nNew Delhi\r\nIndia\r\n");
  const std::string csv = Write("charts.csv",
                                "Name,Address,Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone,Correction\n"
                                "Other,,2000,1,1,12,0,0,0,0,0\n"
                                "India,\"New Delhi, India\",1947,8,15,0,0,28.6,77.2,5,0.5\n");
  const std::string orv = Write("delhi.orv", "India\r\nNew Delhi\r\n28.6\r\n77.2\r\n1947\r\n8\r\n15\r\n0\r\n0\r\n5.5\r\n0\r\n");
  for (const auto& args : {Args({"chart", "--file", jhd}), Args({"chart", "--file", csv, "--row", "2"}),
                           Args({"chart", "--file", orv})}) {
    const auto run = RunCliWith(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, typed.out) << args[2];
  }
}

TEST_F(BirthFileCli, BadFilesAreNamedWithTheirLine) {
  const std::string csv = Write("bad.csv", "Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone\n2000,13,1,12,0,0,0,0\n");
  const std::string jhd = Write("bad.jhd", "8\n15\n1947\n0.61\n-5.30\n-77.12\n28.36\n");
  const std::string other = Write("chart.txt", "hello");
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"chart", "--file", csv}, "orvano-cli: --file: " + csv + ":2: Year, Month, Day: month 13 is outside 1..12\n"},
      {{"chart", "--file", csv, "--row", "2"}, "orvano-cli: --file: " + csv + ": the file has 1 chart rows, so there is no row 2\n"},
      {{"chart", "--file", jhd}, "orvano-cli: --file: " + jhd + ":4: '0.61' is not a time H.MMSS (61 minutes)\n"},
      {{"chart", "--file", other}, "orvano-cli: --file: " + other + ": not a birth file this program reads; give a .orv, .jhd or .csv file\n"},
      {{"chart", "--file", jhd, "--date", "2000-01-01"},
       "orvano-cli: --file: give the birth in a file or by --date, --time, --zone, --lat and --lon, not both\n"},
      {{"chart", "--time", "12:00", "--zone", "0", "--lat", "0", "--lon", "0"},
       "orvano-cli: --date is required (or give the birth in --file)\n"},
  };
  for (const Case& c : cases) {
    const auto run = RunCliWith(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(BirthFileCli, BatchReadsCsvRowsAsLines) {
  const auto typed = RunCliWith({"batch", "--threads", "1"},
                                R"({"Day":15,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5,"Ayanamsa":"lahiri"})"
                                "\n");
  const auto run = RunCliWith({"batch", "--csv", "--threads", "2"},
                              "Name,Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone,Correction,Ayanamsa,Notes\n"
                              "India,1947,8,15,0,0,28.6,77.2,5,0.5,lahiri,free text\n"
                              "Bad,1947,13,15,0,0,28.6,77.2,5,0.5,lahiri,\n"
                              "Short,1947\n");
  EXPECT_EQ(run.status, 1);
  std::istringstream lines(run.out);
  std::string first, second, third;
  std::getline(lines, first);
  std::getline(lines, second);
  std::getline(lines, third);
  EXPECT_EQ(first + "\n", typed.out);
  EXPECT_EQ(second, R"({"error":"Month: 13 is outside 1..12"})");
  EXPECT_EQ(third, R"({"error":"line 4: 2 fields where the header has 12"})");
}

TEST_F(BirthFileCli, ExportReadsBackAsTheSameCharts) {
  Write("a.jhd", "8\n15\n1947\n0.0000\n-5.30\n-77.12\n28.36\n0\nNew Delhi\n");
  Write("b.orv", "Someone\r\nPune, India\r\n18.52\r\n73.85\r\n1990\r\n3\r\n21\r\n6\r\n45\r\n5.5\r\n0\r\n");
  Write("ignored.txt", "not a birth file");
  const auto exported = RunCliWith({"export", folder_.string(), "--ephemeris", "precise", "--node", "true"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  const std::string csv = Write("export.csv", exported.out);
  const auto fromCsv = RunCliWith({"batch", "--csv", "--threads", "1"}, exported.out);
  const auto typed = RunCliWith({"chart", "--date", "1990-03-21", "--time", "6:45", "--zone", "5.5", "--lat", "18.52",
                                 "--lon", "73.85", "--ephemeris", "precise", "--node", "true", "--json"});
  ASSERT_EQ(fromCsv.status, 0) << fromCsv.out;
  EXPECT_NE(fromCsv.out.find(typed.out), std::string::npos);
  const auto row = RunCliWith({"chart", "--file", csv, "--row", "2", "--ephemeris", "precise", "--node", "true", "--json"});
  EXPECT_EQ(row.out, typed.out);
}

}  // namespace
}  // namespace orvano::cli
