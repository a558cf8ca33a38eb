#include "app/window/charts_growth.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTimeEdit>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>

#include "app/pages/charts/charts_page.h"
#include "app/pages/transits/transits_part.h"
#include "app/widgets/growing_layout.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

// Of the extra height the upper charts take the first half, the lower chart
// the second; the dasa list the third quarter and the Ashtakavarga list the last.
constexpr Growth kUpperLeft{0, 0, 0.5, 0.5};
constexpr Growth kUpperRight{0.5, 0, 1, 0.5};
constexpr Growth kLowerLeft{0, 0.5, 0.5, 1};
constexpr Growth kDasaList{0.5, 0.5, 1, 0.75};
constexpr Growth kUnderDasaList{0.5, 0.75, 1, 0.75};
constexpr Growth kAshtakList{0.5, 0.75, 1, 1};
constexpr Growth kFootLeft{0, 1, 0.5, 1};
constexpr Growth kFootRight{0.5, 1, 0.5, 1};
constexpr Growth kFootAcross{0, 1, 1, 1};
constexpr Growth kNatalCaption{0, 0.5, 0.5, 0.5};

}  // namespace

void LetChartsPageGrow(ChartsPage& charts, TransitsPart& transits, QLabel& chartTitle) {
  QWidget& page = *charts.RashiMain->parentWidget();
  auto* layout = new GrowingLayout(page, kClassicPageSize);
  layout->AdoptChildren();
  charts.Layout = layout;
  layout->SetGrowth(charts.HeaderControl1, {0, 0, 1, 0});
  charts.HeaderControl1->setSectionResizeMode(QHeaderView::Stretch);
  layout->SetGrowth(charts.RashiMain, kUpperLeft);
  layout->SetGrowth(charts.RashiTransit, kUpperRight);
  layout->SetGrowth(charts.RashiDivisional, kLowerLeft);
  layout->SetGrowth(charts.LabelEphemeris, kNatalCaption);
  layout->SetGrowth(charts.Label11, kFootRight);
  layout->SetGrowth(&chartTitle, kFootLeft);
  layout->SetGrowth(charts.ListViewDasa, kDasaList);
  // The summary line is as wide as the list above it, whatever its text.
  const QRect dasaList = charts.ListViewDasa->geometry();
  layout->Place(charts.LabelBalDasa, QRect(dasaList.left(), charts.LabelBalDasa->y(), dasaList.width(),
                                           charts.LabelBalDasa->height()), kUnderDasaList);
  layout->SetGrowth(charts.ListViewAshtak, kAshtakList);
  layout->SetGrowth(charts.Label12, kFootRight);

  // The transits part: its controls keep their places above the page's foot,
  // its two lines and its table widen.
  for (QWidget* control : std::initializer_list<QWidget*>{transits.LabelTransitsFor, transits.EditTransitDate,
                           transits.EditTransitTime, transits.LabelTransitZone,
                           transits.BtnYearBack, transits.BtnMonthBack,
                           transits.BtnDayBack, transits.BtnNow,
                           transits.BtnDayForward, transits.BtnMonthForward,
                           transits.BtnYearForward})
    layout->SetGrowth(control, kFollowBottom);
  for (QWidget* line : std::initializer_list<QWidget*>{transits.LabelRunningDasa, transits.LabelSadeSati,
                        transits.TableTransitPlanets})
    layout->SetGrowth(line, kFootAcross);
  transits.TableTransitPlanets->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

}  // namespace orvano::app
