// The right panel: chart style, aspect lines and the secondary chart.
#include <QFrame>
#include <QVBoxLayout>

#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"

namespace orvano::app {
namespace {

constexpr int kStyleGroupHeight = 113;
constexpr int kChartGroupHeight = 122;
constexpr int kBevelWidth = 3;  // the frame's contents lie inside it
// Arial 7 points for the panel, 8 points for its groups.
constexpr int kPanelFontPixels = 9;
constexpr int kGroupFontPixels = 11;

}  // namespace

void TFormOrvano::BuildRightPanel() {
  QFrame* frame = PanelRight;
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(kBevelWidth);
  QFont panelFont = font();
  panelFont.setPixelSize(kPanelFontPixels);
  frame->setFont(panelFont);

  RadioGroupStyle = new RadioGroup(
      QStringLiteral("Chart Style"),
      {QStringLiteral("South"), QStringLiteral("North"), QStringLiteral("East")}, 2, frame);
  RadioGroupAspects = new RadioGroup(
      QStringLiteral("Aspects"),
      {QStringLiteral("None"), QStringLiteral("Sun"), QStringLiteral("Mercury"),
       QStringLiteral("Venus"), QStringLiteral("Mars"), QStringLiteral("Jupiter"),
       QStringLiteral("Saturn"), QStringLiteral("Moon"), QStringLiteral("Rahu"),
       QStringLiteral("Ketu")},
      2, frame);
  RadioGroupChart = new RadioGroup(
      QStringLiteral("Secondary Chart"),
      {QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D7"), QStringLiteral("D9")}, 2,
      frame);
  QFont groupFont = font();
  groupFont.setPixelSize(kGroupFontPixels);
  for (RadioGroup* group : {RadioGroupStyle, RadioGroupAspects, RadioGroupChart}) {
    group->setFont(groupFont);
  }
  RadioGroupStyle->setFixedHeight(kStyleGroupHeight);
  RadioGroupChart->setFixedHeight(kChartGroupHeight);

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(RadioGroupStyle);
  layout->addWidget(RadioGroupAspects, 1);
  layout->addWidget(RadioGroupChart);

  RadioGroupStyle->SetItemIndex(1);
  RadioGroupAspects->SetItemIndex(0);
  RadioGroupChart->SetItemIndex(3);
}

}  // namespace orvano::app
