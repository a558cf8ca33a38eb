// The text forms of longitudes and the lines of values that users paste.
#include "analysis/explain/longitude_text.h"

#include <gtest/gtest.h>

#include "analysis/explain/given_values.h"

namespace orvano::analysis::explain {
namespace {

struct Form {
  const char* name;
  const char* text;
  double degrees;
};

class LongitudeForms : public ::testing::TestWithParam<Form> {};

TEST_P(LongitudeForms, ReadAsTheSameLongitude) {
  std::string error;
  const auto value = ParseLongitudeText(GetParam().text, error);
  ASSERT_TRUE(value) << error;
  EXPECT_NEAR(*value, GetParam().degrees, 1e-9);
}

// 252°34'56" is 12°34'56" of Sagittarius.
constexpr double kSag = 240.0 + 12.0 + 34.0 / 60.0 + 56.0 / 3600.0;

INSTANTIATE_TEST_SUITE_P(
    Forms, LongitudeForms,
    ::testing::Values(Form{"Degrees", "252.5823", 252.5823}, Form{"TwoLetterSign", "Sg 12°34'56\"", kSag},
                      Form{"PrimesOfUnicode", "Sg 12°34′56″", kSag}, Form{"DegreesSignMinutes", "12 Sag 34", 252.0 + 34.0 / 60.0},
                      Form{"SignLast", "12°34'56\" Sagittarius", kSag}, Form{"SanskritColons", "Dhanu 12:34:56", kSag},
                      Form{"Packed", "12Sg34'56", kSag}, Form{"DecimalSeconds", "Ar 0 0 30.5", 30.5 / 3600.0},
                      Form{"LowerCase", "pisces 29 59 59", 359.0 + 59.0 / 60.0 + 59.0 / 3600.0}),
    [](const auto& test) { return std::string(test.param.name); });

struct BadForm {
  const char* name;
  const char* text;
  const char* error;
};

class BadLongitudes : public ::testing::TestWithParam<BadForm> {};

TEST_P(BadLongitudes, SayWhy) {
  std::string error;
  EXPECT_FALSE(ParseLongitudeText(GetParam().text, error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadLongitudes,
    ::testing::Values(
        BadForm{"PastTheCircle", "360", "'360' is not a longitude: give degrees 0 to 360 (252.5823) or a sign with degrees, minutes and seconds (Sg 12°34'56\")"},
        BadForm{"Negative", "-12.5", "'-12.5' is not a longitude: a longitude is not negative"},
        BadForm{"UnknownSign", "12 Xy 34", "'12 Xy 34' is not a longitude: 'Xy' is not a sign (Aries, Ar, Ari, Mesha ...)"},
        BadForm{"DegreesPastTheSign", "Sg 31 0", "'Sg 31 0' is not a longitude: degrees within a sign are under 30"},
        BadForm{"MinutesPastSixty", "Sg 12 60", "'Sg 12 60' is not a longitude: minutes and seconds are under 60"},
        BadForm{"SignAlone", "Sg", "'Sg' is not a longitude: give degrees, minutes and seconds within the sign"},
        BadForm{"Empty", "", "'' is not a longitude: give degrees 0 to 360 (252.5823) or a sign with degrees, minutes and seconds (Sg 12°34'56\")"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GivenValues, ReadEachBodyOnceAndNameBadLines) {
  const GivenValues values = ParseGivenValues(
      "# from another program\n"
      "Ascendant: 12 Sag 34\n"
      "North Node = 3 Ar 10\n"
      "Mo 100.5\r\n"
      "\n"
      "Chiron 10\n"
      "Sun 400\n"
      "Moon 1\n");
  ASSERT_EQ(values.longitudes.size(), 3u);
  EXPECT_EQ(values.longitudes[0].body, 0);
  EXPECT_EQ(values.longitudes[1].body, 8);
  EXPECT_NEAR(values.longitudes[1].longitude, 3.0 + 10.0 / 60.0, 1e-12);
  EXPECT_EQ(values.longitudes[2].body, 7);
  ASSERT_EQ(values.errors.size(), 3u);
  EXPECT_EQ(values.errors[0].rfind("line 6: 'Chiron' is not a body", 0), 0u);
  EXPECT_EQ(values.errors[1].rfind("line 7: '400' is not a longitude", 0), 0u);
  EXPECT_EQ(values.errors[2], "line 8: the body is given twice");
}

TEST(GivenValues, ReadDasaStartsAndNameBadOnes) {
  const GivenValues values = ParseGivenValues(
      "Dasa Venus 1985-03-12\n"
      "dasa: Ketu 2001-11-30 06:45\n"
      "Dasa Pluto 1985-03-12\n"
      "Dasa Venus 12/03/1985\n"
      "Sun 10\n");
  ASSERT_EQ(values.dasaStarts.size(), 2u);
  EXPECT_EQ(values.dasaStarts[0].lord, horoscope::kVenus);
  EXPECT_EQ(values.dasaStarts[0].start.year, 1985);
  EXPECT_EQ(values.dasaStarts[0].start.day, 12);
  EXPECT_EQ(values.dasaStarts[1].lord, horoscope::kKetu);
  EXPECT_EQ(values.dasaStarts[1].start.hour, 6);
  EXPECT_EQ(values.dasaStarts[1].start.minute, 45);
  EXPECT_EQ(values.longitudes.size(), 1u);
  ASSERT_EQ(values.errors.size(), 2u);
  EXPECT_EQ(values.errors[0], "line 3: 'Pluto' is not a lord of the Vimsottari dasa");
  EXPECT_EQ(values.errors[1].rfind("line 4: a dasa start is written", 0), 0u);
}

}  // namespace
}  // namespace orvano::analysis::explain
