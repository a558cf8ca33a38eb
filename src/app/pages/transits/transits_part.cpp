// The "Transits for:" part: its controls, the moment they set and what is
// read at that moment.
#include "app/pages/transits/transits_part.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <algorithm>
#include <array>

#include "analysis/transit.h"
#include "app/pages/transits/transit_texts.h"
#include "app/platform/desktop_colours.h"
#include "app/widgets/result_line.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "TransitsPart" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(TransitsPart)
};

}  // namespace

namespace {

constexpr int kRowHeight = 20;
constexpr int kTableTop = 56;
constexpr int kTableHeight = 100;
constexpr int kRowNameWidth = 95;
constexpr int kPlanetColumnWidth = 52;
// The running antar dasa's row in the dasa list: pale green, as the transit chart.
const QColor kRunningDasaColour(0xC0, 0xFF, 0xC0);

QPushButton* MakeStepButton(QWidget& page, const QString& caption, const QString& name, int left, int top,
                            int width) {
  auto* button = new QPushButton(caption, &page);
  button->setGeometry(left, top, width, kRowHeight);
  button->setAccessibleName(name);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

QLabel* MakeLine(QWidget& page, int left, int top, int width) {
  auto* label = new QLabel(&page);
  label->setGeometry(left, top, width, 14);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);  // read by screen readers on the tab chain
  return label;
}

}  // namespace

QDate SteppedDate(const QDate& date, TransitStep step, int count) {
  switch (step) {
    case TransitStep::kDay: return date.addDays(count);
    case TransitStep::kMonth: return date.addMonths(count);
    case TransitStep::kYear: return date.addYears(count);
  }
  return date;
}

TransitsPart::TransitsPart(QWidget& page, int top, chart::TRashi& natal, chart::RashiWidget& transit,
                           QTreeWidget& dasaList)
    : QObject(&page), natal_(natal), transitWidget_(transit), dasaList_(dasaList) {
  BuildControls(page, top);
  NameAndOrderControls();
  ConnectControls();
}

void TransitsPart::BuildControls(QWidget& page, int top) {
  const int y = top + 2;
  LabelTransitsFor = new QLabel(PageText::tr("Transits for:"), &page);
  LabelTransitsFor->setGeometry(4, y, 64, kRowHeight);
  EditTransitDate = new QDateEdit(&page);
  EditTransitDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  EditTransitDate->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  EditTransitDate->setGeometry(70, y, 90, kRowHeight);
  EditTransitTime = new QTimeEdit(&page);
  EditTransitTime->setDisplayFormat(QStringLiteral("HH:mm"));
  EditTransitTime->setGeometry(164, y, 56, kRowHeight);
  LabelTransitZone = new QLabel(PageText::tr("zone -5.0"), &page);
  LabelTransitZone->setGeometry(224, y, 60, kRowHeight);
  LabelTransitsFor->setBuddy(EditTransitDate);

  int x = 290;
  // A caption wider than its designed button (a translated one) widens it.
  const auto next = [&](const QString& caption, const QString& name, int designed) {
    QPushButton* button = MakeStepButton(page, caption, name, x, y, designed);
    const int width = std::max(designed, button->fontMetrics().horizontalAdvance(caption) + 10);
    button->resize(width, button->height());
    x += width + 2;
    return button;
  };
  BtnYearBack = next(PageText::tr("« Year"), PageText::tr("A year back"), 48);
  BtnMonthBack = next(PageText::tr("« Month"), PageText::tr("A month back"), 52);
  BtnDayBack = next(PageText::tr("« Day"), PageText::tr("A day back"), 44);
  BtnNow = next(PageText::tr("Now"), PageText::tr("Transits now"), 40);
  BtnDayForward = next(PageText::tr("Day »"), PageText::tr("A day forward"), 44);
  BtnMonthForward = next(PageText::tr("Month »"), PageText::tr("A month forward"), 52);
  BtnYearForward = next(PageText::tr("Year »"), PageText::tr("A year forward"), 48);

  LabelRunningDasa = MakeLine(page, 4, top + 26, 727);
  LabelSadeSati = MakeLine(page, 4, top + 40, 727);

  const std::vector<std::string> rowNames = TransitTableRowNames();
  TableTransitPlanets = new QTableWidget(static_cast<int>(rowNames.size()), 12, &page);
  TableTransitPlanets->setGeometry(4, top + kTableTop, 727, kTableHeight);
  TableTransitPlanets->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableTransitPlanets->setFocusPolicy(Qt::StrongFocus);
  TableTransitPlanets->setTabKeyNavigation(false);
  TableTransitPlanets->verticalHeader()->setFixedWidth(kRowNameWidth);
  TableTransitPlanets->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  TableTransitPlanets->verticalHeader()->setMinimumSectionSize(14);
  TableTransitPlanets->verticalHeader()->setDefaultSectionSize(16);
  TableTransitPlanets->horizontalHeader()->setFixedHeight(16);
  TableTransitPlanets->horizontalHeader()->setDefaultSectionSize(kPlanetColumnWidth);
  TableTransitPlanets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TableTransitPlanets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int row = 0; row < static_cast<int>(rowNames.size()); ++row)
    TableTransitPlanets->setVerticalHeaderItem(
        row, new QTableWidgetItem(QString::fromStdString(rowNames[static_cast<std::size_t>(row)])));
  for (int column = 0; column < 12; ++column)
    TableTransitPlanets->setHorizontalHeaderItem(
        column, new QTableWidgetItem(QString::fromStdString(TransitPlanetName(column + 1))));
}

