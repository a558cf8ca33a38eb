#include "app/widgets/chart_control.h"

#include "app/platform/desktop_colours.h"
#include "app/widgets/chart_context_menu.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

chart::RashiWidget* MakeChartControl(QWidget* page, const QRect& place, chart::TColor colorHi,
                                     const ChartControlSetup& setup) {
  auto* control = new chart::RashiWidget(setup.clock, page);
  control->setGeometry(place);
  chart::TRashi& rashi = control->Rashi();
  rashi.SetStyle(chart::tdNorth);
  rashi.SetLineColor(chart::kBlack);
  rashi.SetColorLo(chart::kWhite);
  rashi.SetColorHi(colorHi);
  KeepLightColours(*control);
  new ChartContextMenu(*control, setup.images, setup.messages, setup.printSheet);
  return control;
}

}  // namespace orvano::app
