// The window's side of the "Yogas" page: the page added to the window's pages,
// filled after every GO from the Charts page's natal chart, and choosing an
// entry marks its bodies in that natal chart too. The page keeps its own state
// in an object owned by the page, so the window holds nothing of it.
#pragma once

#include <functional>

class QTabWidget;

namespace orvano::chart {
class TRashi;
}

namespace orvano::app {

// Adds the page to `pages`; `natal` gives the Charts page's natal chart (built
// later than the pages are listed, so it is asked for when needed).
void AddYogasPage(QTabWidget& pages, std::function<chart::TRashi&()> natal);

// Refills the page from the natal chart's horoscope.
void ShowYogasPage(QTabWidget& pages);

}  // namespace orvano::app
