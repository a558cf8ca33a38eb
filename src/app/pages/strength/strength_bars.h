// A bar picture of a few values side by side, each with an optional mark for
// the value it should reach (Shadbala against its required minimum) and a
// tooltip naming its rule. The arrow keys move from bar to bar and show that
// bar's tooltip; the accessible description lists every value, so the
// picture reads without sight too.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

namespace orvano::app {

struct StrengthBar {
  QString label;      // under the bar
  double value = 0.0;
  double required = 0.0;  // 0: no mark
  QString tip;        // the value's rule and source
};

class StrengthBars : public QWidget {
 public:
  StrengthBars(const QString& name, const QString& unit, QWidget* parent);

  void SetBars(const QVector<StrengthBar>& bars);
  const QVector<StrengthBar>& Bars() const { return bars_; }
  int Selected() const { return selected_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect BarRect(int index, double value, double top) const;
  double Top() const;
  int BarAt(const QPoint& point) const;
  void Select(int index);

  QString unit_;
  QVector<StrengthBar> bars_;
  int selected_ = -1;
};

}  // namespace orvano::app
