// RashiWidget: the Qt control that hosts one chart. It forwards paint and
// mouse-move messages to its TRashi and turns the chart's repaint requests
// into Qt updates. While the chart holds the pointer capture, it follows the
// pointer over the whole application, as a captured control would, so that
// the chart itself decides where the pointer has left it. It takes the
// keyboard focus (so that the menu key, Shift+F10 and screen readers reach
// it), shows the focus by a frame, and tells assistive tools when what it
// shows has changed.
#pragma once

#include <QWidget>
#include <memory>

#include "chart/rashi.h"

namespace orvano::chart {

class RashiWidget : public QWidget {
  Q_OBJECT

 public:
  explicit RashiWidget(std::shared_ptr<const Clock> clock = nullptr,
                       QWidget* parent = nullptr);

  TRashi& Rashi() { return rashi_; }
  const TRashi& Rashi() const { return rashi_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReportPointer(QPoint at, bool canCapture);
  void DrawFocusFrame(QPainter& painter);
  void NotifyDescriptionChange();

  TRashi rashi_;
  // The application's events are watched while the chart holds the capture.
  bool followsPointer_ = false;
  // The description that assistive tools were last told of.
  QString toldDescription_;
};

}  // namespace orvano::chart