void TransitsPart::NameAndOrderControls() {
  EditTransitDate->setAccessibleName(PageText::tr("Transit date"));
  EditTransitDate->setAccessibleDescription(PageText::tr("Date of the transit chart, on the clock of zone -5.0"));
  EditTransitTime->setAccessibleName(PageText::tr("Transit time"));
  EditTransitTime->setAccessibleDescription(PageText::tr("Time of the transit chart, on the clock of zone -5.0"));
  MakeResultLine(*LabelRunningDasa, PageText::tr("Running dasa"));
  MakeResultLine(*LabelSadeSati, PageText::tr("Sade sati"));
  TableTransitPlanets->setAccessibleName(PageText::tr("Transiting planets"));
  TableTransitPlanets->setAccessibleDescription(
      PageText::tr("Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet"));

  // The part follows the classic controls of the page in the tab chain.
  const std::array<QWidget*, 12> chain = {EditTransitDate, EditTransitTime,  BtnYearBack,   BtnMonthBack,
                                          BtnDayBack,      BtnNow,           BtnDayForward, BtnMonthForward,
                                          BtnYearForward,  LabelRunningDasa, LabelSadeSati, TableTransitPlanets};
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void TransitsPart::ConnectControls() {
  connect(BtnYearBack, &QPushButton::clicked, this, [this] { Step(TransitStep::kYear, -1); });
  connect(BtnMonthBack, &QPushButton::clicked, this, [this] { Step(TransitStep::kMonth, -1); });
  connect(BtnDayBack, &QPushButton::clicked, this, [this] { Step(TransitStep::kDay, -1); });
  connect(BtnDayForward, &QPushButton::clicked, this, [this] { Step(TransitStep::kDay, 1); });
  connect(BtnMonthForward, &QPushButton::clicked, this, [this] { Step(TransitStep::kMonth, 1); });
  connect(BtnYearForward, &QPushButton::clicked, this, [this] { Step(TransitStep::kYear, 1); });
  connect(BtnNow, &QPushButton::clicked, this, [this] { BackToNow(); });
  connect(EditTransitDate, &QDateEdit::dateChanged, this, [this] { MomentEdited(); });
  connect(EditTransitTime, &QTimeEdit::timeChanged, this, [this] { MomentEdited(); });
}

void TransitsPart::Refresh() {
  if (followsNow_) {
    ShowChartMoment();
  } else {
    CalculatePickedMoment();
  }
  ShowReading();
}

void TransitsPart::Step(TransitStep step, int count) {
  const QDate stepped = SteppedDate(EditTransitDate->date(), step, count);
  if (stepped.isValid()) EditTransitDate->setDate(stepped);  // MomentEdited follows
}

void TransitsPart::BackToNow() {
  followsNow_ = true;
  transitWidget_.Rashi().CalcNow();
  transitWidget_.update();
  Refresh();
}

void TransitsPart::MomentEdited() {
  followsNow_ = false;
  CalculatePickedMoment();
  ShowReading();
}

void TransitsPart::CalculatePickedMoment() {
  const QDate date = EditTransitDate->date();
  const QTime time = EditTransitTime->time();
  // The edits' ranges keep every number within the chart's fields.
  transitWidget_.Rashi().CalcChart(static_cast<std::uint16_t>(date.day()), static_cast<std::uint16_t>(date.month()),
                                   static_cast<std::uint16_t>(date.year()), static_cast<std::uint16_t>(time.hour()),
                                   static_cast<std::uint16_t>(time.minute()), chart::kDefaultLatitude,
                                   chart::kDefaultLongitude, chart::kDefaultZone, false);
  transitWidget_.update();
}

void TransitsPart::ShowChartMoment() {
  const auto& horoscope = transitWidget_.Rashi().Horoscope();
  if (!horoscope) return;
  const horoscope::BirthData& at = horoscope->Input();
  const QSignalBlocker dateQuiet(EditTransitDate);
  const QSignalBlocker timeQuiet(EditTransitTime);
  EditTransitDate->setDate(QDate(at.Year, at.Month, at.Day));
  EditTransitTime->setTime(QTime(at.Hour, at.Minute));
}

void TransitsPart::ShowReading() {
  const auto& natal = natal_.Horoscope();
  const auto& transit = transitWidget_.Rashi().Horoscope();
  if (!natal || !transit || !natal->Calculated || !transit->Calculated) {
    LabelRunningDasa->setText(PageText::tr("Running dasa: the charts are not calculated"));
    LabelSadeSati->clear();
    TableTransitPlanets->clearContents();
    HighlightDasaRow(0);
    return;
  }
  const auto dasa = RunningDasaAtTransit(*natal, *transit);
  LabelRunningDasa->setText(QString::fromStdString(RunningDasaLine(dasa)));
  HighlightDasaRow(dasa ? dasa->row : 0);

  const analysis::TransitReading reading = analysis::ReadTransit(*natal, *transit);
  LabelSadeSati->setText(QString::fromStdString(SadeSatiLine(reading.sadeSati)));
  for (int column = 0; column < static_cast<int>(reading.planets.size()); ++column) {
    const std::vector<std::string> cells = TransitPlanetCells(reading.planets[static_cast<std::size_t>(column)]);
    for (int row = 0; row < static_cast<int>(cells.size()); ++row) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[static_cast<std::size_t>(row)]));
      item->setTextAlignment(Qt::AlignCenter);
      TableTransitPlanets->setItem(row, column, item);
    }
  }
}

void TransitsPart::HighlightDasaRow(int row) {
  for (int index = 0; index < dasaList_.topLevelItemCount(); ++index) {
    QTreeWidgetItem* item = dasaList_.topLevelItem(index);
    const bool running = index + 1 == row;
    const MarkedCellColours colours = running ? MarkedCell(kRunningDasaColour) : MarkedCellColours{};
    for (int column = 0; column < dasaList_.columnCount(); ++column) {
      item->setBackground(column, colours.background);
      item->setForeground(column, colours.text);
      QFont font = item->font(column);
      font.setBold(running);
      item->setFont(column, font);
    }
    if (running) dasaList_.scrollToItem(item, QAbstractItemView::PositionAtCenter);
  }
}

}  // namespace orvano::app
