#include "chart/rashi_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "chart/qt_canvas.h"
#include "chart/rashi_accessible.h"

namespace orvano::chart {

RashiWidget::RashiWidget(std::shared_ptr<const Clock> clock, QWidget* parent)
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
  // As the desktop styles do, the focus shows once the keyboard has moved it.
  if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) DrawFocusFrame(painter);
  NotifyDescriptionChange();
}

// An outline just inside the chart's border; the chart's own background
// stays as it is.
void RashiWidget::DrawFocusFrame(QPainter& painter) {
  QPen pen(palette().color(QPalette::Highlight), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(4, 4, -4, -4));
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
  ReportPointer(event->position().toPoint(), isEnabled() && isVisible() && isActiveWindow());
}

// Tells the chart where the pointer is and watches the application's
// pointer moves for exactly as long as the chart holds the capture.
void RashiWidget::ReportPointer(QPoint at, bool canCapture) {
  rashi_.MouseMove(at.x(), at.y(), canCapture);
  if (rashi_.HoldsCapture() == followsPointer_) return;
  followsPointer_ = rashi_.HoldsCapture();
  if (followsPointer_)
    QApplication::instance()->installEventFilter(this);
  else
    QApplication::instance()->removeEventFilter(this);
}

// Every pointer move reaches a top-level window first, wherever the pointer
// is over the application; leaving the chart's window ends what the moves
// can tell, so it counts as leaving the chart.
bool RashiWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched->isWindowType()) {
    const auto* move = static_cast<const QMouseEvent*>(event);
    ReportPointer(mapFromGlobal(move->globalPosition()).toPoint(), false);
  } else if (event->type() == QEvent::Leave && watched == window()) {
    ReportPointer({-1, -1}, false);
  }
  return QWidget::eventFilter(watched, event);
}

// Shift+F10 asks for the context menu as the menu key does; the menu opens
// at the middle of the chart, not wherever the pointer happens to be.
void RashiWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    const QPoint middle = rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, middle, mapToGlobal(middle),
                           event->modifiers());
    QApplication::sendEvent(this, &menu);
    return;
  }
  QWidget::keyPressEvent(event);
}

void RashiWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rashi_.SetSize(width(), height());
}

}  // namespace orvano::chart
