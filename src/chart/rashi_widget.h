// RashiWidget: the Qt control that hosts one chart. It forwards paint and
// mouse-move messages to its TRashi and turns the chart's repaint requests
// into Qt updates.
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
  TRashi rashi_;
};

}  // namespace orvano::chart
