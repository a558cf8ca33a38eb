#include "cli/chart_command.h"

#include <string>

#include "cli/analysis_text.h"
#include "cli/chart_json.h"
#include "cli/chart_text.h"
#include "cli/image_export.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

int ReportFailedChart(const horoscope::THorosVCL& horoscope, bool json, std::ostream& out, std::ostream& err) {
  if (json) {
    std::string text;
    AppendChartJson(horoscope, text);
    out << text << '\n';
  } else {
    err << "orvano-cli: the calculation failed for this birth data (arithmetic failure)\n"
        << "orvano-cli: " << horoscope.FailureReason << '\n';
  }
  return 1;
}

int RunChartCommand(const ChartRequest& request, std::ostream& out, std::ostream& err) {
  horoscope::THorosVCL horoscope;
  horoscope.Calculate(request.input.birth, request.input.full, request.input.settings);

  if (!horoscope.Calculated) return ReportFailedChart(horoscope, request.json, out, err);

  // The image comes first: when it fails, standard output stays empty.
  if (request.image) {
    std::string error;
    if (!ExportChartImage(horoscope, *request.image, error)) {
      err << "orvano-cli: " << (request.image->format == ImageFormat::Svg ? "--svg" : "--png")
          << ": " << error << '\n';
      return 1;
    }
  }

  std::string text;
  const AnalysisRequest& analysis = request.input.analysis;
  if (request.json) {
    AppendChartJson(horoscope, text, analysis);
    text += '\n';
  } else {
    AppendChartText(horoscope, text);
    if (analysis.wanted) AppendAnalysisText(horoscope, analysis, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli
