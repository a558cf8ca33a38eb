// The yogas of one chart as text, grouped; and the whole catalogue listed
// with the sources of its entries.
#pragma once

#include <string>

#include "analysis/yoga/yoga_parser.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

void AppendYogasText(const horoscope::THorosVCL& horoscope, const analysis::yoga::ParsedRules& rules,
                     std::string& out);

void AppendCatalogueText(const analysis::yoga::ParsedRules& rules, std::string& out);

}  // namespace orvano::cli
