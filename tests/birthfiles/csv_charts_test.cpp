// CSV files of charts: columns in any order and case, quoting, the
// semicolon-and-decimal-comma variant, and bad headers and rows.
#include "birthfiles/csv_charts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orvano::birthfiles {
namespace {

std::vector<CsvChartRow> AllRows(const std::string& text, std::string& error) {
  std::istringstream in(text);
  CsvChartReader reader(in);
  std::vector<CsvChartRow> rows;
  if (!reader.ReadHeader()) {
    error = reader.error();
    return rows;
  }
  while (auto row = reader.Next()) rows.push_back(std::move(*row));
  error = reader.error();
  return rows;
}

TEST(CsvCharts, ReadColumnsInAnyOrderAndLetterCase) {
  std::string error;
  const auto rows = AllRows(
      "\xEF\xBB\xBFzone, LATITUDE ,Longitude,Year,Month,Day,Hour,Minute,Name,Sex\r\n"
      "5.5,28.6,77.2,1947,8,15,0,0,\"Nehru, J.\",m\r\n"
      "\r\n"
      "-5,40.7,-74,1918,10,16,9,5,\"Say \"\"hi\"\"\nover two lines\",f\r\n",
      error);
  ASSERT_EQ(rows.size(), 2u) << error;
  ASSERT_TRUE(rows[0].boxes);
  EXPECT_EQ(rows[0].line, 2u);
  EXPECT_EQ(rows[0].boxes->zone, "5.5");
  EXPECT_EQ(rows[0].boxes->latitude, "28.6");
  EXPECT_EQ(rows[0].boxes->name, "Nehru, J.");
  EXPECT_EQ(rows[0].boxes->correction, "0");
  EXPECT_EQ(rows[0].otherFields, std::vector<std::string>{"m"});
  ASSERT_TRUE(rows[1].boxes);
  EXPECT_EQ(rows[1].line, 4u);
  EXPECT_EQ(rows[1].boxes->name, "Say \"hi\"\nover two lines");
}

TEST(CsvCharts, ReadSemicolonsWithDecimalCommas) {
  std::string error;
  const auto rows = AllRows("Name;Year;Month;Day;Hour;Minute;Latitude;Longitude;Zone;Correction\n"
                            "Ana, B;2000;1;2;3;4;-33,9;18,4;2;1\n",
                            error);
  ASSERT_EQ(rows.size(), 1u) << error;
  ASSERT_TRUE(rows[0].boxes);
  EXPECT_EQ(rows[0].boxes->name, "Ana, B");
  EXPECT_EQ(rows[0].boxes->latitude, "-33.9");
  EXPECT_EQ(rows[0].boxes->longitude, "18.4");
  EXPECT_EQ(rows[0].boxes->correction, "1");
}

TEST(CsvCharts, DecodeWindows1252Fields) {
  std::string error;
  const auto rows = AllRows("Name,Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone\nJos\xE9,2000,1,2,3,4,0,0,0\n", error);
  ASSERT_EQ(rows.size(), 1u) << error;
  EXPECT_EQ(rows[0].boxes->name, "Jos\xC3\xA9");
}

struct BadCsv {
  const char* name;
  std::string text;
  const char* error;  // of the file, or of its first row
};

class CsvBadFiles : public ::testing::TestWithParam<BadCsv> {};

TEST_P(CsvBadFiles, AreReportedWithTheirLine) {
  std::string error;
  const auto rows = AllRows(GetParam().text, error);
  if (!rows.empty() && !rows[0].boxes) error = rows[0].error;
  EXPECT_EQ(error, GetParam().error);
}

constexpr const char* kHeader = "Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone\n";

INSTANTIATE_TEST_SUITE_P(
    Faults, CsvBadFiles,
    ::testing::Values(
        BadCsv{"Empty", "", "the file is empty: a header row naming the columns comes first"},
        BadCsv{"MissingColumns", "Name,Year,Month,Day\n", "line 1: the header lacks the columns Latitude, Longitude, Hour, Minute, Zone"},
        BadCsv{"ColumnTwice", "Year,Month,Day,Hour,Minute,Latitude,Longitude,Zone,year\n", "line 1: the column Year is named twice"},
        BadCsv{"ShortRow", std::string(kHeader) + "2000,1,2\n", "line 2: 3 fields where the header has 8"},
        BadCsv{"UnclosedQuote", std::string(kHeader) + "2000,1,2,3,4,\"5,6,7\n", "line 2: a quoted field is not closed before the end"},
        BadCsv{"StrayQuote", std::string(kHeader) + "2000,1,2,3,4,5\"x,6,7\n", "line 2: a quote inside an unquoted field"},
        BadCsv{"TextAfterQuote", std::string(kHeader) + "2000,1,2,3,4,\"5\"x,6,7\n", "line 2: text after a quoted field"},
        BadCsv{"NulByte", std::string(kHeader) + std::string("2000,1,2,3,4,5\0,6,7\n", 21),
               "line 2: the Latitude field holds a NUL byte: this is not a text file"},
        BadCsv{"HugeRecord", std::string(kHeader) + std::string(CsvRecordReader::kMaxRecordBytes + 10, '1') + "\n",
               "line 2: a record longer than 1 MiB"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CsvCharts, GoOnAfterABadRow) {
  std::string error;
  const auto rows = AllRows(std::string(kHeader) + "2000,1\n2000,1,2,3,4,5,6,7\n", error);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(rows[0].boxes);
  EXPECT_TRUE(rows[1].boxes);
}

TEST(CsvField, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(CsvField("Pune"), "Pune");
  EXPECT_EQ(CsvField("Pune, India"), "\"Pune, India\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField(" padded"), "\" padded\"");
  EXPECT_EQ(CsvField("a;b", ';'), "\"a;b\"");
}

}  // namespace
}  // namespace orvano::birthfiles
