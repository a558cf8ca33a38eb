// The chart controls of the pages: each hosts one chart component, set up as
// the window's charts start (North style, black lines on white, nothing shown
// until the start-up turns numbers and planets on), keeps its own colours on
// a dark desktop and carries the chart context menu.
#pragma once

#include <QRect>
#include <functional>
#include <memory>

#include "chart/canvas.h"

class QWidget;

namespace orvano::chart {
class Clock;
class RashiWidget;
}  // namespace orvano::chart

namespace orvano::app {

class ImageFileChooser;
class MessageBox;

// What every chart control shares: the clock of the present moment, and for
// the context menu the image file dialog, the message box and the printing
// of the whole chart sheet.
struct ChartControlSetup {
  std::shared_ptr<const chart::Clock> clock;
  ImageFileChooser& images;
  MessageBox& messages;
  std::function<void()> printSheet;
};

// A chart control on `page` at `place`, its highlight colour `colorHi`.
chart::RashiWidget* MakeChartControl(QWidget* page, const QRect& place, chart::TColor colorHi,
                                     const ChartControlSetup& setup);

}  // namespace orvano::app
