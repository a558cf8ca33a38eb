// GO's checks: the character test of nine boxes, then the range tests in
// their order, then that the date exists and the place lies on the globe;
// each refusal shows its message and changes nothing but the caption.
// Conversions that fail reach the general error handler, naming the box.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/platform/main_title.h"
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
const char* const kHour = "Please check the hour value. Range is 0-24. ";
const char* const kMinute = "Please check the minute value. Range is 0-59. ";
const char* const kZone = "Please check the TZ value. Range is -12.0 to 12.0 ";
const char* const kCorrection = "Please check the correction value. Range is -2 to 2. ";
const char* const kLatitude = "Please check the latitude value. Range is -90 to 90. ";
const char* const kLongitude = "Please check the longitude value. Range is -180 to 180. ";
const char* const kNo2001Feb30 = "Please check the date. 2001-02-30 does not exist. ";

using Box = QLineEdit* DataPage::*;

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
  for (const Edit& e : c.edits) (form->Data.*e.box)->setText(QString::fromLatin1(e.text));
  const auto startUp = form->Charts.Main().Horoscope();
  const auto startUpDivisional = form->Charts.Divisional().Horoscope();
  const auto startUpTransit = form->Charts.Transit().Horoscope();
  const QString memo = form->Details.MemoMain->toPlainText();
  const QString treeLines = form->Celtic.MemoTree->toPlainText();

  PressGo();

  EXPECT_EQ(form->windowTitle(), MainTitle + " : Example");
  EXPECT_TRUE(ApplicationMessages().shown.empty());
  if (c.message == nullptr) {
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(form->Charts.Main().Horoscope(), startUp);
    EXPECT_EQ(form->PageControlMain->currentIndex(), kPageCharts);
    return;
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.message));
  EXPECT_EQ(form->Charts.Main().Horoscope(), startUp);
  EXPECT_EQ(form->Charts.Divisional().Horoscope(), startUpDivisional);
  EXPECT_EQ(form->Charts.Transit().Horoscope(), startUpTransit);
  EXPECT_EQ(form->Details.MemoMain->toPlainText(), memo);
  EXPECT_EQ(form->Celtic.MemoTree->toPlainText(), treeLines);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
}

constexpr Box kLat = &DataPage::EditLat;
constexpr Box kLng = &DataPage::EditLng;
constexpr Box kYearBox = &DataPage::EditYear;
constexpr Box kMonthBox = &DataPage::EditMonth;
constexpr Box kDayBox = &DataPage::EditDay;
constexpr Box kHourBox = &DataPage::EditHour;
constexpr Box kMinBox = &DataPage::EditMin;
constexpr Box kTZ = &DataPage::EditTZ;
constexpr Box kCorr = &DataPage::EditCorr;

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
        // A date must exist; it is checked after the ranges, before anything is calculated.
        ValidationCase{"feb_30", {{kYearBox, "2001"}, {kMonthBox, "2"}, {kDayBox, "30"}},
                       kNo2001Feb30},
        ValidationCase{"apr_31", {{kMonthBox, "4"}, {kDayBox, "31"}},
                       "Please check the date. 1947-04-31 does not exist. "},
        ValidationCase{"feb_29_common_year", {{kYearBox, "1900"}, {kMonthBox, "2"}, {kDayBox, "29"}},
                       "Please check the date. 1900-02-29 does not exist. "},
        ValidationCase{"feb_29_leap_year", {{kYearBox, "2000"}, {kMonthBox, "2"}, {kDayBox, "29"}},
                       nullptr},
        ValidationCase{"hour_before_date", {{kMonthBox, "4"}, {kDayBox, "31"}, {kHourBox, "25"}},
                       kHour},
        // Latitude and longitude must lie on the globe; tested after all the others.
        ValidationCase{"lat_north_pole", {{kLat, "90"}}, nullptr},
        ValidationCase{"lat_south_pole", {{kLat, "-90.0"}}, nullptr},
        ValidationCase{"lat_406_8", {{kLat, "406.8"}}, kLatitude},
        ValidationCase{"lat_beyond_pole", {{kLat, "-1000"}}, kLatitude},
        ValidationCase{"lat_just_beyond_pole", {{kLat, "90.0001"}}, kLatitude},
        ValidationCase{"lng_180", {{kLng, "180"}}, nullptr},
        ValidationCase{"lng_minus_180", {{kLng, "-180"}}, nullptr},
        ValidationCase{"lng_minus_739_5", {{kLng, "-739.5"}}, kLongitude},
        ValidationCase{"lng_huge", {{kLng, "123456789012345678901234567890"}}, kLongitude},
        ValidationCase{"lat_before_lng", {{kLat, "406.8"}, {kLng, "-739.5"}}, kLatitude},
        ValidationCase{"corr_before_lat", {{kLat, "406.8"}, {kCorr, "2.5"}}, kCorrection},
        ValidationCase{"date_before_lat",
                       {{kLat, "406.8"}, {kYearBox, "2001"}, {kMonthBox, "2"}, {kDayBox, "30"}},
                       kNo2001Feb30}),
    [](const testing::TestParamInfo<ValidationCase>& p) { return std::string(p.param.what); });

