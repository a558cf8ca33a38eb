#include "chart/rashi_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionFocusRect>

#include "chart/qt_canvas.h"
#include "chart/rashi_accessible.h"

namespace orvano::chart {

RashiWidget::RashiWidget(std::shared_ptr<const LocalClock> clock, QWidget* parent)
    : QWidget(parent), rashi_(std::move(clock)) {
  InstallRashiAccessibility();
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  rashi_.SetRepaintCallback([this] { update(); });
  rashi_.SetPaintNowCallback([this] { repaint(); });
  rashi_.SetSize(width(), height());
}

void RashiWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QtCanvas canvas(painter, palette());
  rashi_.PaintChart(canvas);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
  NotifyDescriptionChange();
}

// Every change that the chart shows comes with a repaint, so the paint
// message is where assistive tools learn of it.
void RashiWidget::NotifyDescriptionChange() {
  if (!QAccessible::isActive()) return;
  QString description = AccessibleChartDescription(*this);
  if (description == toldDescription_) return;
  toldDescription_ = std::move(description);
  QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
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
