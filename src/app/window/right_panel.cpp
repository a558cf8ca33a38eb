#include "app/window/right_panel.h"

#include <QFrame>
#include <QVBoxLayout>

#include "app/widgets/form_widgets.h"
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

RightPanel BuildRightPanel(QWidget& window, const QFont& font) {
  RightPanel p;
  QFrame* frame = p.PanelRight = new QFrame(&window);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(kBevelWidth);
  QFont panelFont = font;
  panelFont.setPixelSize(kPanelFontPixels);
  frame->setFont(panelFont);

  p.RadioGroupStyle = new RadioGroup(
      QStringLiteral("Chart Style"),
      {QStringLiteral("South"), QStringLiteral("North"), QStringLiteral("East")}, 2, frame);
  p.RadioGroupAspects = new RadioGroup(
      QStringLiteral("Aspects"),
      {QStringLiteral("None"), QStringLiteral("Sun"), QStringLiteral("Mercury"),
       QStringLiteral("Venus"), QStringLiteral("Mars"), QStringLiteral("Jupiter"),
       QStringLiteral("Saturn"), QStringLiteral("Moon"), QStringLiteral("Rahu"),
       QStringLiteral("Ketu")},
      2, frame);
  p.RadioGroupChart = new RadioGroup(
      QStringLiteral("Secondary Chart"),
      {QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D7"), QStringLiteral("D9")}, 2,
      frame);
  QFont groupFont = font;
  groupFont.setPixelSize(kGroupFontPixels);
  for (RadioGroup* group : {p.RadioGroupStyle, p.RadioGroupAspects, p.RadioGroupChart}) {
    group->setFont(groupFont);
  }
  p.RadioGroupStyle->setFixedHeight(kStyleGroupHeight);
  p.RadioGroupChart->setFixedHeight(kChartGroupHeight);

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(p.RadioGroupStyle);
  layout->addWidget(p.RadioGroupAspects);
  layout->addWidget(p.RadioGroupChart);

  p.RadioGroupStyle->SetItemIndex(1);
  p.RadioGroupAspects->SetItemIndex(0);
  p.RadioGroupChart->SetItemIndex(3);

  NameForAssistiveTools(p.RadioGroupStyle, QStringLiteral("Chart Style"),
       QStringLiteral("Style of all four charts; arrow keys choose"));
  NameForAssistiveTools(p.RadioGroupAspects, QStringLiteral("Aspects"),
       QStringLiteral("Planet whose aspects the charts draw; arrow keys choose"));
  NameForAssistiveTools(p.RadioGroupChart, QStringLiteral("Secondary Chart"),
       QStringLiteral("Division of the divisional chart; arrow keys choose"));
  return p;
}

void EndRightPanel(const RightPanel& panel) {
  if (auto* layout = qobject_cast<QBoxLayout*>(panel.PanelRight->layout())) layout->addStretch(1);
}

}  // namespace orvano::app
