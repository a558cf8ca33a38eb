// GO's checks: the character test of nine boxes, then the range tests in
// their order; each refusal shows its message and changes nothing but the
// caption. Conversions that fail reach the general error handler.
#include <QTabWidget>

#include "app/main_title.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

const char* const kNotNumeric =
    "Please check the latitude, longitude, date, timezone values. Apparently what you entered is "
    "not numeric.";
const char* const kYear = "Please check the year value. Range is 1850-2100. ";
const char* const kMonth = "Please check the month value. Range is 1-12. ";
const char* const kDay = "Please check the day value. Range is 1-[28..31]. ";
const char* const kHour = "Please check the hour value. Range is 1-24. ";
const char* const kMinute = "Please check the minute value. Range is 0-59. ";
const char* const kZone = "Please check the TZ value. Range is -12.0 to 12.0 ";
const char* const kCorrection = "Please check the correction value. Range is -2 to 2. ";

using Box = QLineEdit* TFormOrvano::*;

struct Edit {
  Box box;
  const char* text;
};

struct ValidationCase {
  const char* what;
  std::vector<Edit> edits;  // applied to the worked example's boxes
  const char* message;      // nullptr: GO calculates
};

class GoValidationTest : public FormTest, public testing::WithParamInterface<ValidationCase> {};

TEST_P(GoValidationTest, RefusesWithItsMessageOrCalculates) {
  const ValidationCase& c = GetParam();
  EnterLahiriExample();
  for (const Edit& e : c.edits) (form.get()->*e.box)->setText(QString::fromLatin1(e.text));
  const auto startUp = form->Main().Horoscope();
  const auto startUpDivisional = form->Divisional().Horoscope();
  const auto startUpTransit = form->Transit().Horoscope();

  PressGo();

  EXPECT_EQ(form->windowTitle(), MainTitle + " : Example");
  EXPECT_TRUE(ApplicationMessages().shown.empty());
  if (c.message == nullptr) {
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(form->Main().Horoscope(), startUp);
    EXPECT_EQ(form->PageControlMain->currentIndex(), kPageCharts);
    return;
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.message));
  EXPECT_EQ(form->Main().Horoscope(), startUp);
  EXPECT_EQ(form->Divisional().Horoscope(), startUpDivisional);
  EXPECT_EQ(form->Transit().Horoscope(), startUpTransit);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
}

constexpr Box kLat = &TFormOrvano::EditLat;
constexpr Box kLng = &TFormOrvano::EditLng;
constexpr Box kYearBox = &TFormOrvano::EditYear;
constexpr Box kMonthBox = &TFormOrvano::EditMonth;
constexpr Box kDayBox = &TFormOrvano::EditDay;
constexpr Box kHourBox = &TFormOrvano::EditHour;
constexpr Box kMinBox = &TFormOrvano::EditMin;
constexpr Box kTZ = &TFormOrvano::EditTZ;
constexpr Box kCorr = &TFormOrvano::EditCorr;

