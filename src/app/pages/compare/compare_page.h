// The "Compare" page: the Data page's chart under the classic formulas and
// under the precise ephemeris side by side (same birth data, same ayanamsa,
// the precise side with the natal chart's node when that one is Precise):
// each body's longitude in both with the difference in arc seconds, the
// ayanamsa, the derived values that differ (nakshatra, pada, division signs,
// house, motion, sub lord) and the dasa balance and maha dasa dates.
#pragma once

#include "horoscope/horos_vcl.h"

class QLabel;
class QTableWidget;
class QWidget;

namespace orvano::app {

struct ComparePage {
  // What is compared with what, and how many derived values differ.
  QLabel* LabelHeading = nullptr;
  // Rows the ayanamsa, the Lagna and the bodies; columns "Body", "Classic",
  // "Precise", "Difference (\")".
  QTableWidget* TableLongitudes = nullptr;
  // Rows the derived values that differ; columns "Body", "Value", "Classic", "Precise".
  QTableWidget* TableValues = nullptr;
  // The dasa balance at birth under both.
  QLabel* LabelBalance = nullptr;
  // One row for each maha dasa's end; columns the lord and end date under
  // both, the shift in days and "*" where they differ.
  QTableWidget* TableDasa = nullptr;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them; every view is reachable by the Tab key.
ComparePage FillComparePage(QWidget& page);

// Calculates the natal chart's birth data with the other ephemeris (a
// classic chart: the precise one with the same ayanamsa and the mean node; a
// precise chart: the classic one) and fills the views with the two side by side.
void ShowCompare(ComparePage& page, const horoscope::THorosVCL& natal);

}  // namespace orvano::app
