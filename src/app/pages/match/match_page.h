// The "Match" page: the bride is the chart of the "Data" page, the groom is
// typed here or opened from a birth-data file; "Match" shows both birth
// stars side by side, the kuta table with the total out of 36 and the dosha
// adjustment, the ten poruthams and the Mars check, under a heading that
// names both, and "Print..." prints the results as text.
#pragma once

#include <array>

#include "analysis/match.h"
#include "app/birth_data/orv_file_format.h"
#include "horoscope/horos_vcl.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvano::app {

struct MatchPage {
  QLabel* LabelBride = nullptr;
  // The groom's name and birth data, in the order of the "Data" page's boxes.
  QLineEdit* EditName = nullptr;
  QLineEdit* EditYear = nullptr;
  QLineEdit* EditMonth = nullptr;
  QLineEdit* EditDay = nullptr;
  QLineEdit* EditHour = nullptr;
  QLineEdit* EditMin = nullptr;
  QLineEdit* EditTZ = nullptr;
  QLineEdit* EditCorr = nullptr;
  QLineEdit* EditLat = nullptr;
  QLineEdit* EditLng = nullptr;
  QComboBox* ComboAyanamsa = nullptr;
  QPushButton* BtnLoad = nullptr;
  QPushButton* BtnMatch = nullptr;
  QPushButton* BtnPrint = nullptr;
  // Whether the results below are current, or why they are not.
  QLabel* LabelStatus = nullptr;
  // What "Match" fills; Results holds them all and is what is printed.
  QWidget* Results = nullptr;
  // "Match of Ann (A, bride) and Ravi (B, groom)".
  QLabel* LabelHeading = nullptr;
  QTableWidget* TablePersons = nullptr;
  QTableWidget* TableKutas = nullptr;
  QLabel* LabelTotal = nullptr;
  QTableWidget* TablePoruthams = nullptr;
  QLabel* LabelVerdict = nullptr;
  QTableWidget* TableMars = nullptr;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them; every control is reachable by the Tab key, one
// Tab leaves each table, and emptying every groom box clears the results.
MatchPage FillMatchPage(QWidget& page);

// Puts the boxes of a birth-data file into the groom's boxes.
void WriteGroomBoxes(MatchPage& page, const OrvBoxTexts& boxes);

// Fills the result views from the two calculated charts and their match;
// the names are as typed (empty for none).
void ShowMatch(MatchPage& page, const QString& brideName, const horoscope::THorosVCL& bride,
               const horoscope::THorosVCL& groom, const analysis::HoroscopeMatch& match);

// A Match that was refused: the status line gives the reason, and any
// results on show stay, said to be those of the earlier match.
void ShowMatchRefused(MatchPage& page, const QString& reason);

// Empties the results and says that nothing is matched.
void ClearMatch(MatchPage& page);

// Prints the results as text, from the heading naming both, on as many
// pages as they need (one for a match).
void PrintMatch(const MatchPage& page, QPagedPaintDevice& device);

}  // namespace orvano::app
