// orvano-cli match and the batch match lines: who is the bride, text and
// JSON, birth-data files in place of the options, and bad input named by its
// option or key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "case_name.h"
#include "birthfiles/file_bytes.h"
#include "birthfiles/orv_format.h"
#include "cli/orv_reader.h"
#include "run_cli.h"

namespace orvano::cli {
namespace {

using testing::RunCliWith;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

// A bride born 1990-05-14 08:30 at Chennai, a groom 1987-11-02 21:10 at Delhi.
const Args kBride = {"--a-date", "1990-05-14", "--a-time", "08:30", "--a-zone", "5.5", "--a-lat", "13.08",
                     "--a-lon", "80.27"};
const Args kGroom = {"--b-date", "1987-11-02", "--b-time", "21:10", "--b-zone", "5.5", "--b-lat", "28.6",
                     "--b-lon", "77.2"};

Args MatchArgs(Args extra = {}) {
  Args args = {"match"};
  args.insert(args.end(), kBride.begin(), kBride.end());
  args.insert(args.end(), kGroom.begin(), kGroom.end());
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

nlohmann::json MatchJson(const Args& args) {
  const auto run = RunCliWith(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

TEST(MatchCommand, JsonSaysWhoIsWhoAndAddsTheKutasUp) {
  const nlohmann::json match = MatchJson(MatchArgs({"--json"}));
  EXPECT_TRUE(match["Calculated"].get<bool>());
  EXPECT_EQ(match["Bride"], "A");
  EXPECT_EQ(match["A"]["Role"], "bride");
  EXPECT_EQ(match["B"]["Role"], "groom");
  EXPECT_EQ(match["A"]["Input"]["Year"], 1990);
  const auto& kutas = match["Ashtakoota"]["Kutas"];
  ASSERT_EQ(kutas.size(), 8U);
  double total = 0.0;
  for (const auto& kuta : kutas) total += kuta["Points"].get<double>();
  EXPECT_EQ(match["Ashtakoota"]["Total"].get<double>(), total);
  EXPECT_EQ(match["Ashtakoota"]["Maximum"], 36);
  EXPECT_EQ(match["Poruthams"]["Items"].size(), 10U);
  EXPECT_TRUE(match.contains("MarsBalance"));
}

TEST(MatchCommand, SwappingThePersonsSwapsTheirRoles) {
  Args swapped = {"match", "--json"};
  for (std::size_t i = 0; i < kBride.size(); i += 2) {
    swapped.push_back("--b-" + kBride[i].substr(4));
    swapped.push_back(kBride[i + 1]);
    swapped.push_back("--a-" + kGroom[i].substr(4));
    swapped.push_back(kGroom[i + 1]);
  }
  const nlohmann::json match = MatchJson(MatchArgs({"--json"}));
  const nlohmann::json reversed = MatchJson(swapped);
  EXPECT_EQ(match["A"]["Input"], reversed["B"]["Input"]);
  EXPECT_EQ(match["A"]["NakshatraNum"], reversed["B"]["NakshatraNum"]);
  // Varna is read from the bride's side: a Kshatriya bride with a Brahmin
  // groom earns it, the reverse does not.
  EXPECT_EQ(match["Ashtakoota"]["Kutas"][0]["Points"], 1);
  EXPECT_EQ(reversed["Ashtakoota"]["Kutas"][0]["Points"], 0);
}

TEST(MatchCommand, TextShowsBothPersonsTheTotalAndTheVerdict) {
  const auto run = RunCliWith(MatchArgs());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Horoscope match: A is the bride, B the groom\n", 0), 0U);
  EXPECT_NE(run.out.find("Total  "), std::string::npos);
  EXPECT_NE(run.out.find("Adjusted total: "), std::string::npos);
  EXPECT_NE(run.out.find(" of 10 agree: "), std::string::npos);
  EXPECT_NE(run.out.find("House from Venus"), std::string::npos);
}

struct BadMatch {
  Args extra;
  std::string message;
};

class MatchBadInput : public ::testing::TestWithParam<BadMatch> {};

TEST_P(MatchBadInput, NamesTheOptionAndExitsWithTwo) {
  Args args = {"match"};
  args.insert(args.end(), GetParam().extra.begin(), GetParam().extra.end());
  const auto run = RunCliWith(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "orvano-cli: " + GetParam().message + "\n");
}

Args With(const Args& base, const Args& extra) {
  Args args = base;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    Options, MatchBadInput,
    ::testing::Values(
        BadMatch{kBride, "--b-date: missing; give the groom's date, time, zone, lat and lon, or --b-file"},
        BadMatch{With(kGroom, {"--a-date", "1990-05-14"}),
                 "--a-time: missing; give the bride's date, time, zone, lat and lon, or --a-file"},
        BadMatch{With(kBride, {"--b-date", "1987-13-02", "--b-time", "21:10", "--b-zone", "5.5", "--b-lat", "28.6",
                               "--b-lon", "77.2"}),
                 "--b-date: month 13 is outside 1..12"},
        BadMatch{With(kBride, With(kGroom, {"--a-ayanamsa", "julian"})),
                 "--a-ayanamsa: 'julian' is not one of standard, raman, lahiri, kp, none or a code 0..4"},
        BadMatch{With(kGroom, {"--a-file", "/nonexistent/bride.orv"}),
                 "--a-file: cannot open '/nonexistent/bride.orv': No such file or directory"}),
    [](const ::testing::TestParamInfo<BadMatch>& c) {
      // The option the message names and the start of its reason: "b_date_missing".
      const std::string& message = c.param.message;
      const std::size_t colon = message.find(':');
      const std::size_t wordEnd = message.find_first_of(" ;", colon + 2);
      return testing_names::CaseName(message.substr(2, colon - 2) + "_" + message.substr(colon + 2, wordEnd - colon - 2));
    });

class MatchFiles : public ::testing::Test {
 protected:
  MatchFiles() : dir_(fs::temp_directory_path() / ("orvano_match_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~MatchFiles() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path dir_;
};

TEST_F(MatchFiles, BirthDataFilesGiveTheSameMatchAsTheOptions) {
  const std::string bride = Write("bride.orv", "Asha\r\nChennai\r\n13.08\r\n80.27\r\n1990\r\n5\r\n14\r\n8\r\n30\r\n5.5\r\n0.0\r\n");
  const std::string groom = Write("groom.orv", "Ravi K\xE9\r\nDelhi\r\n28.6\r\n77.2\r\n1987\r\n11\r\n02\r\n21\r\n10\r\n5.5\r\n0\r\n");
  const nlohmann::json fromFiles = MatchJson({"match", "--a-file", bride, "--b-file", groom, "--json"});
  const nlohmann::json fromOptions = MatchJson(MatchArgs({"--json"}));
  EXPECT_EQ(fromFiles["A"]["Name"], "Asha");
  EXPECT_EQ(fromFiles["B"]["Name"], "Ravi K\u00E9");  // Windows-1252 0xE9
  EXPECT_EQ(fromFiles["Ashtakoota"], fromOptions["Ashtakoota"]);
  EXPECT_EQ(fromFiles["Poruthams"], fromOptions["Poruthams"]);
  EXPECT_EQ(fromFiles["A"]["Input"], fromOptions["A"]["Input"]);
}

TEST_F(MatchFiles, ABadLineIsNamedWithTheFile) {
  const std::string bride = Write("bride.orv", "Asha\r\n\r\nnorth\r\n80.27\r\n1990\r\n5\r\n14\r\n8\r\n30\r\n5.5\r\n0\r\n");
  Args args = {"match", "--a-file", bride};
  args.insert(args.end(), kGroom.begin(), kGroom.end());
  const auto run = RunCliWith(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "orvano-cli: --a-file " + bride + ": latitude line: 'north' is not a finite number\n");
}

// As the window opens a birth-data file: a folder, a device or a pipe is no
// plain file and is named so at once (a pipe would wait for a writer for
// ever, a device be read without end).
TEST_F(MatchFiles, APathThatIsNoPlainFileIsNamed) {
  const std::string fifo = (dir_ / "pipe.orv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, dir_.string(), std::string("/dev/zero")}) {
    const auto run = RunCliWith(With({"match", "--a-file", path}, kGroom));
    EXPECT_EQ(run.status, 2) << path;
    EXPECT_EQ(run.err, "orvano-cli: --a-file: '" + path + "' is not a plain file\n");
  }
}

// A file far past the eleven lines is read only to the window's limit of
// 1 MiB; its boxes are those of its first lines.
TEST_F(MatchFiles, ALongFileIsReadOnlyToItsLimit) {
  std::string bytes = "Asha\r\nChennai\r\n13.08\r\n80.27\r\n1990\r\n5\r\n14\r\n8\r\n30\r\n5.5\r\n0\r\n";
  bytes += std::string(3 * birthfiles::kChartFileLimit, 'x');
  const std::string bride = Write("long.orv", bytes);
  const nlohmann::json match = MatchJson(With({"match", "--a-file", bride, "--json"}, kGroom));
  EXPECT_EQ(match["A"]["Name"], "Asha");
  EXPECT_EQ(match["A"]["Input"]["Year"], 1990);
}

// Behind a UTF-8 byte-order mark, bytes that are no UTF-8 become U+FFFD, so
// the JSON output is valid UTF-8.
TEST_F(MatchFiles, InvalidBytesBehindAByteOrderMarkGiveValidJson) {
  const std::string bride =
      Write("mark.orv", "\xEF\xBB\xBF" "Asha\xFF\xC3\r\nChennai\r\n13.08\r\n80.27\r\n1990\r\n5\r\n14\r\n8\r\n30\r\n5.5\r\n0\r\n");
  const auto run = RunCliWith(With({"match", "--a-file", bride, "--json"}, kGroom));
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json match = nlohmann::json::parse(run.out);  // throws on invalid UTF-8
  EXPECT_EQ(match["A"]["Name"], "Asha\uFFFD\uFFFD");
}

TEST(OrvReader, ReadsElevenLinesWhateverTheLineEndsAndLength) {
  const OrvBoxes crlf = birthfiles::ParseOrvText("N\r\nA\r\n1\r\n2\r\n2000\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nextra\r\n");
  EXPECT_EQ(crlf.name, "N");
  EXPECT_EQ(crlf.latitude, "1");
  EXPECT_EQ(crlf.correction, "6");
  const OrvBoxes lf = birthfiles::ParseOrvText("N\nA\n1\n");
  EXPECT_EQ(lf.latitude, "1");
  EXPECT_EQ(lf.longitude, "");  // a short file empties the rest
  EXPECT_EQ(lf.correction, "");
  const OrvBoxes utf8 = birthfiles::ParseOrvText("\xEF\xBB\xBFZo\xC3\xAB\r\n");
  EXPECT_EQ(utf8.name, "Zo\xC3\xAB");
  EXPECT_EQ(birthfiles::ParseOrvText("Zo\xEB\r\n").name, "Zo\xC3\xAB");
}

TEST(BatchMatch, AMatchLineGivesTheMatchObjectAndOtherLinesStayCharts) {
  const std::string bride = R"({"Day":14,"Month":5,"Year":1990,"Hour":8,"Minute":30,"Latitude":13.08,"Longitude":80.27,"Zone":5.5})";
  const std::string groom = R"({"Day":2,"Month":11,"Year":1987,"Hour":21,"Minute":10,"Latitude":28.6,"Longitude":77.2,"Zone":5.5})";
  const std::string input = R"({"A": )" + bride + R"(, "B": )" + groom + "}\n" + bride + "\n" +
                            R"({"A": )" + bride + R"(, "B": 5})" + "\n" + R"({"A": {}, "C": 1})" + "\n";
  const auto run = RunCliWith({"batch", "--threads", "1"}, input);
  EXPECT_EQ(run.status, 1);  // two bad lines
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line + "\n", RunCliWith(MatchArgs({"--json"})).out);
  std::getline(lines, line);
  EXPECT_TRUE(nlohmann::json::parse(line).contains("PlanetDetails"));
  std::getline(lines, line);
  EXPECT_EQ(line, R"({"error":"B: not a JSON object"})");
  std::getline(lines, line);
  EXPECT_EQ(line, R"x({"error":"C: unknown key; a match line holds A (the bride) and B (the groom)"})x");
}

}  // namespace
}  // namespace orvano::cli
