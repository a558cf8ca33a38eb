// Where the South and East layouts write each sign's label and bodies.
#pragma once

#include <array>

#include "chart/canvas.h"
#include "chart/layouts.h"
#include "chart/rashi.h"

namespace orvano::chart {

struct SignPlace {
  Point label;   // top-left corner of the sign label
  Point bodies;  // top-left corner of the sign's body line
};

// Index 1..12 by sign; index 0 unused.
using SignPlaces = std::array<SignPlace, 13>;

// Labels in the number font; bodies in the planet font turned pure blue,
// its size first set to bodyPoints unless that is 0 (size kept), each body
// line kept whole inside the chart's frame.
void WriteSigns(const TRashi& chart, Canvas& canvas, const SignTexts& signText,
                const SignPlaces& places, int bodyPoints);

}  // namespace orvano::chart
