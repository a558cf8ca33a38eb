// The batch runner: one result line per non-blank input line, in input order
// whatever the number of threads and the chunk size, bad lines included.
#include "cli/batch_runner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/batch_line.h"
#include "run_cli.h"

namespace orvano::cli {
namespace {

std::string GoodLine(int i) {
  return R"({"Day":)" + std::to_string(1 + i % 28) + R"(,"Month":)" + std::to_string(1 + i % 12) +
         R"(,"Year":)" + std::to_string(1900 + i % 200) + R"(,"Hour":)" + std::to_string(i % 24) +
         R"(,"Minute":)" + std::to_string(i % 60) + R"(,"Latitude":)" + std::to_string(i % 60) +
         R"(.25,"Longitude":-)" + std::to_string(i % 180) + R"(.5,"Zone":5.5,"Ayanamsa":)" +
         std::to_string(i % 5) + (i % 3 == 0 ? R"(,"Full":false})" : "}");
}

// Every seventh line bad, now and then a blank or CRLF line, one chart whose
// calculation fails.
struct MixedInput {
  std::string text;
  std::vector<std::string> resultLines;  // the input lines that give a result, in order
};

MixedInput MakeMixedInput(int count) {
  MixedInput input;
  for (int i = 0; i < count; ++i) {
    std::string line;
    if (i % 7 == 3) {
      line = R"({"Day":)" + std::to_string(40 + i) + "}";
    } else if (i == count / 2 + 1) {
      line = R"({"Day":1,"Month":1,"Year":2000,"Hour":0,"Minute":0,"Latitude":0,"Longitude":0,)"
             R"("Zone":1e300})";
    } else {
      line = GoodLine(i);
    }
    input.resultLines.push_back(line);
    input.text += line + (i % 11 == 5 ? "\r\n" : "\n");
    if (i % 13 == 0) input.text += (i % 2 == 0 ? "\n" : "  \t\r\n");
  }
  return input;
}

std::string ExpectedOutput(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) AppendBatchLineResult(line, out);
  return out;
}

struct RunShape {
  int threads;
  std::size_t linesPerChunk;
};

class BatchOrder : public ::testing::TestWithParam<RunShape> {};

TEST_P(BatchOrder, WritesResultsInInputOrder) {
  static const MixedInput input = MakeMixedInput(300);
  static const std::string expected = ExpectedOutput(input.resultLines);
  std::istringstream in(input.text);
  std::ostringstream out;
  BatchOptions options;
  options.threads = GetParam().threads;
  options.linesPerChunk = GetParam().linesPerChunk;
  const BatchSummary summary = RunBatch(in, out, options);
  EXPECT_EQ(out.str(), expected);
  EXPECT_EQ(summary.badLines, 43u);
  EXPECT_EQ(summary.notCalculated, 1u);
  EXPECT_EQ(summary.calculated, 300u - 43u - 1u);
  EXPECT_FALSE(summary.AllCalculated());
}

INSTANTIATE_TEST_SUITE_P(ThreadsAndChunks, BatchOrder,
                         ::testing::Values(RunShape{1, 256}, RunShape{2, 1}, RunShape{3, 7},
                                           RunShape{8, 5}, RunShape{4, 1000}),
                         [](const ::testing::TestParamInfo<RunShape>& c) {
                           return std::to_string(c.param.threads) + "Threads" + std::to_string(c.param.linesPerChunk) +
                                  "LinesAChunk";
                         });

TEST(BatchRunner, ResultLinesAreChartsOrErrors) {
  const MixedInput input = MakeMixedInput(30);
  std::istringstream in(input.text);
  std::ostringstream out;
  RunBatch(in, out, {});
  std::istringstream results(out.str());
  std::size_t count = 0;
  for (std::string line; std::getline(results, line); ++count) {
    const auto json = nlohmann::json::parse(line);
    if (count % 7 == 3) {
      EXPECT_EQ(json.at("error"), "Day: " + std::to_string(40 + count) + " is outside 1..31");
    } else {
      EXPECT_TRUE(json.contains("Calculated")) << line.substr(0, 80);
    }
  }
  EXPECT_EQ(count, 30u);
}

TEST(BatchRunner, ReportsATooLongLineAndGoesOn) {
  std::istringstream in(GoodLine(1) + "\n" + std::string(400, ' ') + "x\n" + GoodLine(2));
  std::ostringstream out;
  BatchOptions options;
  options.maxLineBytes = 400;
  const BatchSummary summary = RunBatch(in, out, options);
  EXPECT_EQ(summary.calculated, 2u);
  EXPECT_EQ(summary.badLines, 1u);
  EXPECT_EQ(out.str(), ExpectedOutput({GoodLine(1)}) + R"({"error":"line longer than 400 bytes"})" +
                           "\n" + ExpectedOutput({GoodLine(2)}));
}

TEST(BatchRunner, AnEmptyInputGivesNoOutput) {
  for (const std::string text : {"", "\n\n", "  \r\n"}) {
    std::istringstream in(text);
    std::ostringstream out;
    const BatchSummary summary = RunBatch(in, out, {});
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(summary.AllCalculated());
  }
}

TEST(BatchCommand, ExitsWithOneWhenAnyLineIsBad) {
  const std::string good = GoodLine(4) + "\n" + GoodLine(5) + "\n";
  struct Case {
    std::string input;
    int status;
  };
  const Case cases[] = {{good, 0}, {good + "{}\n", 1}, {"\n" + good + "\n", 0}};
  for (const Case& c : cases) {
    const auto run = testing::RunCliWith({"batch", "--threads", "2"}, c.input);
    EXPECT_EQ(run.status, c.status) << c.input;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace orvano::cli
