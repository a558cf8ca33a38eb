// Image export of a build with Qt: the chart component draws the horoscope.
#include <memory>

#include "chart/chart_image.h"
#include "cli/image_export.h"

namespace orvano::cli {
namespace {

chart::TDispStyle ChartStyle(ImageStyle style) {
  switch (style) {
    case ImageStyle::North: return chart::tdNorth;
    case ImageStyle::East: return chart::tdBengali;
    case ImageStyle::South: break;
  }
  // South, and any value outside the enumerators, ends up here.
  return chart::tdSouth;
}

chart::TChartType ChartDivision(ImageDivision division) {
  switch (division) {
    case ImageDivision::D3: return chart::tcD3;
    case ImageDivision::D7: return chart::tcD7;
    case ImageDivision::D9: return chart::tcD9;
    case ImageDivision::D1: break;
  }
  return chart::tcD1;
}

}  // namespace

bool ExportChartImage(const horoscope::THorosVCL& horoscope, const ImageExportRequest& request,
                      std::string& error) {
  // The fields are filled by position, so their order must follow ChartImageRequest; width and
  // height are both int, and swapping them would still compile.
  const chart::ChartImageRequest drawing{
      request.format == ImageFormat::Png ? chart::ChartImageFormat::Png
                                         : chart::ChartImageFormat::Svg,
      request.path, ChartStyle(request.style), ChartDivision(request.division), request.width,
      request.height};
  // The caller lends the horoscope by reference, but the drawing code is handed a shared pointer,
  // so it gets a heap copy of its own and the caller's object is neither shared nor changed.
  return chart::WriteChartImage(std::make_shared<horoscope::THorosVCL>(horoscope), drawing, error);
}

}  // namespace orvano::cli
