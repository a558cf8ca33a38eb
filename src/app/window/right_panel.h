// The window's right panel: chart style, aspect lines and the secondary
// chart, beside every page. It builds, names (for assistive tools) and lays
// out its own controls; the window connects their handlers.
#pragma once

class QFont;
class QFrame;
class QWidget;

namespace orvano::app {

class RadioGroup;

struct RightPanel {
  QFrame* PanelRight = nullptr;
  RadioGroup* RadioGroupStyle = nullptr;
  RadioGroup* RadioGroupAspects = nullptr;
  RadioGroup* RadioGroupChart = nullptr;
};

// Creates the panel on `window`, its fonts sized from `font`: the three
// groups at the top, each as high as its items need.
RightPanel BuildRightPanel(QWidget& window, const QFont& font);
// After every control was added at the panel's foot: the room left over
// stays empty below them.
void EndRightPanel(const RightPanel& panel);

}  // namespace orvano::app
