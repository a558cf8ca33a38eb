// A chart drawn into an image file (SVG or PNG) without a window or display,
// as the window shows its natal chart: black lines on white, sign labels and
// bodies shown.
#pragma once

#include <memory>
#include <string>

#include "chart/rashi.h"

namespace orvano::chart {

enum class ChartImageFormat : std::uint8_t { Svg, Png };

struct ChartImageRequest {
  ChartImageFormat format = ChartImageFormat::Svg;
  std::string path;
  TDispStyle style = tdSouth;
  TChartType chart = tcD1;
  int width = 353;
  int height = 249;
};

// Draws the horoscope and writes the file. Creates a Qt application on the
// offscreen platform when the program has none. On failure returns false
// with a one-line reason in error.
bool WriteChartImage(std::shared_ptr<THorosVCL> horoscope, const ChartImageRequest& request,
                     std::string& error);

}  // namespace orvano::chart
