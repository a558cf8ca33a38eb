#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <ctime>
#include <tuple>

#include "app/pages/strength/sunrise_lines.h"
#include "app/window/form_create.h"
#include "app/platform/main_title.h"
#include "app/widgets/result_texts.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

using namespace std::chrono;

TEST_F(FormTest, OpensOnTheDataPageWithGoWaitingForTheDisclaimer) {
  EXPECT_EQ(form->windowTitle(), MainTitle);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
  EXPECT_FALSE(form->Data.BtnGo->isEnabled());
  EXPECT_FALSE(form->Data.cbAgree->isChecked());
  EXPECT_EQ(form->Data.rgAyanamsa->ItemIndex(), 0);
  EXPECT_EQ(form->Panel.RadioGroupStyle->ItemIndex(), 1);
  EXPECT_EQ(form->Panel.RadioGroupAspects->ItemIndex(), 0);
  EXPECT_EQ(form->Panel.RadioGroupChart->ItemIndex(), 3);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FormTest, FillsTheBoxesWithTheFixedZoneWallClock) {
  EXPECT_EQ(form->Data.EditName->text(), "");
  EXPECT_EQ(form->Data.EditAddress->text(), "");
  EXPECT_EQ(form->Data.EditLat->text(), "40.68");
  EXPECT_EQ(form->Data.EditLng->text(), "-73.95");
  EXPECT_EQ(form->Data.EditYear->text(), "2012");
  EXPECT_EQ(form->Data.EditMonth->text(), "8");
  EXPECT_EQ(form->Data.EditDay->text(), "15");
  EXPECT_EQ(form->Data.EditHour->text(), "9");
  EXPECT_EQ(form->Data.EditMin->text(), "5");
  EXPECT_EQ(form->Data.EditTZ->text(), "-5.0");
  EXPECT_EQ(form->Data.EditCorr->text(), "0.0");
  EXPECT_EQ(form->Data.LabelNow->text(),
            "Now - Lat:40.68, Lng:-73.95, 2012-08-15 09:05TZ: -5.0, DST: 1");
}

TEST(NowLabelText, ShowsStandardTimeAsDstZero) {
  const FixedZoneTime january{{2013, 1, 2, 0, 7, 0, 0}, false};
  EXPECT_EQ(NowLabelText(january), "Now - Lat:40.68, Lng:-73.95, 2013-01-02 00:07TZ: -5.0, DST: 0");
}

TEST_F(FormTest, CalculatesTheStartUpChartAtThePreciseDefaultPlace) {
  const chart::TRashi& main = form->Charts.Main();
  ASSERT_TRUE(main.Horoscope());
  EXPECT_TRUE(main.Horoscope()->Calculated);
  EXPECT_EQ(main.HYear(), 2012);
  EXPECT_EQ(main.HMonth(), 8);
  EXPECT_EQ(main.HDay(), 15);
  EXPECT_EQ(main.HHour(), 9);
  EXPECT_EQ(main.HMin(), 5);
  EXPECT_DOUBLE_EQ(main.HLatitude(), 40.69847);
  EXPECT_DOUBLE_EQ(main.HLongitude(), -73.95144);
  EXPECT_DOUBLE_EQ(main.HZone(), -5.0);
  EXPECT_EQ(main.Ayanamsa(), horoscope::taStdAyan);
  EXPECT_GT(main.Horoscope()->BhimFinal, 0) << "the start-up chart includes the dasa";
  EXPECT_TRUE(main.ShowNumbers());
  EXPECT_TRUE(main.ShowPlanets());
}

TEST_F(FormTest, FrontAndDivisionalShareTheMainHoroscope) {
  const auto& shown = form->Charts.Main().Horoscope();
  EXPECT_EQ(form->Data.Front().Horoscope(), shown);
  EXPECT_EQ(form->Charts.Divisional().Horoscope(), shown);
  EXPECT_EQ(form->Charts.Divisional().Chart(), chart::tcD9);
  EXPECT_EQ(form->Charts.Divisional().VargaSlot(), 4);
  for (const chart::TRashi* c : {&form->Data.Front(), &form->Charts.Divisional()}) {
    EXPECT_TRUE(c->ShowNumbers());
    EXPECT_TRUE(c->ShowPlanets());
  }
}

TEST_F(FormTest, TransitChartShowsNowWithItsOwnLagna) {
  const chart::TRashi& transit = form->Charts.Transit();
  ASSERT_TRUE(transit.Horoscope());
  EXPECT_NE(transit.Horoscope(), form->Charts.Main().Horoscope());
  EXPECT_TRUE(transit.Horoscope()->Calculated);
  EXPECT_FALSE(transit.DoTransits());
  EXPECT_EQ(transit.TransitLagna(), form->Charts.Main().ZLagna());
  EXPECT_DOUBLE_EQ(transit.HZone(), -5.0);
}

