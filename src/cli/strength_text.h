// The strengths of one chart as text: the Vedic day, the Shadbala table with
// every sub-part, Ishta and Kashta, Bhava Bala, the reduced Ashtakavarga
// and the upagrahas.
#pragma once

#include <string>

#include "analysis/strength/strength_report.h"

namespace orvano::cli {

void AppendStrengthText(const analysis::StrengthReport& report, const analysis::StrengthOptions& options, double zone,
                        std::string& out);

}  // namespace orvano::cli
