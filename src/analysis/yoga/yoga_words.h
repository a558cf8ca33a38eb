// A condition of the rule language said in words, for the page and listings:
// "Jupiter in the 1st, 4th, 7th or 10th house from the Moon".
#pragma once

#include <string>

#include "analysis/yoga/chart_facts.h"
#include "analysis/yoga/yoga_rule.h"

namespace orvano::analysis::yoga {

std::string DescribeExpression(const Expression& expression);

// The words of a cancellation that holds in the chart; for the Mars check's
// exceptions, the exceptions that apply.
std::string CancellationWords(const Expression& cancellation, const ChartFacts& facts);

}  // namespace orvano::analysis::yoga
