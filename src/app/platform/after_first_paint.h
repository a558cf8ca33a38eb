// Work that the first look of a widget does not need: it runs once the widget
// has painted for the first time, after that frame has gone to the screen, so
// that the window appears as early as it can.
#pragma once

#include <functional>

class QWidget;

namespace orvano::app {

// Runs the task once, in the event loop turn after the widget's first paint.
// A widget that is never shown never runs it; the task must not be needed for
// anything to work, only to be quicker at first use.
void RunAfterFirstPaint(QWidget& widget, std::function<void()> task);

}  // namespace orvano::app
