// The ".jhd" reader on hand-written files: each field with its sign
// convention, the format's variants, and truncated or hostile files.
#include "birthfiles/jhd_format.h"

#include <gtest/gtest.h>

#include <string>

namespace orvano::birthfiles {
namespace {

struct GoodFile {
  const char* name;
  std::string text;
  const char* hour;
  const char* minute;
  const char* zone;
  const char* longitude;
  const char* latitude;
  const char* address;
  std::size_t notes;
};

std::string Lines(std::initializer_list<const char*> lines, const char* end = "\r\n") {
  std::string text;
  for (const char* line : lines) text += std::string(line) + end;
  return text;
}

class JhdGoodFiles : public ::testing::TestWithParam<GoodFile> {};

TEST_P(JhdGoodFiles, FillTheBoxes) {
  const GoodFile& file = GetParam();
  std::string error;
  const auto chart = ParseJhd(file.text, error);
  ASSERT_TRUE(chart) << error;
  EXPECT_EQ(chart->boxes.month, "10");
  EXPECT_EQ(chart->boxes.day, "16");
  EXPECT_EQ(chart->boxes.year, "1918");
  EXPECT_EQ(chart->boxes.hour, file.hour);
  EXPECT_EQ(chart->boxes.minute, file.minute);
  EXPECT_EQ(chart->boxes.zone, file.zone);
  EXPECT_EQ(chart->boxes.longitude, file.longitude);
  EXPECT_EQ(chart->boxes.latitude, file.latitude);
  EXPECT_EQ(chart->boxes.correction, "0");
  EXPECT_EQ(chart->boxes.address, file.address);
  EXPECT_EQ(chart->notes.size(), file.notes);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, JhdGoodFiles,
    ::testing::Values(
        // India: 5:30 east written -5.30, 77°35' east written -77.35.
        GoodFile{"Bangalore", Lines({"10", "16", "1918", "14.2200", "-5.30", "-77.35", "13.00", "0", "Bangalore", "India"}),
                 "14", "22", "5.5", "77.583333", "13", "Bangalore, India", 0},
        // West of Greenwich: both signs positive in the file, negative in the boxes.
        GoodFile{"NewYork", Lines({"10", "16", "1918", "9.05", "5.00", "74.0023", "40.4251", "0", "New York"}),
                 "9", "5", "-5", "-74.006389", "40.714167", "New York", 0},
        // South latitude, a zone under an hour, trailing zeros dropped as a number prints.
        GoodFile{"SouthAndShortZone", Lines({"10", "16", "1918", "0.3", "-0.30", "-18.4", "-33.55"}),
                 "0", "30", "0.5", "18.666667", "-33.916667", "", 0},
        // Seconds of the time do not fit the minute boxes: a note says so.
        GoodFile{"Seconds", Lines({"10", "16", "1918", "14.2216", "-5.30", "-77.35", "13.00"}),
                 "14", "22", "5.5", "77.583333", "13", "", 1},
        // Line feeds alone, blanks around values, a decimal comma, numbers before the place.
        GoodFile{"UnixAndComma", Lines({" 10 ", "16", "1918", "14,22", "-5,30", "-77,35", "13,00", "920", "-5.3", "0", "Pune"}, "\n"),
                 "14", "22", "5.5", "77.583333", "13", "Pune", 0}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadFile {
  const char* name;
  std::string text;
  const char* error;
};

class JhdBadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(JhdBadFiles, AreRefusedNamingTheLine) {
  std::string error;
  EXPECT_FALSE(ParseJhd(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, JhdBadFiles,
    ::testing::Values(
        BadFile{"Empty", "", "the file ends after line 0: a birth file has month, day, year, time, zone, longitude and latitude on lines 1 to 7"},
        BadFile{"Truncated", Lines({"10", "16", "1918", "14.22"}),
                "the file ends after line 4: a birth file has month, day, year, time, zone, longitude and latitude on lines 1 to 7"},
        BadFile{"MonthOutOfRange", Lines({"13", "16", "1918", "14.22", "-5.30", "-77.35", "13.00"}),
                "line 1: month 13 is outside 1..12"},
        BadFile{"DayNotANumber", Lines({"10", "x6", "1918", "14.22", "-5.30", "-77.35", "13.00"}),
                "line 2: day 'x6' is not a whole number"},
        BadFile{"MinutesPastSixty", Lines({"10", "16", "1918", "14.75", "-5.30", "-77.35", "13.00"}),
                "line 4: '14.75' is not a time H.MMSS (75 minutes)"},
        BadFile{"TimePastMidnight", Lines({"10", "16", "1918", "24.01", "-5.30", "-77.35", "13.00"}),
                "line 4: time '24.01' is outside 0.00 to 24.00"},
        BadFile{"ZoneTooFar", Lines({"10", "16", "1918", "14.22", "-15.00", "-77.35", "13.00"}),
                "line 5: zone '-15.00' is outside ±14"},
        BadFile{"LongitudeTooFar", Lines({"10", "16", "1918", "14.22", "-5.30", "-181.00", "13.00"}),
                "line 6: longitude '-181.00' is outside ±180"},
        BadFile{"LatitudeSeconds", Lines({"10", "16", "1918", "14.22", "-5.30", "-77.35", "13.0075"}),
                "line 7: '13.0075' is not a latitude D.MMSS (75 seconds)"},
        BadFile{"Binary", std::string("10\n16\n19\0\x01\n", 11), "line 3: holds a NUL byte: this is not a text file"},
        BadFile{"HugeNumber", Lines({"10", "16", "1918", "14.22", "-5.30", "-77123456789.35", "13.00"}),
                "line 6: '-77123456789.35' is not a longitude D.MMSS (too many digits)"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace orvano::birthfiles
