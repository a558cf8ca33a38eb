// The "Transits for:" part of the Charts page: a date and a time (on the
// transit chart's own clock, zone −5), a "Now" button and arrows a day, a
// month and a year back and forward set the transit chart's moment. Under
// it: the dasa running at that moment (also highlighted in the dasa list),
// sade sati, and each transiting planet's houses from the natal Lagna and
// Moon with the natal Ashtakavarga bindus of its sign.
//
// Until the user picks a moment the part follows the present, and the
// transit chart is the window's own chart of the present moment.
#pragma once

#include <QObject>

class QDate;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class QTreeWidget;
class QWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

// The one step an arrow takes.
enum class TransitStep { kDay, kMonth, kYear };

// date moved by `count` steps; a day the target month lacks becomes its last
// day (31 January + 1 month = 28 or 29 February).
QDate SteppedDate(const QDate& date, TransitStep step, int count);

class TransitsPart : public QObject {
  Q_OBJECT

 public:
  // Builds, names and lays out the controls on `page` (which owns them and
  // this object), 158 pixels high from `top` across the page's classic
  // width. The charts and the dasa list must outlive the page.
  TransitsPart(QWidget& page, int top, chart::TRashi& natal, chart::RashiWidget& transit,
               QTreeWidget& dasaList);

  // After the window calculated its charts (start-up, GO): a picked moment
  // is calculated again, the present one is shown; the lines, the table and
  // the dasa list's highlight follow.
  void Refresh();

  // True until the user picks a moment other than the present.
  bool FollowsNow() const { return followsNow_; }

  QLabel* LabelTransitsFor = nullptr;
  QDateEdit* EditTransitDate = nullptr;
  QTimeEdit* EditTransitTime = nullptr;
  QLabel* LabelTransitZone = nullptr;
  QPushButton* BtnYearBack = nullptr;
  QPushButton* BtnMonthBack = nullptr;
  QPushButton* BtnDayBack = nullptr;
  QPushButton* BtnNow = nullptr;
  QPushButton* BtnDayForward = nullptr;
  QPushButton* BtnMonthForward = nullptr;
  QPushButton* BtnYearForward = nullptr;
  QLabel* LabelRunningDasa = nullptr;
  QLabel* LabelSadeSati = nullptr;
  QTableWidget* TableTransitPlanets = nullptr;

 private:
  void BuildControls(QWidget& page, int top);
  void NameAndOrderControls();
  void ConnectControls();
  void Step(TransitStep step, int count);
  void BackToNow();
  void MomentEdited();
  // Calculates the transit chart at the moment in the edits.
  void CalculatePickedMoment();
  // The edits show the transit chart's moment, without counting as an edit.
  void ShowChartMoment();
  void ShowReading();
  void HighlightDasaRow(int row);

  chart::TRashi& natal_;
  chart::RashiWidget& transitWidget_;
  QTreeWidget& dasaList_;
  bool followsNow_ = true;
};

}  // namespace orvano::app
