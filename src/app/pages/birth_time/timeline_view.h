// The birth-time timeline, drawn with QPainter: a time axis over the window,
// one row per factor with its segments labelled by value, the stated birth
// time marked, and at the right the nearest change, fragile rows in red.
#pragma once

#include <QWidget>
#include <vector>

#include "app/pages/birth_time/timeline_rows.h"

namespace orvano::app {

class TimelineView : public QWidget {
  Q_OBJECT

 public:
  explicit TimelineView(QWidget* parent = nullptr);

  static constexpr int kAxisHeight = 30;
  static constexpr int kRowHeight = 19;
  // The height that shows `rows` rows below the axis.
  static int HeightFor(int rows);

  // Rows of a map reaching `windowSeconds` either side of a birth time that
  // falls `statedSecondOfDay` seconds after its day's midnight (for the
  // clock times under the axis).
  void SetRows(std::vector<TimelineRow> rows, long long windowSeconds, long long statedSecondOfDay);
  // No rows, the message in their place ("Calculating...").
  void Clear(const QString& message);
  const std::vector<TimelineRow>& Rows() const { return rows_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawAxis(QPainter& painter, const QRect& track) const;
  void DrawRow(QPainter& painter, const TimelineRow& row, int top, const QRect& track) const;
  int XOf(long long offset, const QRect& track) const;

  std::vector<TimelineRow> rows_;
  long long windowSeconds_ = 0;
  long long statedSecondOfDay_ = 0;
  QString message_;
};

}  // namespace orvano::app
