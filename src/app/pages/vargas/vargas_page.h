// The "Vargas" page: the varga table of the Data page's chart (the Lagna and
// the bodies in the sixteen divisions, dignities marked, with each planet's
// Vimsopaka strength) and its KP section: the cusps of the chosen house
// system with their sign, star, sub and sub-sub lords, the four levels of
// significators of each house and the ruling planets of the birth and of the
// moment of judgement.
#pragma once

#include <memory>

#include "analysis/house_systems.h"
#include "app/pages/vargas/ruling_planets.h"
#include "horoscope/horos_vcl.h"

class QLabel;
class QTableWidget;
class QWidget;

namespace orvano::app {

struct VargasPage {
  // How the cells mark own sign, exaltation and debilitation.
  QLabel* LabelLegend = nullptr;
  // Rows the Lagna and the bodies; columns "Body", D1 .. D60, "Vimsopaka".
  QTableWidget* TableVargas = nullptr;
  // The house system used, and why it is not the chosen one where it is not.
  QLabel* LabelKp = nullptr;
  QTableWidget* TableCusps = nullptr;
  QTableWidget* TableSignificators = nullptr;
  RulingPlanetsPart Ruling;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them; every view is reachable by the Tab key, and one
// Tab leaves each table.
VargasPage FillVargasPage(QWidget& page);

// Fills the views from a calculated horoscope, the KP section in `system`;
// `clock` (which outlives the page) gives the present moment of judgement.
void ShowVargas(VargasPage& page, const std::shared_ptr<const horoscope::THorosVCL>& horoscope,
                analysis::HouseSystem system, const chart::Clock& clock);

}  // namespace orvano::app
