// The "Transits for:" part of the Charts page: the present moment by default
// (the transit chart exactly as the window calculates it), a picked moment
// recalculates the transit chart, the running dasa and sade sati agree with
// `orvano-cli transit` (figures below taken from it), the arrows step across
// month ends and leap days, and every control is named and on the Tab chain.
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>

#include "app/pages/transits/transit_texts.h"
#include "app/pages/transits/transits_part.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class TransitsPartTest : public FormTest {
 protected:
  TransitsPart& part() { return *form->Transits; }

  void Pick(const QDate& date, const QTime& time) {
    part().EditTransitTime->setTime(time);
    part().EditTransitDate->setDate(date);
  }

  const horoscope::BirthData& TransitMoment() { return form->Charts.Transit().Horoscope()->Input(); }

  // The index (from 1) of the one bold row of the dasa list, 0 if none.
  int HighlightedDasaRow() {
    int found = 0;
    for (int i = 0; i < form->Charts.ListViewDasa->topLevelItemCount(); ++i) {
      if (!form->Charts.ListViewDasa->topLevelItem(i)->font(0).bold()) continue;
      EXPECT_EQ(found, 0) << "two rows highlighted";
      found = i + 1;
    }
    return found;
  }
};

TEST_F(TransitsPartTest, ByDefaultShowsThePresentMomentOfTheTransitChart) {
  // 13:05 UTC is 08:05 on the transit chart's clock of zone -5.
  EXPECT_TRUE(part().FollowsNow());
  EXPECT_EQ(part().EditTransitDate->date(), QDate(2012, 8, 15));
  EXPECT_EQ(part().EditTransitTime->time(), QTime(8, 5));
  EXPECT_EQ(TransitMoment().Hour, 8);
  EXPECT_EQ(TransitMoment().Minute, 5);
  EXPECT_EQ(TransitMoment().Zone, -5.0);

  EnterLahiriExample();
  PressGo();
  EXPECT_TRUE(part().FollowsNow());
  EXPECT_EQ(TransitMoment().Hour, 8);
  EXPECT_EQ(TransitMoment().Latitude, chart::kDefaultLatitude);
  EXPECT_TRUE(form->Charts.Transit().DoTransits());
  EXPECT_EQ(part().LabelRunningDasa->text().toStdString().rfind("Running dasa: Sun / Saturn / Saturn (", 0), 0u)
      << part().LabelRunningDasa->text().toStdString();
  EXPECT_EQ(HighlightedDasaRow(), 42);
}

struct PickedCase {
  QDate date;
  const char* dasa;  // as orvano-cli transit --at <date>T12:00 --at-zone -5 names it
  int row;
  const char* sadeSati;
};

class TransitsAtPickedMoments : public TransitsPartTest, public testing::WithParamInterface<PickedCase> {};

TEST_P(TransitsAtPickedMoments, AgreeWithTheCommandLine) {
  EnterLahiriExample();
  PressGo();
  const PickedCase& c = GetParam();
  Pick(c.date, QTime(12, 0));
  EXPECT_FALSE(part().FollowsNow());
  EXPECT_EQ(TransitMoment().Year, c.date.year());
  EXPECT_EQ(TransitMoment().Month, c.date.month());
  EXPECT_EQ(TransitMoment().Day, c.date.day());
  EXPECT_EQ(TransitMoment().Hour, 12);
  EXPECT_EQ(TransitMoment().Zone, -5.0);
  EXPECT_EQ(part().LabelRunningDasa->text().toStdString().rfind(std::string("Running dasa: ") + c.dasa, 0), 0u)
      << part().LabelRunningDasa->text().toStdString();
  EXPECT_EQ(HighlightedDasaRow(), c.row);
  EXPECT_EQ(part().LabelSadeSati->text().toStdString(), std::string("Sade sati: ") + c.sadeSati);
}

