// Aspects: which signs (or houses) each classical planet and node aspects,
// and the arrow that the North style draws for each aspect.
#pragma once

#include <array>
#include <cstddef>

#include "chart/canvas.h"
#include "chart/rashi.h"

namespace orvano::chart {

// The sign or house reached by counting N places from Start, Start itself
// being the first: the 7th from 7 is 1, the 10th from 12 is 9.
constexpr int CountFrom(int Start, int N) {
  const int s = Start + N - 1;
  return s > 12 ? s - 12 : s;
}

// Aspect distances of one planet and the Asp fields receiving the results.
struct AspectRow {
  std::array<int, 3> distances{};
  std::array<AspField, 3> receivers{};
  std::size_t count = 0;
};

// Planets 1..9 by body index (Sun, Mercury, Venus, Mars, Jupiter, Saturn,
// Moon, Rahu, Ketu) aspect; AspWhichOne chooses among them.
constexpr int kLastAspectingPlanet = 9;
constexpr bool IsAspectingPlanet(int body) { return body >= 1 && body <= kLastAspectingPlanet; }
// The row of planet 1..9; throws std::out_of_range for another value.
const AspectRow& AspectRowOf(int planet);

// Line from (X1, Y1) to (X2, Y2) with a head of two strokes at the second
// point, each HeadLength long and HeadAngle degrees off the line. Computed
// in single precision, the stroke ends rounded to nearest (halves to even).
// Two equal points give the line alone: a head has no direction then.
void DrawArrow(Canvas& canvas, int X1, int Y1, int X2, int Y2, int HeadAngle, int HeadLength);

}  // namespace orvano::chart
