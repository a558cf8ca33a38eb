// The sign dasas of the Jaimini school: Chara dasa in K.N. Rao's method and
// in the Parasara method as P.V.R. Narasimha Rao gives it, and Narayana dasa.
// Sign dasas start at birth (no balance); a maha dasa lasts the years counted
// from its sign to the sign's lord, and the second round of the twelve signs
// gives each sign twelve years less its first.
#pragma once

#include <vector>

#include "analysis/dasa/dasa_system.h"

namespace orvano::analysis::dasa {

const DasaSystem& CharaDasaKnRao();
const DasaSystem& CharaDasaParasara();
const DasaSystem& NarayanaDasa();

// Narayana dasa of any set of sign positions (a natal chart, an annual
// chart's): the periods to `levels` levels, years from the chart's moment.
std::vector<DasaPeriod> NarayanaDasaPeriods(const ChartFacts& facts, int levels);

// The years of a sign's first-round dasa in each method, 0..13.
int CharaYearsKnRao(const ChartFacts& facts, int sign);
int SignDasaYearsParasara(const ChartFacts& facts, int sign);

}  // namespace orvano::analysis::dasa
