#include "chart/canvas.h"

namespace orvano::chart {
namespace {

// a * b / c rounded to nearest, halves away from zero (the classic MulDiv).
int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  const long long q = product >= 0 ? (product + half) / c : (product - half) / c;
  return static_cast<int>(q);
}

}  // namespace

int Font::Size() const { return MulDiv(height, 72, kPixelsPerInch); }

void Font::SetSize(int points) { height = MulDiv(points, kPixelsPerInch, 72); }

void Canvas::LineTo(int x, int y) {
  Line(penPos_, {x, y});
  penPos_ = {x, y};
}

}  // namespace orvano::chart
