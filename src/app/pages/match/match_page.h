// The "Match" page: the bride is the chart of the "Data" page, the groom is
// typed here or opened from a birth-data file; "Match" shows both birth
// stars side by side, the kuta table with the total out of 36 and the dosha
// adjustment, the ten poruthams and the Mars check, and "Print..." prints
// the results on one page.
#pragma once

#include <array>

#include "analysis/match.h"
#include "app/pages/data/orv_file/orv_file_format.h"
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
  // The groom's birth data, in the order of the "Data" page's boxes.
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
  // What "Match" fills; Results holds them all and is what is printed.
  QWidget* Results = nullptr;
  QTableWidget* TablePersons = nullptr;
  QTableWidget* TableKutas = nullptr;
  QLabel* LabelTotal = nullptr;
  QTableWidget* TablePoruthams = nullptr;
  QLabel* LabelVerdict = nullptr;
  QTableWidget* TableMars = nullptr;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them; every control is reachable by the Tab key.
MatchPage FillMatchPage(QWidget& page);

// The groom's birth data from the boxes. Throws ConvertError (numeric_text.h)
// for a box that holds no number; the window's error handler shows it.
horoscope::BirthData ReadGroomBirthData(const MatchPage& page);

// Puts the boxes of a birth-data file into the groom's boxes.
void WriteGroomBoxes(MatchPage& page, const OrvBoxTexts& boxes);

// Fills the result views from the two calculated charts and their match.
void ShowMatch(MatchPage& page, const horoscope::THorosVCL& bride, const horoscope::THorosVCL& groom,
               const analysis::HoroscopeMatch& match);

// Paints the results, scaled to fit, on the first page of the device.
void PrintMatch(const MatchPage& page, QPagedPaintDevice& device);

}  // namespace orvano::app