INSTANTIATE_TEST_SUITE_P(
    Table, GoValidationTest,
    testing::Values(
        ValidationCase{"example", {}, nullptr},
        // The character test comes first and covers all nine boxes.
        ValidationCase{"lat_letters_before_year_range", {{kLat, "abc"}, {kYearBox, "1849"}},
                       kNotNumeric},
        ValidationCase{"corr_comma_before_year_range", {{kCorr, "5,5"}, {kYearBox, "1849"}},
                       kNotNumeric},
        ValidationCase{"lng_leading_blank", {{kLng, " 77.2"}}, kNotNumeric},
        ValidationCase{"hour_empty", {{kHourBox, ""}}, kNotNumeric},
        ValidationCase{"minute_exponent", {{kMinBox, "1e1"}}, kNotNumeric},
        ValidationCase{"tz_letters", {{kTZ, "+5h"}}, kNotNumeric},
        // The range tests in their order; the bounds are accepted.
        ValidationCase{"year_1849", {{kYearBox, "1849"}}, kYear},
        ValidationCase{"year_1850", {{kYearBox, "1850"}}, nullptr},
        ValidationCase{"year_2100", {{kYearBox, "2100"}}, nullptr},
        ValidationCase{"year_2101", {{kYearBox, "2101"}}, kYear},
        ValidationCase{"year_before_month", {{kYearBox, "2101"}, {kMonthBox, "13"}}, kYear},
        ValidationCase{"month_0", {{kMonthBox, "0"}}, kMonth},
        ValidationCase{"month_13", {{kMonthBox, "13"}}, kMonth},
        ValidationCase{"month_before_day", {{kMonthBox, "13"}, {kDayBox, "0"}}, kMonth},
        ValidationCase{"day_0", {{kDayBox, "0"}}, kDay},
        ValidationCase{"day_31", {{kMonthBox, "1"}, {kDayBox, "31"}}, nullptr},
        ValidationCase{"day_32", {{kDayBox, "32"}}, kDay},
        ValidationCase{"hour_minus_1", {{kHourBox, "-1"}}, kHour},
        ValidationCase{"hour_0", {{kHourBox, "0"}}, nullptr},
        ValidationCase{"hour_24", {{kHourBox, "24"}}, nullptr},
        ValidationCase{"hour_25", {{kHourBox, "25"}}, kHour},
        ValidationCase{"minute_0", {{kMinBox, "0"}}, nullptr},
        ValidationCase{"minute_59", {{kMinBox, "59"}}, nullptr},
        ValidationCase{"minute_60", {{kMinBox, "60"}}, kMinute},
        ValidationCase{"minute_minus_1", {{kMinBox, "-1"}}, kMinute},
        ValidationCase{"tz_12", {{kTZ, "12"}}, nullptr},
        ValidationCase{"tz_minus_12", {{kTZ, "-12.0"}}, nullptr},
        ValidationCase{"tz_12_5", {{kTZ, "12.5"}}, kZone},
        ValidationCase{"tz_minus_12_5", {{kTZ, "-12.5"}}, kZone},
        ValidationCase{"tz_before_corr", {{kTZ, "13"}, {kCorr, "3"}}, kZone},
        ValidationCase{"corr_minus_2", {{kCorr, "-2"}}, nullptr},
        ValidationCase{"corr_2", {{kCorr, "2"}}, nullptr},
        ValidationCase{"corr_2_5", {{kCorr, "2.5"}}, kCorrection},
        // Latitude and longitude have no range test; far-off values still calculate.
        ValidationCase{"lat_pole", {{kLat, "90"}}, nullptr},
        ValidationCase{"lat_beyond_pole", {{kLat, "-1000"}}, nullptr},
        ValidationCase{"lng_huge", {{kLng, "123456789012345678901234567890"}}, nullptr}),
    [](const testing::TestParamInfo<ValidationCase>& p) { return std::string(p.param.what); });

TEST_F(FormTest, EmptyNameGivesUnknownInTheCaptionEvenWhenGoStops) {
  form->EditLat->setText(QStringLiteral("abc"));
  PressGo();
  EXPECT_EQ(form->windowTitle(), MainTitle + " : Unknown");
  form->EditName->setText(QStringLiteral("Ann"));
  PressGo();
  EXPECT_EQ(form->windowTitle(), MainTitle + " : Ann");
}

// A box that passes the character test but does not convert: the handler
// ends there and the general error handler shows the conversion's text.
struct ConversionCase {
  const char* what;
  Box box;
  const char* text;
  const char* error;
};

class GoConversionTest : public FormTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(GoConversionTest, ReachesTheGeneralErrorHandler) {
  const ConversionCase& c = GetParam();
  EnterLahiriExample();
  (form.get()->*c.box)->setText(QString::fromLatin1(c.text));
  const auto startUp = form->Main().Horoscope();

  PressGo();

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.error));
  EXPECT_EQ(form->Main().Horoscope(), startUp);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
  EXPECT_TRUE(form->isEnabled()) << "the window goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, GoConversionTest,
    testing::Values(
        ConversionCase{"year_fraction", kYearBox, "1.5", "'1.5' is not a valid integer value"},
        ConversionCase{"month_sign_only", kMonthBox, "-", "'-' is not a valid integer value"},
        ConversionCase{"tz_two_points", kTZ, "4.0.1",
                       "'4.0.1' is not a valid floating point value"},
        ConversionCase{"corr_sign_only", kCorr, "-", "'-' is not a valid floating point value"},
        ConversionCase{"lat_two_points", kLat, "4.0.1",
                       "'4.0.1' is not a valid floating point value"},
        ConversionCase{"lng_sign_in_middle", kLng, "1-2",
                       "'1-2' is not a valid floating point value"}),
    [](const testing::TestParamInfo<ConversionCase>& p) { return std::string(p.param.what); });

TEST_F(FormTest, RangeIsTestedBeforeALaterBoxFailsToConvert) {
  EnterLahiriExample();
  form->EditYear->setText(QStringLiteral("1849"));
  form->EditMonth->setText(QStringLiteral("1.5"));
  PressGo();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(kYear));
}

TEST_F(FormTest, AgreeingEnablesGoForGood) {
  form->cbAgree->click();
  EXPECT_TRUE(form->BtnGo->isEnabled());
  form->cbAgree->click();
  EXPECT_FALSE(form->cbAgree->isChecked());
  EXPECT_TRUE(form->BtnGo->isEnabled());
}

TEST_F(FormTest, DisclaimerButtonShowsTheAboutPage) {
  form->BtnDisclaimer->click();
  EXPECT_EQ(form->PageControlMain->currentWidget(), form->TabSheetAbout);
}

}  // namespace
}  // namespace orvano::app::testing_support
