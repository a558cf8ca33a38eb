// The annual command and the batch key "Annual": the book's example year
// (Narasimha Rao, "Vedic Astrology: An Integrated Approach", example 118) as
// JSON with the documented keys, the chart's own keys beside them, a place of
// residence, the month and Tithi Pravesha choices, and bad input refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace orvano::cli {
namespace {

using nlohmann::json;
using testing::RunCliWith;

const std::vector<std::string> kBookBirth = {"annual", "--date", "1967-03-08", "--time", "17:40", "--zone", "5.5",
                                             "--lat", "26.3", "--lon", "73.0667", "--ayanamsa", "lahiri"};

std::vector<std::string> With(std::vector<std::string> extra) {
  std::vector<std::string> args = kBookBirth;
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

TEST(AnnualCommand, JsonHoldsTheYearsKeysAndTheChartsOwn) {
  const auto run = RunCliWith(With({"--age", "33", "--json"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json out = json::parse(run.out);
  // The book: 2000-03-08 04:41:21 IST; the precise Sun gives a few seconds earlier.
  EXPECT_EQ(out["YearStart"].get<std::string>().substr(0, 16), "2000-03-08T04:41");
  for (const char* key : {"SunLongitude", "Muntha", "YearLord", "OfficeBearers", "Sahams", "TajakaYogas",
                          "MuddaDasa", "PatyayiniDasa", "NarayanaDasa", "Calculated", "Input", "BodyLongitude", "DasaMahaLord"})
    EXPECT_TRUE(out.contains(key)) << key;
  EXPECT_EQ(out["OfficeBearers"].size(), 5u);
  EXPECT_EQ(out["Sahams"].size(), 38u);
  EXPECT_EQ(out["Sahams"][0]["Name"], "Punya");
  EXPECT_TRUE(out["Sahams"][0]["Sign"].is_string());
  const json& first = out["MuddaDasa"][0];
  for (const char* key : {"Lord", "Start", "End", "Days"}) EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(first["Start"], out["YearStart"]);
  // The chart is cast at the year's second on the birth's clock.
  EXPECT_EQ(out["Input"]["Year"], 2000);
  EXPECT_EQ(out["Input"]["Hour"], 4);
}

TEST(AnnualCommand, ResidenceMovesThePlaceNotTheMoment) {
  const auto home = json::parse(RunCliWith(With({"--age", "33", "--json"})).out);
  const auto run = RunCliWith(With({"--age", "33", "--json", "--at-lat", "51.5", "--at-lon", "-0.1", "--at-zone", "0"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const json away = json::parse(run.out);
  EXPECT_EQ(away["YearStart"], home["YearStart"]);
  EXPECT_EQ(away["Input"]["Latitude"], 51.5);
  EXPECT_EQ(away["Input"]["Hour"], 23);  // 04:41 IST is 23:11 the evening before in London
  EXPECT_NE(away["BodyLongitude"][0], home["BodyLongitude"][0]);
}

TEST(AnnualCommand, MonthAndTithiPravesha) {
  const auto month = json::parse(RunCliWith(With({"--age", "33", "--month", "2", "--json"})).out);
  EXPECT_EQ(month["Kind"], "month");
  EXPECT_EQ(month["Moment"].get<std::string>().substr(0, 7), "2000-04");
  const auto tithi = json::parse(RunCliWith(With({"--age", "33", "--tithi-pravesha", "--json"})).out);
  EXPECT_EQ(tithi["Kind"], "tithi-pravesha");
  const auto text = RunCliWith(With({"--age", "33"}));
  ASSERT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("Mudda dasa"), std::string::npos);
}

struct BadAnnual {
  const char* name;
  std::vector<std::string> extra;
  std::string message;
};

class AnnualBadInput : public ::testing::TestWithParam<BadAnnual> {};

TEST_P(AnnualBadInput, SaysWhyWithStatusTwo) {
  const auto run = RunCliWith(With(GetParam().extra));
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnualBadInput,
                         ::testing::Values(BadAnnual{"NoAge", {}, "--age"},
                                           BadAnnual{"NegativeAge", {"--age", "-1"}, "--age: age -1"},
                                           BadAnnual{"MonthThirteen", {"--age", "3", "--month", "13"}, "--month: month 13"},
                                           BadAnnual{"MonthAndTithiPravesha", {"--age", "3", "--month", "2", "--tithi-pravesha"},
                                                     "--tithi-pravesha"},
                                           BadAnnual{"ResidenceWithoutLongitude", {"--age", "3", "--at-lat", "10"}, "--at-lon"},
                                           BadAnnual{"ResidenceLatitudeNotANumber", {"--age", "3", "--at-lat", "x", "--at-lon", "1"},
                                                     "--at-lat"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(AnnualBatch, AnnualKeyGivesTheAnnualChart) {
  const std::string lines =
      "{\"Day\":8,\"Month\":3,\"Year\":1967,\"Hour\":17,\"Minute\":40,\"Latitude\":26.3,\"Longitude\":73.0667,"
      "\"Zone\":5.5,\"Ayanamsa\":\"lahiri\",\"Annual\":33}\n"
      "{\"Day\":8,\"Month\":3,\"Year\":1967,\"Hour\":17,\"Minute\":40,\"Latitude\":26.3,\"Longitude\":73.0667,"
      "\"Zone\":5.5,\"Annual\":-2}\n";
  const auto run = RunCliWith({"batch"}, lines);
  EXPECT_EQ(run.status, 1);
  std::istringstream out(run.out);
  std::string line;
  std::getline(out, line);
  const json year = json::parse(line);
  EXPECT_EQ(year["YearStart"].get<std::string>().substr(0, 16), "2000-03-08T04:41");
  std::getline(out, line);
  EXPECT_NE(json::parse(line)["error"].get<std::string>().find("Annual"), std::string::npos);
}

}  // namespace
}  // namespace orvano::cli
