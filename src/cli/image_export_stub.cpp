// Image export of a build without Qt: the chart drawing is not there.
#include "cli/image_export.h"

namespace orvano::cli {

bool ExportChartImage(const horoscope::THorosVCL& /*horoscope*/,
                      const ImageExportRequest& /*request*/, std::string& error) {
  error = "image export needs a build with Qt";
  return false;
}

}  // namespace orvano::cli
