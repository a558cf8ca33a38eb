// The window's side of the "Annual" page: the page added to the window's
// pages, and filled anew for the Data page's chart after every GO.
#pragma once

class QWidget;

namespace orvano::chart {
class TRashi;
}

namespace orvano::app {

// Adds the "Annual" page at the end of `pages`; `natal` is the Data page's chart.
void AddAnnualPage(QWidget& sheet, const chart::TRashi& natal);

// The natal chart was calculated anew: the page goes to the running year.
void RefreshAnnualPage(QWidget& pages);

}  // namespace orvano::app
