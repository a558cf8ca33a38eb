#include "chart/aspects.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace orvano::chart {
namespace {

using enum AspField;

const std::array<AspectRow, kLastAspectingPlanet + 1> kAspectRows = {{
    {},                                             // 0: none
    {{7}, {Ravi}, 1},                               // Sun
    {{7}, {Mercury}, 1},                            // Mercury
    {{7}, {Venus}, 1},                              // Venus
    {{7, 4, 8}, {Mars1, Mars2, Mars3}, 3},          // Mars
    {{7, 5, 9}, {Jupiter1, Jupiter2, Jupiter3}, 3}, // Jupiter
    {{7, 3, 10}, {Saturn1, Saturn2, Saturn3}, 3},   // Saturn
    {{7}, {Chandra}, 1},                            // Moon
    {{5, 9}, {Rahu1, Rahu2}, 2},                    // Rahu
    {{5, 9}, {Ketu1, Ketu2}, 2},                    // Ketu
}};

// Nearest integer, halves to the even one (the default rounding mode),
// held inside the int range.
int Nearest(double v) {
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::nearbyint(v), kLow, kHigh));
}

}  // namespace

const AspectRow& AspectRowOf(int planet) {
  if (!IsAspectingPlanet(planet)) throw std::out_of_range("no aspect row for this body");
  return kAspectRows[static_cast<std::size_t>(planet)];
}

void DrawArrow(Canvas& canvas, int X1, int Y1, int X2, int Y2, int HeadAngle, int HeadLength) {
  canvas.MoveTo(X1, Y1);
  canvas.LineTo(X2, Y2);
  const float dx = static_cast<float>(X2 - X1);
  const float dy = static_cast<float>(Y1 - Y2);  // y upwards
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0f) return;
  constexpr float kPi = std::numbers::pi_v<float>;
  // The quotient cannot exceed 1 but is held to it, so that asin never fails.
  float t = std::asin(std::min(1.0f, std::fabs(dy) / len));
  if (dx < 0.0f) t = kPi - t;
  if (dy < 0.0f) t = 2.0f * kPi - t;
  const float a = static_cast<float>(HeadAngle) / 360.0f * 2.0f * kPi;
  for (const float direction : {t + a, t - a}) {
    const float c = std::cos(direction);
    const float s = std::sin(direction);
    canvas.MoveTo(X2, Y2);
    canvas.LineTo(Nearest(X2 - HeadLength * static_cast<double>(c)),
                  Nearest(Y2 + HeadLength * static_cast<double>(s)));
  }
}

}  // namespace orvano::chart
