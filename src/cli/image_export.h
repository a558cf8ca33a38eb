// Export of the chart drawing of one horoscope to an image file. The drawing
// needs Qt; a build without Qt links a stand-in that reports so.
#pragma once

#include <string>

#include "horoscope/horos_vcl.h"

namespace orvano::cli {

enum class ImageFormat { Svg, Png };
// The window's "Chart Style" choices; East is the chart's tdBengali style.
enum class ImageStyle { South, North, East };
// The window's "Secondary Chart" choices.
enum class ImageDivision { D1, D3, D7, D9 };

// The size of the window's natal chart.
inline constexpr int kDefaultImageWidth = 353;
inline constexpr int kDefaultImageHeight = 249;
inline constexpr int kMinImageSide = 16;
inline constexpr int kMaxImageSide = 8192;

struct ImageExportRequest {
  ImageFormat format = ImageFormat::Svg;
  std::string path;
  ImageStyle style = ImageStyle::South;
  ImageDivision division = ImageDivision::D1;
  int width = kDefaultImageWidth;
  int height = kDefaultImageHeight;
};

// Draws the calculated horoscope and writes the image file. On failure returns
// false with a one-line reason in error.
bool ExportChartImage(const horoscope::THorosVCL& horoscope, const ImageExportRequest& request,
                      std::string& error);

}  // namespace orvano::cli
