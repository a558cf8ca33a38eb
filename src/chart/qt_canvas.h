// QtCanvas: the Canvas over a QPainter (screen, PNG, SVG). Lines are drawn
// without antialiasing on the pixel grid, rectangles and ellipses leave out
// their right and bottom edge as the classic canvas does, and system colours
// are taken from a palette.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

#include "chart/canvas.h"

class QPainter;

namespace orvano::chart {

// A plain colour, or a system colour looked up in the palette.
QColor ToQColor(TColor color, const QPalette& palette);
// Face, pixel height (the character height), style and pitch.
QFont ToQFont(const Font& font);

class QtCanvas final : public Canvas {
 public:
  explicit QtCanvas(QPainter& painter, QPalette palette = QPalette());

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

 protected:
  void Line(Point from, Point to) override;

 private:
  void UsePen();
  void UseBrush();

  QPainter& painter_;
  QPalette palette_;
};

}  // namespace orvano::chart
