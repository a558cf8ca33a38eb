#include "chart/qt_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <array>

#include "chart/display_names.h"
#include "chart/windows1252_qt.h"

namespace orvano::chart {
namespace {

QColor SystemColor(int index, const QPalette& palette) {
  switch (index) {
    case 5: return palette.color(QPalette::Base);        // window
    case 8: return palette.color(QPalette::Text);        // window text
    case 15: return palette.color(QPalette::Button);     // button face
    case 18: return palette.color(QPalette::ButtonText); // button text
    default: return palette.color(QPalette::WindowText);
  }
}

// The rectangle of the classic canvas: right and bottom edge excluded.
QRect OutlineRect(int x1, int y1, int x2, int y2) { return {x1, y1, x2 - x1 - 1, y2 - y1 - 1}; }

}  // namespace

QColor ToQColor(TColor color, const QPalette& palette) {
  if (IsSystemColor(color)) return SystemColor(SystemColorIndex(color), palette);
  return {RedOf(color), GreenOf(color), BlueOf(color)};
}

QFont ToQFont(const Font& font) {
  QFont result(QString::fromStdString(font.name));
  result.setPixelSize(font.height > 0 ? font.height : 1);
  result.setBold((font.style & fsBold) != 0);
  result.setItalic((font.style & fsItalic) != 0);
  result.setUnderline((font.style & fsUnderline) != 0);
  result.setStrikeOut((font.style & fsStrikeOut) != 0);
  if (font.pitch == FontPitch::Fixed) result.setFixedPitch(true);
  return result;
}

QtCanvas::QtCanvas(QPainter& painter, QPalette palette)
    : painter_(painter), palette_(std::move(palette)) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::UsePen() {
  QPen qpen(ToQColor(pen.color, palette_));
  qpen.setWidth(pen.width > 0 ? pen.width : 1);
  qpen.setStyle(pen.style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
  qpen.setCapStyle(Qt::FlatCap);
  painter_.setPen(qpen);
}

void QtCanvas::UseBrush() {
  if (brush.style == BrushStyle::Clear)
    painter_.setBrush(Qt::NoBrush);
  else
    painter_.setBrush(ToQColor(brush.color, palette_));
}

void QtCanvas::Line(Point from, Point to) {
  UsePen();
  painter_.drawLine(from.x, from.y, to.x, to.y);
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  UsePen();
  UseBrush();
  painter_.drawRect(OutlineRect(x1, y1, x2, y2));
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  UsePen();
  UseBrush();
  painter_.drawEllipse(OutlineRect(x1, y1, x2, y2));
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  const QFont qfont = ToQFont(font);
  painter_.setFont(qfont);
  const QFontMetrics metrics(qfont, painter_.device());
  const QString unicode = ChartDisplayText(FromWindows1252(text));
  painter_.save();
  painter_.translate(x, y);
  // The characters turn with the base line: counter-clockwise on the screen.
  painter_.rotate(-font.escapement / 10.0);
  if (!transparentText && brush.style == BrushStyle::Solid)
    painter_.fillRect(0, 0, metrics.horizontalAdvance(unicode), metrics.height(),
                      ToQColor(brush.color, palette_));
  painter_.setPen(ToQColor(font.color, palette_));
  painter_.drawText(0, metrics.ascent(), unicode);
  painter_.restore();
}

int QtCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(ToQFont(font), painter_.device()).horizontalAdvance(ChartDisplayText(FromWindows1252(text)));
}

int QtCanvas::TextHeight(const std::string& /*text*/) {
  // The height of a text line in the font: ascent plus descent.
  return QFontMetrics(ToQFont(font), painter_.device()).height();
}

}  // namespace orvano::chart
