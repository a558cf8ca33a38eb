// How the Charts page grows with the window: the three charts take the new
// room (the natal and transit charts side by side, the divisional chart
// below), the dasa and Ashtakavarga lists take the rest of the right half,
// and the "Transits for:" part keeps its height at the foot, its lines and
// table as wide as the page.
#pragma once

class QLabel;

namespace orvano::app {

struct ChartsPage;
class TransitsPart;

// Lays out the page of `charts`, with the transits part and the divisional
// chart's title that others put on it.
void LetChartsPageGrow(ChartsPage& charts, TransitsPart& transits, QLabel& chartTitle);

}  // namespace orvano::app
