// The "Strength" page: the Vedic day of the birth, a bar picture of the
// seven planets' Shadbala against their required minimums with the table of
// every sub-part under it, Ishta and Kashta, a bar picture and table of the
// twelve houses' Bhava Bala, the reduced Ashtakavarga with its pindas and the
// upagrahas in the sixteen divisions. Every number's cell names its rule in
// a tooltip; the page prints as a whole.
#pragma once

#include <QString>

#include "analysis/strength/strength_report.h"

class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvano::app {

class StrengthBars;

struct StrengthPage {
  QWidget* Contents = nullptr;  // everything that prints
  QLabel* LabelDay = nullptr;
  StrengthBars* BarsShadbala = nullptr;
  QTableWidget* TableShadbala = nullptr;
  QTableWidget* TableIshtaKashta = nullptr;
  StrengthBars* BarsBhava = nullptr;
  QTableWidget* TableBhava = nullptr;
  QTableWidget* TableAshtakavarga = nullptr;
  QTableWidget* TablePindas = nullptr;
  QTableWidget* TableUpagrahas = nullptr;
  QLabel* LabelConventions = nullptr;
  QPushButton* ButtonPrint = nullptr;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them; every view is reachable by the Tab key.
StrengthPage FillStrengthPage(QWidget& page);

// Fills the views; zone is the birth clock's, on which sunrise is shown.
void ShowStrength(StrengthPage& page, const analysis::StrengthReport& report, const analysis::StrengthOptions& options,
                  double zone);

// The page's contents, scaled to the paper's width, over as many pages as
// they need.
void PrintStrength(const StrengthPage& page, QPagedPaintDevice& device);

// The page's title, for the window's list of pages.
QString StrengthPageTitle();

}  // namespace orvano::app
