// The "Explain" page: the user pastes the longitudes another program shows
// for the Data page's birth ("Sun 252.5823", "Moon Sg 12°34'56\"" ...), and the
// page says which settings reproduce them, what explains each difference and
// what is left over per body.
#pragma once

#include "horoscope/horos_vcl.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvano::app {

struct ExplainPage {
  QLabel* LabelValues = nullptr;
  QPlainTextEdit* MemoValues = nullptr;
  QPushButton* BtnExplain = nullptr;
  // The findings in plain words, or what is wrong with the values.
  QLabel* LabelAnswer = nullptr;
  // Rows the bodies given; columns "Body", "Left over (\")".
  QTableWidget* TableResiduals = nullptr;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them.
ExplainPage FillExplainPage(QWidget& page);

// Reads the pasted values and explains them against the natal chart's birth
// and settings; bad lines are named in the answer and nothing is fitted.
void ShowExplanation(ExplainPage& page, const horoscope::THorosVCL& natal);

}  // namespace orvano::app
