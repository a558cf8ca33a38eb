// The "Dasas" page: a choice of dasa system (the ones that apply to the chart
// marked), the year length, a timeline of the maha dasas with their antar
// dasas and today marked, a tree of the periods to the fifth level (opened
// level by level) with start, end and the native's age at each start, the
// periods running at the Charts page's transit moment, and the Jaimini
// tables: chara karakas, arudha padas, special lagnas and argala.
#pragma once

#include <QObject>
#include <optional>

#include "analysis/clock_time.h"
#include "analysis/dasa/chart_facts.h"
#include "analysis/dasa/dasa_calendar.h"
#include "horoscope/horos_vcl.h"

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace orvano::analysis::dasa {
class DasaSystem;
}

namespace orvano::app {

class DasaTimeline;

class DasasPart : public QObject {
  Q_OBJECT

 public:
  // Builds, names and lays out the controls on `page`, which owns them and this object.
  explicit DasasPart(QWidget& page);

  // A new natal chart; `today` and `moment` are on the birth's clock.
  void Show(const horoscope::THorosVCL& natal, const analysis::ClockTime& today,
            std::optional<analysis::ClockTime> moment);
  // The moment of the running periods moved (the transit date).
  void SetMoment(std::optional<analysis::ClockTime> moment);

  // The page as a printed report: system, running periods, the maha and
  // antar dasas, the timeline and the Jaimini tables.
  void Print(QPagedPaintDevice& device) const;

  QLabel* LabelDasaSystem = nullptr;
  QComboBox* ComboDasaSystem = nullptr;
  QLabel* LabelApplicability = nullptr;
  QLabel* LabelYearLength = nullptr;
  QComboBox* ComboYearLength = nullptr;
  QPushButton* BtnPrintDasas = nullptr;
  DasaTimeline* Timeline = nullptr;
  QLabel* LabelRunning = nullptr;
  QTreeWidget* TreeDasaPeriods = nullptr;
  QTreeWidget* TreeJaimini = nullptr;

 private:
  const analysis::dasa::DasaSystem* ChosenSystem() const;
  analysis::dasa::YearLength ChosenYearLength() const;
  void FillSystems();
  void ShowSystem();
  void ShowRunning();
  void FillJaimini();
  void OpenItem(QTreeWidgetItem* item);
  void AskPrint();

  std::optional<horoscope::THorosVCL> natal_;
  analysis::dasa::ChartFacts facts_;
  analysis::ClockTime birth_;
  analysis::ClockTime today_;
  std::optional<analysis::ClockTime> moment_;
};

}  // namespace orvano::app
