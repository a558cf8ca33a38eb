#include "chart/rashi_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "chart/qt_canvas.h"

namespace orvano::chart {

RashiWidget::RashiWidget(std::shared_ptr<const LocalClock> clock, QWidget* parent)
    : QWidget(parent), rashi_(std::move(clock)) {
  setMouseTracking(true);
  rashi_.SetRepaintCallback([this] { update(); });
  rashi_.SetPaintNowCallback([this] { repaint(); });
  rashi_.SetSize(width(), height());
}

void RashiWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QtCanvas canvas(painter, palette());
  rashi_.PaintChart(canvas);
}

void RashiWidget::mouseMoveEvent(QMouseEvent* event) {
  QWidget::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  rashi_.MouseMove(at.x(), at.y(), isEnabled() && isVisible() && isActiveWindow());
}

// Without a pointer grab no moves arrive once the pointer is off the widget,
// so leaving is reported as a move to a point outside every bound.
void RashiWidget::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  rashi_.MouseMove(-1, -1, false);
}

void RashiWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rashi_.SetSize(width(), height());
}

}  // namespace orvano::chart
