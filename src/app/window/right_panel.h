// The window's right panel: chart style, aspect lines and the secondary
// chart, beside every page. It builds, names (for assistive tools) and lays
// out its own controls; the window connects their handlers.
#pragma once

#include <QRect>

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

// Creates the panel at `place` on `window`, its fonts sized from `font`.
RightPanel BuildRightPanel(QWidget& window, const QRect& place, const QFont& font);

}  // namespace orvano::app
