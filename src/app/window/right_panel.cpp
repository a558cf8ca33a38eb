#include "app/window/right_panel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QVBoxLayout>

#include "app/widgets/form_widgets.h"
#include "app/widgets/radio_group.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "RightPanel" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(RightPanel)
};

}  // namespace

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
      PageText::tr("Chart Style"),
      {PageText::tr("South"), PageText::tr("North"), PageText::tr("East")}, 2, frame);
  p.RadioGroupAspects = new RadioGroup(
      PageText::tr("Aspects"),
      {PageText::tr("None"), PageText::tr("Sun"), PageText::tr("Mercury"),
       PageText::tr("Venus"), PageText::tr("Mars"), PageText::tr("Jupiter"),
       PageText::tr("Saturn"), PageText::tr("Moon"), PageText::tr("Rahu"),
       PageText::tr("Ketu")},
      2, frame);
  p.RadioGroupChart = new RadioGroup(
      PageText::tr("Secondary Chart"),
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

  NameForAssistiveTools(p.RadioGroupStyle, PageText::tr("Chart Style"),
       PageText::tr("Style of all four charts; arrow keys choose"));
  NameForAssistiveTools(p.RadioGroupAspects, PageText::tr("Aspects"),
       PageText::tr("Planet whose aspects the charts draw; arrow keys choose"));
  NameForAssistiveTools(p.RadioGroupChart, PageText::tr("Secondary Chart"),
       PageText::tr("Division of the divisional chart; arrow keys choose"));
  return p;
}

void EndRightPanel(const RightPanel& panel) {
  if (auto* layout = qobject_cast<QBoxLayout*>(panel.PanelRight->layout())) layout->addStretch(1);
}

}  // namespace orvano::app
