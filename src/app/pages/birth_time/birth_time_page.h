// The "Birth time" page: for the chart of the Data page and a window around
// its birth time (±2 hours unless chosen, up to ±24), the timeline of every
// factor a birth-time error can change. The map is calculated on a worker
// thread whenever the page is shown for a chart it has not mapped, and on
// "Map"; the window stays responsive meanwhile.
#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

#include "analysis/sensitivity.h"
#include "horoscope/types.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QThread;
class QWidget;

namespace orvano::chart {
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

class TimelineView;

class BirthTimePage : public QObject {
  Q_OBJECT

 public:
  // Builds, names and lays out the controls on `page` (which owns them and
  // this object); `natal` is the Data page's chart and outlives the page.
  BirthTimePage(QWidget& page, const chart::TRashi& natal);
  ~BirthTimePage() override;

  // Maps the natal chart's birth data anew, on a worker thread.
  void Map();
  // True while a map is being calculated.
  bool Busy() const { return worker_ != nullptr; }
  // Time the last map took on its worker thread.
  std::chrono::milliseconds LastDuration() const { return lastDuration_; }

  QLabel* LabelChart = nullptr;
  QLabel* LabelWindow = nullptr;
  QSpinBox* SpinWindowHours = nullptr;
  QPushButton* BtnMap = nullptr;
  QLabel* LabelStatus = nullptr;
  TimelineView* Timeline = nullptr;

 signals:
  // A map has been drawn (or has failed); for tests and assistive tools.
  void Mapped();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Job;
  void Show(const Job& job);

  const chart::TRashi& natal_;
  QWidget& page_;
  QThread* worker_ = nullptr;
  // The birth data and window of the map on show, so that showing the page
  // again for the same chart does not map it again.
  std::optional<horoscope::BirthData> mappedBirth_;
  horoscope::CalculationSettings mappedSettings_;
  long long mappedWindow_ = 0;
  bool mapAgain_ = false;
  std::chrono::milliseconds lastDuration_{0};
};

}  // namespace orvano::app
