// The window's side of the "Explain" page: its button explains the pasted
// values against the Charts page's natal chart.
#include <QPushButton>

#include "app/window/main_window.h"
#include "chart/rashi.h"

namespace orvano::app {

void TFormOrvano::AddExplainPage(QWidget& sheet) {
  Explain = FillExplainPage(sheet);
  connect(Explain.BtnExplain, &QPushButton::clicked, this, [this] {
    const auto& natal = Charts.Main().Horoscope();
    ShowExplanation(Explain, natal ? *natal : horoscope::THorosVCL{});
  });
}

}  // namespace orvano::app
