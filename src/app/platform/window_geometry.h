// The window's size, place and maximised state, kept in the user's settings
// under "window/" between runs, and brought inside the screen it opens on.
#pragma once

#include <QRect>

class QSettings;
class QWidget;

namespace orvano::app {

// `wanted` moved, and shrunk where it is larger, to lie inside `available`.
QRect FitInside(const QRect& wanted, const QRect& available);

class WindowGeometryMemory {
 public:
  explicit WindowGeometryMemory(QSettings& settings) : settings_(settings) {}
  // Gives the window its remembered size and place, or `defaultSize`
  // centred on its screen; inside the screen's free area either way, and
  // maximised again if it was. Call before the window is shown.
  void Restore(QWidget& window, const QSize& defaultSize) const;
  void Remember(const QWidget& window);

 private:
  QSettings& settings_;
};

}  // namespace orvano::app
