// The yogas of one chart as JSON members: "Yogas", the present entries in
// catalogue order, and "YogaProblems", the catalogue lines that were skipped.
#pragma once

#include <string>

#include "analysis/yoga/yoga_parser.h"
#include "cli/json_writer.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Writes the members into the open object of a calculated horoscope.
void WriteYogasJson(JsonWriter& json, const horoscope::THorosVCL& horoscope,
                    const analysis::yoga::ParsedRules& rules);

}  // namespace orvano::cli
