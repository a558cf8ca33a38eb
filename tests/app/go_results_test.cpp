// GO with the worked example (1947-08-15 00:00, zone 5.5, 28.6 N, 77.2 E,
// Lahiri): which charts calculate what, and what the views show.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/pages/details/sunrise_lines.h"
#include "app/widgets/result_texts.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

QStringList RowTexts(const QTreeWidgetItem* item) {
  QStringList cells;
  for (int i = 0; i < item->columnCount(); ++i) cells << item->text(i);
  return cells;
}

class LahiriGoTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    startUp_ = form->Charts.Main().Horoscope();
    EnterLahiriExample();
    PressGo();
    ASSERT_TRUE(messages.shown.empty());
  }
  std::shared_ptr<horoscope::THorosVCL> startUp_;
};

TEST_F(LahiriGoTest, CalculatesMainAndDivisionalFromTheBoxes) {
  for (const chart::TRashi* c : {&form->Charts.Main(), &form->Charts.Divisional()}) {
    ASSERT_TRUE(c->Horoscope()->Calculated);
    EXPECT_EQ(c->HYear(), 1947);
    EXPECT_EQ(c->HMonth(), 8);
    EXPECT_EQ(c->HDay(), 15);
    EXPECT_EQ(c->HHour(), 0);
    EXPECT_EQ(c->HMin(), 0);
    EXPECT_DOUBLE_EQ(c->HLatitude(), 28.6);
    EXPECT_DOUBLE_EQ(c->HLongitude(), 77.2);
    EXPECT_DOUBLE_EQ(c->HZone(), 5.5);
  }
  EXPECT_NE(form->Charts.Main().Horoscope(), form->Charts.Divisional().Horoscope());
  EXPECT_EQ(form->Charts.Main().Ayanamsa(), horoscope::taLahiri);
  EXPECT_EQ(form->Charts.Divisional().Ayanamsa(), horoscope::taStdAyan);
  EXPECT_EQ(form->Charts.Divisional().Chart(), chart::tcD9);
}

TEST_F(LahiriGoTest, LeavesTheFrontChartOnTheStartUpMoment) {
  EXPECT_EQ(form->Data.Front().Horoscope(), startUp_);
  EXPECT_NE(form->Charts.Main().Horoscope(), startUp_);
  EXPECT_TRUE(form->Data.LabelNow->text().startsWith("Now - Lat:40.68, Lng:-73.95, 2012-08-15 09:05"));
}

TEST_F(LahiriGoTest, DrawsTheTransitChartWithTheNatalLagna) {
  const chart::TRashi& transit = form->Charts.Transit();
  EXPECT_TRUE(transit.DoTransits());
  EXPECT_EQ(transit.TransitLagna(), form->Charts.Main().ZLagna());
  EXPECT_EQ(form->Charts.Main().ZLagna(), 2) << "Taurus rises";
  EXPECT_DOUBLE_EQ(transit.HZone(), -5.0);
}

TEST_F(LahiriGoTest, ShowsTheChartsPageAndKeepsTheBoxes) {
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageCharts);
  EXPECT_EQ(form->Data.EditTZ->text(), "5.5");
  EXPECT_EQ(form->Data.EditYear->text(), "1947");
}

TEST_F(LahiriGoTest, MemoShowsTheWorkedExample) {
  const QStringList lines = form->Details.MemoMain->toPlainText().split('\n');
  // The 23 memo lines, then the two lines on sunrise and the Vedic day.
  ASSERT_EQ(lines.size(), 25);
  EXPECT_TRUE(lines[23].startsWith("Sunrise 1947-08-14T05:49")) << lines[23].toStdString();
  EXPECT_TRUE(lines[24].startsWith("Vedic day Thursday")) << lines[24].toStdString();
  EXPECT_EQ(lines[2], "Rashi: Karkata");
  EXPECT_EQ(lines[5], "Lunar Day: 28");
  EXPECT_EQ(lines[6], " -Tithi: Trayodasi");
  EXPECT_EQ(lines[8], "Nakshatra: Pushya");
  EXPECT_EQ(lines[9], " -Num:  8");
  EXPECT_EQ(lines[10], " -Pada:  1");
  EXPECT_EQ(lines[12], "Yoga: Siddhi");
  EXPECT_EQ(lines[19], QString::fromUtf8("Ayanamsa: 23\u00B006'35\""));
  EXPECT_EQ(lines[22], "Balance Dasa: 18Yrs 00Mos 18Days");
  EXPECT_EQ(lines, MemoLines(*form->Charts.Main().Horoscope()) + SunriseLines(*form->Charts.Main().Horoscope()));
}

TEST_F(LahiriGoTest, ListsShowTheMainHoroscope) {
  const horoscope::THorosVCL& h = *form->Charts.Main().Horoscope();
  const QList<ListRow> details = DetailsRows(h);
  ASSERT_EQ(form->Details.ListViewMain->topLevelItemCount(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(RowTexts(form->Details.ListViewMain->topLevelItem(i)), details[i]) << "row " << i;
  }
  EXPECT_EQ(form->Details.ListViewMain->topLevelItem(0)->text(0).trimmed(), "Sun");

  ASSERT_EQ(form->Charts.ListViewDasa->topLevelItemCount(), 54);
  EXPECT_EQ(RowTexts(form->Charts.ListViewDasa->topLevelItem(0)), DasaRows(h)[0]);
  EXPECT_EQ(form->Charts.ListViewDasa->topLevelItem(0)->text(2), "09/07/1949");
  EXPECT_EQ(form->Charts.ListViewDasa->topLevelItem(1)->text(2), "05/16/1952");
  EXPECT_EQ(form->Charts.LabelBalDasa->text(),
            "Vimsottari - Start " + QString::fromStdString(h.DasaBorn.str()) +
                ", Balance: 18Yrs 00Mos 18Days");

  ASSERT_EQ(form->Charts.ListViewAshtak->topLevelItemCount(), 8);
  const QList<ListRow> ashtak = AshtakRows(h);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(RowTexts(form->Charts.ListViewAshtak->topLevelItem(i)), ashtak[i]) << "row " << i;
  }
}

TEST_F(LahiriGoTest, ASecondGoReplacesEveryView) {
  form->Data.EditYear->setText(QStringLiteral("1990"));
  form->Data.rgAyanamsa->SetItemIndex(0);
  const auto first = form->Charts.Main().Horoscope();
  PressGo();
  const horoscope::THorosVCL& h = *form->Charts.Main().Horoscope();
  EXPECT_NE(&h, first.get());
  EXPECT_EQ(form->Details.MemoMain->toPlainText().split('\n'), MemoLines(h) + SunriseLines(h));
  EXPECT_EQ(form->Charts.ListViewDasa->topLevelItemCount(), h.BhimFinal);
  EXPECT_EQ(form->Details.ListViewMain->topLevelItemCount(), 12);
  EXPECT_EQ(form->Charts.ListViewAshtak->topLevelItemCount(), 8);
}

TEST_F(FormTest, ZoneAndCorrectionAreAddedForBothNatalCharts) {
  EnterLahiriExample();
  form->Data.EditCorr->setText(QStringLiteral("1"));
  PressGo();
  EXPECT_DOUBLE_EQ(form->Charts.Main().HZone(), 6.5);
  EXPECT_DOUBLE_EQ(form->Charts.Divisional().HZone(), 6.5);
}

}  // namespace
}  // namespace orvano::app::testing_support
