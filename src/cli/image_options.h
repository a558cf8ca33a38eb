// The image export options of the chart command: --svg FILE | --png FILE,
// --style, --division and --size.
#pragma once

#include <optional>
#include <string>

#include "cli/image_export.h"

namespace CLI {
class App;
}

namespace orvano::cli {

// The options as typed; absent ones stay empty.
struct ImageArgs {
  std::optional<std::string> svg;
  std::optional<std::string> png;
  std::optional<std::string> style;
  std::optional<std::string> division;
  std::optional<std::string> size;
};

void AddImageOptions(CLI::App& command, ImageArgs& args);

// Converts and checks the options. Without --svg and --png the request stays
// empty; --style, --division and --size then are an error, as they would do
// nothing.
bool ReadImageRequest(const ImageArgs& args, std::optional<ImageExportRequest>& request,
                      std::string& error);

}  // namespace orvano::cli
