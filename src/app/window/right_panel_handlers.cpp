// The right panel's handlers: they change how the charts are drawn and
// never recalculate. The choices live in the charts and outlast every GO.
#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

constexpr chart::TChartType kSecondaryCharts[] = {chart::tcD1, chart::tcD3, chart::tcD7,
                                                  chart::tcD9};
constexpr chart::TDispStyle kStyles[] = {chart::tdSouth, chart::tdNorth, chart::tdBengali};

}  // namespace

void TFormOrvano::RadioGroupChartClick() {
  const int item = Panel.RadioGroupChart->ItemIndex();
  if (item < 0 || item >= static_cast<int>(std::size(kSecondaryCharts))) return;
  Charts.Divisional().SetChart(kSecondaryCharts[item]);
  Charts.RashiTransit->update();
  Charts.RashiDivisional->update();
}

void TFormOrvano::RadioGroupStyleClick() {
  const int item = Panel.RadioGroupStyle->ItemIndex();
  if (item < 0 || item >= static_cast<int>(std::size(kStyles))) return;
  const std::initializer_list<chart::RashiWidget*> charts = {Data.RashiFront, Charts.RashiMain, Charts.RashiTransit,
                                                             Charts.RashiDivisional};
  for (chart::RashiWidget* c : charts) c->Rashi().SetStyle(kStyles[item]);
  for (chart::RashiWidget* c : charts) c->update();
}

void TFormOrvano::RadioGroupAspectsClick() {
  // Items 1..9 are the planets' numbers in the body index, Sun to Ketu.
  const int item = Panel.RadioGroupAspects->ItemIndex();
  if (item < 0) return;
  for (chart::TRashi* c : {&Data.Front(), &Charts.Main(), &Charts.Transit()}) {
    if (item > 0) c->SetAspWhichOne(static_cast<std::uint16_t>(item));
    c->SetShowAspects(item > 0);
  }
}

}  // namespace orvano::app
