// Runs the match command: two calculations, then text or JSON.
#include "cli/match_command.h"

#include <string>

#include "analysis/match.h"
#include "cli/match_json.h"
#include "cli/match_text.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

int RunMatchCommand(const MatchRequest& request, std::ostream& out, std::ostream& err) {
  horoscope::THorosVCL brideChart;
  horoscope::THorosVCL groomChart;
  brideChart.Calculate(request.bride.chart.birth, request.bride.chart.full);
  groomChart.Calculate(request.groom.chart.birth, request.groom.chart.full);
  const MatchSide bride{brideChart, request.bride.name};
  const MatchSide groom{groomChart, request.groom.name};

  std::string text;
  if (request.json) {
    AppendMatchJson(bride, groom, text);
    text += '\n';
    out << text;
    return out.flush() && brideChart.Calculated && groomChart.Calculated ? 0 : 1;
  }
  const auto match = analysis::MatchHoroscopes(brideChart, groomChart);
  if (!match) {
    err << "orvano-cli: the calculation failed for the " << (brideChart.Calculated ? "groom's" : "bride's")
        << " birth data (arithmetic failure)\n";
    return 1;
  }
  AppendMatchText(bride, groom, *match, text);
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli
