// Painting and keys of the bar picture.
#include "app/pages/strength/strength_bars.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace orvano::app {
namespace {

constexpr int kMargin = 8;
constexpr int kLabelHeight = 18;
constexpr int kValueHeight = 16;

// The texts of this file, in the "StrengthBars" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(StrengthBars)
};

}  // namespace

StrengthBars::StrengthBars(const QString& name, const QString& unit, QWidget* parent) : QWidget(parent), unit_(unit) {
  setAccessibleName(name);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumHeight(200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize StrengthBars::sizeHint() const { return {std::max(320, 60 * static_cast<int>(bars_.size())), 220}; }

void StrengthBars::SetBars(const QVector<StrengthBar>& bars) {
  bars_ = bars;
  selected_ = bars_.isEmpty() ? -1 : std::clamp(selected_, 0, static_cast<int>(bars_.size()) - 1);
  QStringList lines;
  for (const StrengthBar& bar : bars_) {
    QString line = PageText::tr("%1 %2 %3").arg(bar.label).arg(bar.value, 0, 'f', 2).arg(unit_);
    if (bar.required > 0.0) line += PageText::tr(", required %1").arg(bar.required, 0, 'f', 2);
    lines << line;
  }
  setAccessibleDescription(lines.join(QStringLiteral("; ")));
  updateGeometry();
  update();
}

double StrengthBars::Top() const {
  double top = 1.0;
  for (const StrengthBar& bar : bars_) top = std::max({top, bar.value, bar.required});
  return top * 1.1;
}

QRect StrengthBars::BarRect(int index, double value, double top) const {
  const int count = std::max(1, static_cast<int>(bars_.size()));
  const int plotHeight = height() - 2 * kMargin - kLabelHeight - kValueHeight;
  const int slot = (width() - 2 * kMargin) / count;
  const int barHeight = static_cast<int>(std::lround(std::max(0.0, value) / top * plotHeight));
  const int bottom = height() - kMargin - kLabelHeight;
  return {kMargin + index * slot + slot / 5, bottom - barHeight, slot * 3 / 5, barHeight};
}

int StrengthBars::BarAt(const QPoint& point) const {
  const int count = static_cast<int>(bars_.size());
  if (count == 0) return -1;
  const int slot = (width() - 2 * kMargin) / count;
  if (slot <= 0) return -1;
  const int index = (point.x() - kMargin) / slot;
  return index >= 0 && index < count ? index : -1;
}

void StrengthBars::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const double top = Top();
  const QColor barColour = palette().color(QPalette::Highlight);
  const QColor text = palette().color(QPalette::Text);
  for (int i = 0; i < bars_.size(); ++i) {
    const StrengthBar& bar = bars_[i];
    const QRect box = BarRect(i, bar.value, top);
    const bool short_ = bar.required > 0.0 && bar.value < bar.required;
    painter.fillRect(box, short_ ? barColour.lighter(150) : barColour);
    if (i == selected_ && hasFocus()) {
      painter.setPen(QPen(text, 2, Qt::DotLine));
      painter.drawRect(box.adjusted(-3, -3, 3, 3));
    }
    painter.setPen(text);
    const int bottom = height() - kMargin - kLabelHeight;
    painter.drawText(QRect(box.x() - box.width() / 3, bottom, box.width() * 5 / 3, kLabelHeight), Qt::AlignCenter,
                     bar.label);
    painter.drawText(QRect(box.x() - box.width() / 3, box.y() - kValueHeight, box.width() * 5 / 3, kValueHeight),
                     Qt::AlignCenter, QString::number(bar.value, 'f', bar.value >= 100.0 ? 0 : 1));
    if (bar.required > 0.0) {
      const QRect mark = BarRect(i, bar.required, top);
      painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
      painter.drawLine(mark.left() - 4, mark.top(), mark.right() + 4, mark.top());
    }
  }
}

void StrengthBars::Select(int index) {
  if (bars_.isEmpty()) return;
  selected_ = std::clamp(index, 0, static_cast<int>(bars_.size()) - 1);
  update();
  const StrengthBar& bar = bars_[selected_];
  const QRect box = BarRect(selected_, bar.value, Top());
  QToolTip::showText(mapToGlobal(box.center()), bar.tip, this);
}

void StrengthBars::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: Select(selected_ - 1); break;
    case Qt::Key_Right: Select(selected_ + 1); break;
    case Qt::Key_Home: Select(0); break;
    case Qt::Key_End: Select(static_cast<int>(bars_.size()) - 1); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

bool StrengthBars::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = BarAt(help->pos());
    if (index >= 0)
      QToolTip::showText(help->globalPos(), bars_[index].tip, this);
    else
      QToolTip::hideText();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace orvano::app
