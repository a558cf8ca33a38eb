// The four chart controls: each hosts one chart component, set up as the
// window's charts start (North style, black lines on white, nothing shown
// until FormCreate turns numbers and planets on).
#include "app/window/main_window.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

chart::RashiWidget* TFormOrvano::MakeChart(QWidget* page, int left, int top, int width,
                                           int height, chart::TColor colorHi) {
  auto* control = new chart::RashiWidget(localClock_, page);
  control->setGeometry(left, top, width, height);
  chart::TRashi& rashi = control->Rashi();
  rashi.SetStyle(chart::tdNorth);
  rashi.SetLineColor(chart::kBlack);
  rashi.SetColorLo(chart::kWhite);
  rashi.SetColorHi(colorHi);
  return control;
}

chart::TRashi& TFormOrvano::Front() const { return RashiFront->Rashi(); }
chart::TRashi& TFormOrvano::Main() const { return RashiMain->Rashi(); }
chart::TRashi& TFormOrvano::Transit() const { return RashiTransit->Rashi(); }
chart::TRashi& TFormOrvano::Divisional() const { return RashiDivisional->Rashi(); }

}  // namespace orvano::app
