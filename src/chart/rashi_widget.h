// RashiWidget: the Qt control that hosts one chart. It forwards paint and
// mouse-move messages to its TRashi and turns the chart's repaint requests
// into Qt updates. It takes the keyboard focus (so that the menu key and
// screen readers reach it), shows the focus by a frame, and tells assistive
// tools when what it shows has changed.
#pragma once

#include <QWidget>
#include <memory>

#include "chart/rashi.h"

namespace orvano::chart {

class RashiWidget : public QWidget {
  Q_OBJECT

 public:
  explicit RashiWidget(std::shared_ptr<const LocalClock> clock = nullptr,
                       QWidget* parent = nullptr);

  TRashi& Rashi() { return rashi_; }
  const TRashi& Rashi() const { return rashi_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void NotifyDescriptionChange();

  TRashi rashi_;
  // The description that assistive tools were last told of.
  QString toldDescription_;
};

}  // namespace orvano::chart
