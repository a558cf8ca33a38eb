// The "Annual" page: the Tajaka chart of one year of the Data page's chart.
// The completed years (a spin box, at first the running year) and the chart
// (the year's, one of its twelve months, or the Tithi Pravesha) are chosen
// at the top; the natal chart and the annual chart stand side by side in the
// style of the natal chart, the muntha named under the annual chart; below
// them the year's tables (office-bearers and strengths, sahams, Tajaka yogas,
// Mudda and Patyayini dasas) on tabs; "Print report" prints all of it on one
// page.
#pragma once

#include <QObject>
#include <optional>

#include "analysis/annual/annual_chart.h"
#include "horoscope/horos_vcl.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;
class QPagedPaintDevice;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

class AnnualPage : public QObject {
  Q_OBJECT

 public:
  // Builds, names (for assistive tools) and lays out the controls on `page`,
  // which owns them and this object; `natal` is the Data page's chart and
  // outlives the page.
  AnnualPage(QWidget& page, const chart::TRashi& natal);

  // The natal chart was calculated anew: the age goes to the running year
  // (completed years at `todayYear`-`todayMonth`-`todayDay`) and the views are filled.
  void NatalChanged(int todayYear, int todayMonth, int todayDay);
  // Casts the chosen chart and fills the views; nothing without a natal chart.
  void Show();
  // The report on one page of `device` (a printer or a PDF file).
  void PrintReport(QPagedPaintDevice& device) const;

  const std::optional<analysis::annual::AnnualChart>& Annual() const { return annual_; }

  QLabel* LabelAge = nullptr;
  QSpinBox* SpinAge = nullptr;
  QComboBox* ComboChart = nullptr;
  QPushButton* BtnPrint = nullptr;
  QLabel* LabelYear = nullptr;
  chart::RashiWidget* RashiNatal = nullptr;
  chart::RashiWidget* RashiAnnual = nullptr;
  QLabel* LabelMuntha = nullptr;
  QTabWidget* TabsTables = nullptr;
  QTableWidget* TableLords = nullptr;
  QTableWidget* TableSahams = nullptr;
  QTableWidget* TableYogas = nullptr;
  QTableWidget* TableDasas = nullptr;

 signals:
  // The views were filled anew (for tests and assistive tools).
  void Shown();

 protected:
  // The page coming into view takes the chart style chosen meanwhile.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowStyle();
  void AskPrint();

  const chart::TRashi& natal_;
  std::optional<analysis::annual::AnnualChart> annual_;
};

}  // namespace orvano::app
