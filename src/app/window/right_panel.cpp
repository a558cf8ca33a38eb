#include "app/window/right_panel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <algorithm>
#include <span>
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

constexpr const char* kStyleItems[] = {QT_TRANSLATE_NOOP("RightPanel", "South"), QT_TRANSLATE_NOOP("RightPanel", "North"),
                                       QT_TRANSLATE_NOOP("RightPanel", "East")};
constexpr const char* kAspectItems[] = {
    QT_TRANSLATE_NOOP("RightPanel", "None"),    QT_TRANSLATE_NOOP("RightPanel", "Sun"),
    QT_TRANSLATE_NOOP("RightPanel", "Mercury"), QT_TRANSLATE_NOOP("RightPanel", "Venus"),
    QT_TRANSLATE_NOOP("RightPanel", "Mars"),    QT_TRANSLATE_NOOP("RightPanel", "Jupiter"),
    QT_TRANSLATE_NOOP("RightPanel", "Saturn"),  QT_TRANSLATE_NOOP("RightPanel", "Moon"),
    QT_TRANSLATE_NOOP("RightPanel", "Rahu"),    QT_TRANSLATE_NOOP("RightPanel", "Ketu")};

int Widest(const QStringList& items, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& item : items) widest = std::max(widest, metrics.horizontalAdvance(item));
  return widest;
}

// A group of the panel in its two designed columns while no translated item
// is wider than the widest English one (which the design fits); in one column
// otherwise, so that no name is cut at the panel's narrow width.
RadioGroup* MakePanelGroup(const QString& caption, std::span<const char* const> items, const QFont& font,
                           QWidget* parent) {
  QStringList english;
  QStringList shown;
  for (const char* item : items) {
    english << QString::fromLatin1(item);
    shown << PageText::tr(item);
  }
  const QFontMetrics metrics(font);
  const int columns = Widest(shown, metrics) <= Widest(english, metrics) ? 2 : 1;
  return new RadioGroup(caption, shown, columns, parent);
}

}  // namespace

RightPanel BuildRightPanel(QWidget& window, const QFont& font) {
  RightPanel p;
  QFrame* frame = p.PanelRight = new QFrame(&window);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(kBevelWidth);
  QFont panelFont = font;
  panelFont.setPixelSize(kPanelFontPixels);
  frame->setFont(panelFont);

  QFont groupFont = font;
  groupFont.setPixelSize(kGroupFontPixels);
  p.RadioGroupStyle = MakePanelGroup(PageText::tr("Chart Style"), kStyleItems, groupFont, frame);
  p.RadioGroupAspects = MakePanelGroup(PageText::tr("Aspects"), kAspectItems, groupFont, frame);
  p.RadioGroupChart = new RadioGroup(
      PageText::tr("Secondary Chart"),
      {QStringLiteral("D1"), QStringLiteral("D3"), QStringLiteral("D7"), QStringLiteral("D9")}, 2,
      frame);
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
