// A plain-text account of what a chart shows, for screen readers and other
// assistive tools: which chart, its style and division, each house or sign
// in order with the bodies standing in it, and the aspects when drawn.
#pragma once

#include <string>
#include <string_view>

#include "chart/rashi.h"

namespace orvano::chart {

// The North style lists houses 1..12 with the sign in each; the South and
// East styles list the signs Mesha..Meena with the house each one is,
// counted from the Lagna. It reads the chart as its next drawing will show
// it (transit Lagna included) and changes nothing. For example:
// "Natal chart, North style, D1. House 1, Mesha: Lagna, Sun. House 2,
// Vrishabha: empty. ..."
std::string DescribeChart(const TRashi& chart, std::string_view title);

}  // namespace orvano::chart
