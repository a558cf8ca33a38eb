// The further chart choices beside the right panel's four: "More divisions"
// draws any of the sixteen divisions, or the bhava (house) chart, of the
// natal chart in the divisional chart, whose title then says what it shows; "Houses" picks the
// house system of the bhava chart and of the KP tables, and a note under it
// says when the system is undefined at the chart's place and Porphyry
// stands in. Picking one of the panel's four choices again ends the further
// choice.
#pragma once

#include "analysis/house_systems.h"

class QComboBox;
class QFrame;
class QLabel;
class QWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

class RadioGroup;

struct MoreCharts {
  QLabel* LabelDivisions = nullptr;
  // Item 0 "Panel choice", then the sixteen divisions, then "Bhava chart".
  QComboBox* ComboDivisions = nullptr;
  QLabel* LabelHouses = nullptr;
  // The house systems in the order of analysis::HouseSystem, Porphyry first.
  QComboBox* ComboHouses = nullptr;
  // Why the chosen system is not used here; empty otherwise.
  QLabel* LabelHousesNote = nullptr;
  // On the Charts page, under the divisional chart: what a further choice shows.
  QLabel* LabelChartTitle = nullptr;
  // The page's classic "Divisional Chart" caption, hidden while a title names
  // the further choice instead (not owned).
  QLabel* ClassicCaption = nullptr;
  // Where the choice is drawn, and the chart it draws (not owned).
  chart::RashiWidget* Divisional = nullptr;
  const chart::TRashi* Natal = nullptr;
};

inline constexpr int kBhavaChartItem = 17;

// Creates, names (for assistive tools) and lays out the controls: the two
// drop-downs and the note at the foot of the panel's layout, the title on
// the Charts page under `divisional`. The choices draw `natal`'s horoscope
// in `divisional` and give way to a click on `secondaryChart`.
MoreCharts FillMoreCharts(QFrame& panel, QWidget& chartsPage, RadioGroup& secondaryChart,
                          chart::RashiWidget& divisional, const chart::TRashi& natal, QLabel& classicCaption);

analysis::HouseSystem ChosenHouseSystem(const MoreCharts& choices);

// Draws the chosen chart anew, with its title and the house note; for a new
// horoscope (after GO) and a new house system.
void ShowChosenChart(const MoreCharts& choices);

}  // namespace orvano::app