INSTANTIATE_TEST_SUITE_P(
    LahiriExample, TransitsAtPickedMoments,
    testing::Values(PickedCase{QDate(2024, 1, 31), "Moon / Venus / Mars (", 53, "no"},
                    PickedCase{QDate(2024, 2, 29), "Moon / Venus / Rahu (", 53, "no"},
                    PickedCase{QDate(2004, 6, 15), "Venus / Saturn / Moon (", 34,
                               "first phase (Saturn 12th from the Moon)"},
                    PickedCase{QDate(2006, 6, 15), "Venus / Mercury / Venus (", 35,
                               "second phase (Saturn over the Moon)"},
                    PickedCase{QDate(2008, 6, 15), "Venus / Mercury / Saturn (", 35,
                               "third phase (Saturn 2nd from the Moon)"},
                    // After the list's last row the cycle goes on, with no row to highlight.
                    PickedCase{QDate(2026, 12, 16), "Mars / Rahu / Sun (", 0, "no"},
                    PickedCase{QDate(2070, 1, 1), "none (the date lies outside the dasa list)", 0, "no"},
                    PickedCase{QDate(1940, 1, 1), "none (the date lies outside the dasa list)", 0, "no"}),
    [](const testing::TestParamInfo<PickedCase>& c) {
      return "On" + c.param.date.toString(QStringLiteral("yyyy_MM_dd")).toStdString();
    });

TEST_F(TransitsPartTest, TheTableReadsTheTransitAgainstTheNatalChart) {
  EnterLahiriExample();
  PressGo();
  Pick(QDate(2024, 2, 29), QTime(12, 0));
  // orvano-cli transit: Saturn in Aquarius, 10th from the Lagna, 8th from the
  // Moon, 29 bindus in all and 4 of its own; Rahu has no row of its own.
  QTableWidget& table = *part().TableTransitPlanets;
  const int saturn = 5;
  EXPECT_EQ(table.horizontalHeaderItem(saturn)->text(), QStringLiteral("Saturn"));
  const QStringList expected = {QStringLiteral("Aqu"), QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("29"),
                                QStringLiteral("4")};
  for (int row = 0; row < expected.size(); ++row) EXPECT_EQ(table.item(row, saturn)->text(), expected[row]) << row;
  EXPECT_EQ(table.item(4, 7)->text(), QStringLiteral("-"));
}

TEST_F(TransitsPartTest, NowReturnsToThePresentAndGoKeepsAPickedMoment) {
  EnterLahiriExample();
  PressGo();
  Pick(QDate(2006, 6, 15), QTime(12, 0));
  PressGo();
  EXPECT_FALSE(part().FollowsNow());
  EXPECT_EQ(TransitMoment().Year, 2006) << "GO recalculates the picked moment";
  EXPECT_EQ(part().LabelSadeSati->text(), QStringLiteral("Sade sati: second phase (Saturn over the Moon)"));

  part().BtnNow->click();
  EXPECT_TRUE(part().FollowsNow());
  EXPECT_EQ(TransitMoment().Year, 2012);
  EXPECT_EQ(TransitMoment().Hour, 8);
  EXPECT_EQ(part().EditTransitDate->date(), QDate(2012, 8, 15));
  EXPECT_EQ(part().EditTransitTime->time(), QTime(8, 5));
  EXPECT_EQ(HighlightedDasaRow(), 42);
}

struct StepCase {
  QDate from;
  TransitStep step;
  int count;
  QDate to;
};

class TransitArrows : public testing::TestWithParam<StepCase> {};

