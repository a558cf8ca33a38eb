// The window's side of the "Yogas" page: the page added to the window's pages,
// filled after every GO from the Charts page's natal chart, and choosing an
// entry marks its bodies in that natal chart too. The page keeps its own state
// in an object owned by the page, so the window holds nothing of it.
#pragma once

#include <functional>

class QWidget;

namespace orvano::chart {
class TRashi;
}

namespace orvano::app {

// Builds the page on `sheet`; `natal` gives the Charts page's natal chart.
void AddYogasPage(QWidget& sheet, std::function<chart::TRashi&()> natal);

// Refills the page (found among `pages`' children) from the natal chart's horoscope.
void ShowYogasPage(QWidget& pages);

}  // namespace orvano::app
