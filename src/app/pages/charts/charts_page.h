// The "Charts" page: natal and transit charts under a header (the natal one
// captioned with its ephemeris when Precise), the divisional chart, the dasa
// list with its summary and the Ashtakavarga list. The page builds, names
// (for assistive tools) and lays out its own controls, and fills its lists
// from the natal horoscope.
#pragma once

class QHeaderView;
class QLabel;
class QTreeWidget;
class QWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::horoscope {
class THorosVCL;
}

namespace orvano::app {

struct ChartControlSetup;
class GrowingLayout;

struct ChartsPage {
  QHeaderView* HeaderControl1 = nullptr;
  chart::RashiWidget* RashiMain = nullptr;
  chart::RashiWidget* RashiTransit = nullptr;
  chart::RashiWidget* RashiDivisional = nullptr;
  QLabel* Label11 = nullptr;
  QTreeWidget* ListViewDasa = nullptr;
  QLabel* LabelBalDasa = nullptr;
  QTreeWidget* ListViewAshtak = nullptr;
  QLabel* Label12 = nullptr;
  // Under the natal chart, which gives it room, while the natal chart is
  // Precise: names the ephemeris and the node. Hidden with Classic.
  QLabel* LabelEphemeris = nullptr;
  // The page's layout, given once the page is complete (charts_growth.h),
  // before the first ShowEphemerisCaption.
  GrowingLayout* Layout = nullptr;

  // The chart component inside each chart control.
  chart::TRashi& Main() const;
  chart::TRashi& Transit() const;
  chart::TRashi& Divisional() const;

  void FillDasaList(const horoscope::THorosVCL& natal);
  void FillAshtakList(const horoscope::THorosVCL& natal);
  void ShowEphemerisCaption(const horoscope::THorosVCL& natal);
};

// Creates the page's controls on `page` (the page owns them).
ChartsPage BuildChartsPage(QWidget& page, const ChartControlSetup& charts);

}  // namespace orvano::app