TEST_P(TransitArrows, StepAcrossMonthEndsAndLeapDays) {
  const StepCase& c = GetParam();
  EXPECT_EQ(SteppedDate(c.from, c.step, c.count), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, TransitArrows,
    testing::Values(StepCase{QDate(2024, 1, 31), TransitStep::kMonth, 1, QDate(2024, 2, 29)},
                    StepCase{QDate(2023, 1, 31), TransitStep::kMonth, 1, QDate(2023, 2, 28)},
                    StepCase{QDate(2024, 3, 31), TransitStep::kMonth, -1, QDate(2024, 2, 29)},
                    StepCase{QDate(2024, 12, 15), TransitStep::kMonth, 1, QDate(2025, 1, 15)},
                    StepCase{QDate(2024, 1, 15), TransitStep::kMonth, -1, QDate(2023, 12, 15)},
                    StepCase{QDate(2024, 2, 29), TransitStep::kYear, 1, QDate(2025, 2, 28)},
                    StepCase{QDate(2024, 2, 29), TransitStep::kYear, -4, QDate(2020, 2, 29)},
                    StepCase{QDate(2100, 2, 28), TransitStep::kDay, 1, QDate(2100, 3, 1)},
                    StepCase{QDate(2000, 2, 28), TransitStep::kDay, 1, QDate(2000, 2, 29)},
                    StepCase{QDate(2024, 3, 1), TransitStep::kDay, -1, QDate(2024, 2, 29)},
                    StepCase{QDate(2024, 12, 31), TransitStep::kDay, 1, QDate(2025, 1, 1)}),
    [](const testing::TestParamInfo<StepCase>& c) {
      const char* unit = c.param.step == TransitStep::kDay ? "Day" : c.param.step == TransitStep::kMonth ? "Month" : "Year";
      return c.param.from.toString(QStringLiteral("yyyy_MM_dd")).toStdString() + (c.param.count < 0 ? "_Minus" : "_Plus") +
             std::to_string(std::abs(c.param.count)) + unit;
    });

TEST_F(TransitsPartTest, TheArrowsMoveTheTransitChart) {
  EnterLahiriExample();
  PressGo();
  Pick(QDate(2024, 1, 31), QTime(12, 0));
  part().BtnMonthForward->click();
  EXPECT_EQ(part().EditTransitDate->date(), QDate(2024, 2, 29));
  EXPECT_EQ(TransitMoment().Month, 2);
  EXPECT_EQ(TransitMoment().Day, 29);
  part().BtnYearForward->click();
  EXPECT_EQ(part().EditTransitDate->date(), QDate(2025, 2, 28));
  part().BtnDayForward->click();
  EXPECT_EQ(TransitMoment().Month, 3);
  EXPECT_EQ(TransitMoment().Day, 1);
  part().BtnDayBack->click();
  part().BtnMonthBack->click();
  part().BtnYearBack->click();
  EXPECT_EQ(part().EditTransitDate->date(), QDate(2024, 1, 28));
  EXPECT_EQ(TransitMoment().Year, 2024);
  EXPECT_EQ(TransitMoment().Hour, 12) << "the arrows keep the time of day";
}

TEST_F(TransitsPartTest, EveryControlIsNamedAndOnTheTabChain) {
  TransitsPart& p = part();
  const std::vector<QWidget*> chain = {p.EditTransitDate, p.EditTransitTime, p.BtnYearBack,      p.BtnMonthBack,
                                       p.BtnDayBack,      p.BtnNow,          p.BtnDayForward,    p.BtnMonthForward,
                                       p.BtnYearForward,  p.LabelRunningDasa, p.LabelSadeSati, p.TableTransitPlanets};
  for (std::size_t i = 0; i < chain.size(); ++i) {
    QWidget* w = chain[i];
    EXPECT_FALSE(w->accessibleName().isEmpty()) << i;
    EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << w->accessibleName().toStdString();
    if (i + 1 == chain.size()) break;
    // The next control that takes Tab focus (an edit's inner line is skipped).
    QWidget* next = w->nextInFocusChain();
    while (next != nullptr && next != w && (!(next->focusPolicy() & Qt::TabFocus) || next->parentWidget() == w))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, chain[i + 1]) << w->accessibleName().toStdString();
  }
  EXPECT_EQ(p.LabelTransitsFor->buddy(), p.EditTransitDate);
}

TEST(TransitTexts, OnBirthClockShiftsByTheTwoZones) {
  horoscope::THorosVCL natal;
  natal.Calculate({15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri}, true);
  horoscope::THorosVCL transit;
  transit.Calculate({31, 12, 2024, 20, 0, 40.7, -74.0, -5.0, horoscope::taStdAyan}, false);
  EXPECT_EQ(analysis::IsoText(OnBirthClock(natal, transit)), "2025-01-01T06:30:00");
}

}  // namespace
}  // namespace orvano::app::testing_support
