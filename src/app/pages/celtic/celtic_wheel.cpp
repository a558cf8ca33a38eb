/*
 * Paints the wheel in layers: filled circles, twelve spokes, a smaller filled circle over their
 * inner ends, then the sign numbers and the body labels. Both text steps take the same Lagna sign
 * index, so numbers and labels turn together. Pen, brush and font are state of the shared canvas
 * that the drawing steps change and leave changed; only the rotated text puts its font back.
 */
#include "app/pages/celtic/celtic_wheel.h"

#include <QPainter>
#include <cmath>
#include <cstdio>

#include "chart/qt_canvas.h"
#include "horoscope/arithmetic.h"
#include "horoscope/name_tables.h"

namespace orvano::app {
namespace {

using horoscope::DegToRad;

// x rounded to the nearest integer, halves to the even neighbour. The wheel
// works in pixels and degrees; anything else (a longitude that is not a
// number) gives 0 rather than an undefined conversion.
int Nearest(double x) {
  const double rounded = std::nearbyint(x);
  return std::fabs(rounded) < 1e6 ? static_cast<int>(rounded) : 0;
}

// The sign of the Lagna counted from 0, t = floor(longitude / 30), kept in
// 0..11.
int LagnaSignIndex(double lagnaLongitude) {
  const double sign = std::floor(lagnaLongitude / 30);
  if (!(std::fabs(sign) < 1e6)) return 0;
  // % keeps the sign of its left side, so 12 is added before the second one: -10 degrees gives -1,
  // then 11, and 365 gives 12, then 0.
  return (static_cast<int>(sign) % 12 + 12) % 12;
}

// The label of a body: 58 blanks carry it from the centre out into the ring.
std::string BodyLabel(int body, double longitude) {
  char degrees[32];
  std::snprintf(degrees, sizeof degrees, " %3.1f", longitude);
  return std::string(58, ' ') +
         std::string(horoscope::names::kBodyAbbreviation[static_cast<std::size_t>(body)]) + degrees;
}

void DrawSignNumbers(chart::Canvas& canvas, double cx, double cy, int lagnaSign) {
  canvas.font.color = chart::kPureBlue;
  canvas.brush.style = chart::BrushStyle::Clear;
  // The slots run clockwise from just below three o'clock, as y grows downwards, while the number
  // falls by one. The Lagna's own number, lagnaSign + 1, so comes at i = 5, 165 degrees. For
  // lagnaSign 11 the count starts at 17 - 12 = 5 and reaches 12 there.
  int number = lagnaSign + 6;
  if (number > 12) number -= 12;
  for (int i = 0; i < 12; ++i) {
    const double a = (30.0 * i + 15) * DegToRad;
    char text[12];
    std::snprintf(text, sizeof text, "%2.2d", number);
    canvas.TextOut(Nearest(cx + (cx - 10) * std::cos(a) - 5), Nearest(cy + (cx - 10) * std::sin(a) - 5),
                   text);
    if (--number < 1) number = 12;
  }
}

void DrawBodyLabels(chart::Canvas& canvas, double cx, double cy, int lagnaSign,
                    const BodyLongitudes& bodyLongitude) {
  canvas.font.color = chart::kPureRed;
  canvas.brush.style = chart::BrushStyle::Clear;
  for (int body = 0; body < horoscope::kBodyCount; ++body) {
    const double longitude = bodyLongitude[static_cast<std::size_t>(body)];
    // Counted from the start of the Lagna's sign, as the numbers are: with lagnaSign 11 a body at
    // 15 degrees gives -315, then 45.
    double v = longitude - 30.0 * lagnaSign;
    if (v < 0) v += 360;
    TextOutRotated(canvas, Nearest(v), Nearest(cx), Nearest(cy), BodyLabel(body, longitude));
  }
}

}  // namespace

void TextOutRotated(chart::Canvas& canvas, int angle, int x, int y, const std::string& text) {
  const chart::Font previous = canvas.font;
  // Escapement is in tenths of a degree. The half turn puts angle 0 at nine o'clock, so 45 becomes
  // 2250.
  canvas.font.escapement = (angle + 180) * 10;
  canvas.font.orientation = canvas.font.escapement;
  canvas.TextOut(x, y, text);
  canvas.font = previous;
}

void DrawCelticWheel(chart::Canvas& canvas, int width, int height,
                     const BodyLongitudes& bodyLongitude) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double r = cx - WheelMargin;
  canvas.pen = chart::Pen{chart::kBlack, 1, chart::PenStyle::Solid};
  canvas.brush = chart::Brush{chart::kWhite, chart::BrushStyle::Solid};
  canvas.font.name = "Arial";
  canvas.font.SetSize(8);

  canvas.Ellipse(0, 0, width, height);
  canvas.Ellipse(WheelMargin, WheelMargin, width - WheelMargin, height - WheelMargin);
  for (int i = 0; i < 12; ++i) {
    const double a = 30.0 * i * DegToRad;
    canvas.MoveTo(Nearest(cx), Nearest(cy));
    canvas.LineTo(Nearest(cx + r * std::cos(a)), Nearest(cy + r * std::sin(a)));
  }
  // The white fill hides the spokes within this circle, so it has to come after them and before
  // the labels.
  constexpr int kInner = WheelMargin + 100;
  canvas.Ellipse(kInner, kInner, width - kInner, height - kInner);

  const int lagnaSign = LagnaSignIndex(bodyLongitude[horoscope::kLagna]);
  canvas.font.name = "Arial";
  DrawSignNumbers(canvas, cx, cy, lagnaSign);
  DrawBodyLabels(canvas, cx, cy, lagnaSign, bodyLongitude);
}

QImage NewCelticPicture() {
  QImage picture(kCelticPictureSize, kCelticPictureSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

void DrawCelticPicture(QImage& picture, const BodyLongitudes& bodyLongitude) {
  QPainter painter(&picture);
  chart::QtCanvas canvas(painter);
  DrawCelticWheel(canvas, picture.width(), picture.height(), bodyLongitude);
}

}  // namespace orvano::app
