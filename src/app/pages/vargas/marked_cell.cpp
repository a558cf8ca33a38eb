#include "app/pages/vargas/marked_cell.h"

#include <QTableWidgetItem>
#include <algorithm>
#include <cmath>

namespace orvano::app {
namespace {

// Relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableTextOn(const QColor& background) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

void MarkCell(QTableWidgetItem& item, const QColor& tint) {
  item.setBackground(tint);
  item.setForeground(ReadableTextOn(tint));
}

}  // namespace orvano::app