TEST_F(FormTest, EmptyNameGivesUnknownInTheCaptionEvenWhenGoStops) {
  form->Data.EditLat->setText(QStringLiteral("abc"));
  PressGo();
  EXPECT_EQ(form->windowTitle(), MainTitle + " : Unknown");
  form->Data.EditName->setText(QStringLiteral("Ann"));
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
  (form->Data.*c.box)->setText(QString::fromLatin1(c.text));
  const auto startUp = form->Charts.Main().Horoscope();

  PressGo();

  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(c.error));
  EXPECT_EQ(form->Charts.Main().Horoscope(), startUp);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
  EXPECT_TRUE(form->isEnabled()) << "the window goes on";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, GoConversionTest,
    testing::Values(
        ConversionCase{"year_fraction", kYearBox, "1.5",
                       "Please check the year value. '1.5' is not a valid integer value."},
        ConversionCase{"month_sign_only", kMonthBox, "-",
                       "Please check the month value. '-' is not a valid integer value."},
        ConversionCase{"day_two_signs", kDayBox, "+-3",
                       "Please check the day value. '+-3' is not a valid integer value."},
        ConversionCase{"hour_fraction", kHourBox, "1.5",
                       "Please check the hour value. '1.5' is not a valid integer value."},
        ConversionCase{"minute_sign_last", kMinBox, "5-",
                       "Please check the minute value. '5-' is not a valid integer value."},
        ConversionCase{"tz_two_points", kTZ, "4.0.1",
                       "Please check the TZ value. '4.0.1' is not a valid floating point value."},
        ConversionCase{"corr_sign_only", kCorr, "-",
                       "Please check the correction value. '-' is not a valid floating point "
                       "value."},
        ConversionCase{"lat_two_points", kLat, "4.0.1",
                       "Please check the latitude value. '4.0.1' is not a valid floating point "
                       "value."},
        ConversionCase{"lng_sign_in_middle", kLng, "1-2",
                       "Please check the longitude value. '1-2' is not a valid floating point "
                       "value."}),
    [](const testing::TestParamInfo<ConversionCase>& p) { return std::string(p.param.what); });

TEST_F(FormTest, RangeIsTestedBeforeALaterBoxFailsToConvert) {
  EnterLahiriExample();
  form->Data.EditYear->setText(QStringLiteral("1849"));
  form->Data.EditMonth->setText(QStringLiteral("1.5"));
  PressGo();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, QString::fromLatin1(kYear));
}

TEST_F(FormTest, AgreeingEnablesGoForGood) {
  form->Data.cbAgree->click();
  EXPECT_TRUE(form->Data.BtnGo->isEnabled());
  form->Data.cbAgree->click();
  EXPECT_FALSE(form->Data.cbAgree->isChecked());
  EXPECT_TRUE(form->Data.BtnGo->isEnabled());
}

// A screen reader ticks the box through its accessible toggle action, which
// is no mouse click; GO follows the box's state however it changes.
TEST_F(FormTest, AgreeingThroughTheAccessibleToggleActionEnablesGo) {
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(form->Data.cbAgree)->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  ASSERT_TRUE(form->Data.cbAgree->isChecked());
  EXPECT_TRUE(form->Data.BtnGo->isEnabled());
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(form->Data.cbAgree->isChecked());
  EXPECT_TRUE(form->Data.BtnGo->isEnabled());
}

TEST_F(FormTest, DisclaimerButtonShowsTheAboutPage) {
  form->Data.BtnDisclaimer->click();
  EXPECT_EQ(form->PageControlMain->currentWidget(), form->TabSheetAbout);
}

}  // namespace
}  // namespace orvano::app::testing_support
