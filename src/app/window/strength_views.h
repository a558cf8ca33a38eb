// The window's side of the "Strength" page: the page made once for the
// window's list of pages, and filled from the natal chart after every GO.
#pragma once

#include "analysis/house_systems.h"
#include "app/pages/strength/strength_page.h"
#include "horoscope/horos_vcl.h"

class QWidget;

namespace orvano::app {

// Builds the page's controls on `sheet`, its print button wired.
void MakeStrengthPage(QWidget& sheet);

// Fills the Strength page, `pages` itself or found under it (if it is there), from the
// natal chart, in the house system the Vargas page shows.
void ShowStrengthViews(QWidget& pages, const horoscope::THorosVCL& natal, analysis::HouseSystem houses);

}  // namespace orvano::app
