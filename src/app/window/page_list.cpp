// The list of pages. Pages are built in this order, so a page may use the
// pages above it (the Birth time page maps the Charts page's natal chart).
#include "app/window/page_list.h"

#include <QtGlobal>

#include "app/widgets/growing_layout.h"
#include "app/window/annual_views.h"
#include "app/window/main_window.h"
#include "app/window/strength_views.h"
#include "app/window/yoga_views.h"

namespace orvano::app {
namespace {

// The "Transits for:" part starts under the classic controls of the Charts page.
constexpr int kChartsPageBottom = 528;

using Sheet = QWidget&;
using Setup = const ChartControlSetup&;

// One line a page.
constexpr PageListEntry kPageList[] = {
    {QT_TRANSLATE_NOOP("PageList", "Data"), [](TFormOrvano& f, Sheet s, Setup c) { f.TabSheetData = &s; f.Data = BuildDataPage(s, kClassicPageSize.width() - 4, c); }},
    {QT_TRANSLATE_NOOP("PageList", "Charts"), [](TFormOrvano& f, Sheet s, Setup c) { f.TabSheetCharts = &s; f.Charts = BuildChartsPage(s, c); f.Transits = new TransitsPart(s, kChartsPageBottom, f.Charts.Main(), *f.Charts.RashiTransit, *f.Charts.ListViewDasa); }},
    {QT_TRANSLATE_NOOP("PageList", "Details"), [](TFormOrvano& f, Sheet s, Setup) { f.TabSheetDetails = &s; f.Details = BuildDetailsPage(s, kClassicPageSize.height()); }},
    {QT_TRANSLATE_NOOP("PageList", "Celtic"), [](TFormOrvano& f, Sheet s, Setup) { f.TabSheetCeltic = &s; f.Celtic = BuildCelticPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "About Orvano"), [](TFormOrvano& f, Sheet s, Setup) { f.TabSheetAbout = &s; f.About = FillAboutPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Match"), [](TFormOrvano& f, Sheet s, Setup) { f.TabSheetMatch = &s; f.Match = FillMatchPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Vargas"), [](TFormOrvano& f, Sheet s, Setup) { f.TabSheetVargas = &s; f.Vargas = FillVargasPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Birth time"), [](TFormOrvano& f, Sheet s, Setup) { f.BirthTime = new BirthTimePage(s, f.Charts.Main()); }},
    {QT_TRANSLATE_NOOP("PageList", "Compare"), [](TFormOrvano& f, Sheet s, Setup) { f.TabSheetCompare = &s; f.Compare = FillComparePage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Strength"), [](TFormOrvano&, Sheet s, Setup) { MakeStrengthPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Dasas"), [](TFormOrvano& f, Sheet s, Setup) { f.AddDasasPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Yogas"), [](TFormOrvano& f, Sheet s, Setup) { AddYogasPage(s, [&f]() -> chart::TRashi& { return f.Charts.Main(); }); }},
    {QT_TRANSLATE_NOOP("PageList", "Annual"), [](TFormOrvano& f, Sheet s, Setup) { AddAnnualPage(s, f.Charts.Main()); }},
    {QT_TRANSLATE_NOOP("PageList", "Charts list"), [](TFormOrvano& f, Sheet s, Setup) { f.AddChartListPage(s); }},
    {QT_TRANSLATE_NOOP("PageList", "Explain"), [](TFormOrvano& f, Sheet s, Setup) { f.AddExplainPage(s); }},
};

}  // namespace

std::span<const PageListEntry> PageList() { return kPageList; }

}  // namespace orvano::app
