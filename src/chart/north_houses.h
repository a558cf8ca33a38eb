// Houses of the North layout: counted from the Lagna sign, running
// counter-clockwise from the top of the inner diamond.
#pragma once

#include "chart/canvas.h"

namespace orvano::chart {

// House 1..12 of sign 1..12 when sign L stands in house 1.
constexpr int HouseOfSign(int sign, int L) { return sign >= L ? sign - L + 1 : sign - L + 13; }
// Sign standing in house 1..12 when sign L stands in house 1.
constexpr int SignInHouse(int house, int L) {
  const int s = L + house - 1;
  return s > 12 ? s - 12 : s;
}

// Base point of house 1..12 in a chart of W + 1 by H + 1 pixels; the house
// labels, the bodies and the aspect arrows are placed from it. Throws
// std::out_of_range for another house.
Point HouseCentre(int House, int W, int H);

}  // namespace orvano::chart
