// What the Charts page's further chart choices draw: any of the sixteen
// divisions, or the bhava (house) chart of a house system, each as a sign
// source for the chart component, with the title that names it.
#pragma once

#include <QString>

#include "analysis/house_systems.h"
#include "chart/rashi.h"

namespace orvano::app {

// "D60 Shashtiamsa" for the division at `index` of kDivisionNumbers.
QString DivisionTitle(int index);

// The sources draw the horoscope that `natal` holds at the time of drawing
// (the Data page's chart, in its ayanamsa), or the drawn chart's own while
// `natal` has none calculated.

// Signs of the division at `index` of kDivisionNumbers (0..15).
chart::TRashi::SignSource DivisionSignSource(int index, const chart::TRashi& natal);

// The bhava chart: each body in the sign that stands as many signs on from
// the Lagna's as the house it occupies in the system (house 1 the Lagna's sign).
chart::TRashi::SignSource BhavaSignSource(analysis::HouseSystem system, const chart::TRashi& natal);

// "Bhava chart, Placidus houses": the system used, which is Porphyry where
// the chosen one is undefined at the chart's place.
QString BhavaTitle(const horoscope::THorosVCL& horoscope, analysis::HouseSystem system);

}  // namespace orvano::app