// A machine whose own clock runs 5:30 ahead of universal time.
class KolkataMachineTest : public FormTest {
 protected:
  void SetUp() override {
    machineZone_ = qgetenv("TZ");
    machineHasZone_ = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    FormTest::SetUp();
  }
  void TearDown() override {
    if (machineHasZone_)
      qputenv("TZ", machineZone_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray machineZone_;
  bool machineHasZone_ = false;
};

// The transit chart states zone -5.0, so it shows the present instant on
// that zone's clock, not on the machine's.
TEST_F(KolkataMachineTest, TransitChartShowsThePresentInstantOfItsZone) {
  const chart::TRashi& transit = form->Charts.Transit();  // 13:05 UTC
  EXPECT_EQ(transit.HDay(), 15);
  EXPECT_EQ(transit.HHour(), 8);
  EXPECT_EQ(transit.HMin(), 5);
  EXPECT_DOUBLE_EQ(transit.HZone(), -5.0);
}

// Outside daylight time the start-up chart and the transit chart are
// calculated for the same moment.
TEST_F(KolkataMachineTest, InWinterTransitAndStartUpChartShowOneMoment) {
  clock.now = sys_days{2013y / January / 2} + hours{23} + minutes{40};
  form = std::make_unique<TFormOrvano>(FormServices{clock, messages, &files, &http, &links});
  const chart::TRashi& main = form->Charts.Main();
  const chart::TRashi& transit = form->Charts.Transit();
  EXPECT_EQ(std::make_tuple(transit.HYear(), transit.HMonth(), transit.HDay(), transit.HHour(),
                     transit.HMin()),
            std::make_tuple(main.HYear(), main.HMonth(), main.HDay(), main.HHour(), main.HMin()));
  EXPECT_EQ(transit.ZLagna(), main.ZLagna());
}

TEST_F(FormTest, FillsEveryViewFromTheStartUpHoroscope) {
  const horoscope::THorosVCL& h = *form->Charts.Main().Horoscope();
  EXPECT_EQ(form->Details.MemoMain->toPlainText(), (MemoLines(h) + SunriseLines(h)).join('\n'));
  EXPECT_EQ(form->Details.ListViewMain->topLevelItemCount(), 12);
  EXPECT_EQ(form->Charts.ListViewDasa->topLevelItemCount(), h.BhimFinal);
  EXPECT_EQ(form->Charts.ListViewAshtak->topLevelItemCount(), 8);
  EXPECT_EQ(form->Charts.LabelBalDasa->text(), DasaSummary(h));
}

// The hour box at the turns of daylight time and just after midnight.
struct StartUpHourCase {
  sys_days date;
  int utcHour, utcMinute;
  const char* hour;
  const char* minute;
  const char* dst;
};

class StartUpHourTest : public FormTest, public testing::WithParamInterface<StartUpHourCase> {
 protected:
  void SetUp() override {}
};

TEST_P(StartUpHourTest, ShowsTheFixedZoneHour) {
  const StartUpHourCase& c = GetParam();
  clock.now = c.date + hours{c.utcHour} + minutes{c.utcMinute};
  form = std::make_unique<TFormOrvano>(FormServices{clock, messages, &files, &http, &links});
  EXPECT_EQ(form->Data.EditHour->text(), c.hour);
  EXPECT_EQ(form->Data.EditMin->text(), c.minute);
  EXPECT_TRUE(form->Data.LabelNow->text().endsWith(QString("DST: ") + c.dst)) << form->Data.LabelNow->text().toStdString();
  EXPECT_EQ(form->Data.EditTZ->text(), "-5.0");
  EXPECT_EQ(form->Charts.Main().HHour(), QString(c.hour).toInt());
  EXPECT_DOUBLE_EQ(form->Charts.Main().HZone(), -5.0);
}

INSTANTIATE_TEST_SUITE_P(
    DaylightTurns, StartUpHourTest,
    testing::Values(StartUpHourCase{sys_days{2012y / July / 2}, 12, 0, "8", "0", "1"},
                    StartUpHourCase{sys_days{2012y / January / 2}, 12, 0, "7", "0", "0"},
                    StartUpHourCase{sys_days{2012y / November / 4}, 5, 59, "1", "59", "1"},
                    StartUpHourCase{sys_days{2012y / November / 4}, 6, 0, "1", "0", "0"},
                    StartUpHourCase{sys_days{2012y / January / 2}, 5, 30, "0", "30", "0"}),
    [](const testing::TestParamInfo<StartUpHourCase>& c) {
      const year_month_day day{c.param.date};
      return "Utc" + std::to_string(static_cast<int>(day.year())) + "_" +
             std::to_string(static_cast<unsigned>(day.month())) + "_" + std::to_string(static_cast<unsigned>(day.day())) +
             "_" + std::to_string(c.param.utcHour) + "h" + std::to_string(c.param.utcMinute);
    });

}  // namespace
}  // namespace orvano::app::testing_support
