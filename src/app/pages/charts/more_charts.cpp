#include "app/pages/charts/more_charts.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "app/pages/charts/chart_sign_sources.h"
#include "app/widgets/radio_group.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"
#include "horoscope/division_rules.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "MoreCharts" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(MoreCharts)
};

}  // namespace

namespace {

namespace an = orvano::analysis;

// The panel's groups are Arial 8 points; the title sits left of "Divisional Chart".
constexpr int kFontPixels = 11;
// The drop-downs take the panel's own Arial 7 points, in which the longest
// division's name ("D24 Chaturvimsamsa") fits the panel's width.
constexpr int kComboFontPixels = 9;
constexpr int kTitleLeft = 4;
constexpr int kTitleTop = 512;
constexpr int kTitleWidth = 280;
constexpr int kTitleHeight = 15;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QLabel* MakeLabel(QWidget& parent, const QString& text, const QString& name) {
  auto* label = new QLabel(text, &parent);
  label->setObjectName(name);
  QFont font = label->font();
  font.setPixelSize(kFontPixels);
  label->setFont(font);
  return label;
}

QComboBox* MakeCombo(QWidget& parent, const QString& name, const QString& accessibleName, const QStringList& items) {
  auto* combo = new QComboBox(&parent);
  combo->setObjectName(name);
  combo->setAccessibleName(accessibleName);
  QFont font = combo->font();
  font.setPixelSize(kComboFontPixels);
  combo->setFont(font);
  combo->addItems(items);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  combo->setFocusPolicy(Qt::StrongFocus);
  return combo;
}

QStringList DivisionItems() {
  QStringList items = {PageText::tr("Panel choice")};
  for (int i = 0; i < horoscope::kDivisionCount; ++i) items << DivisionTitle(i);
  items << PageText::tr("Bhava chart");
  return items;
}

QStringList HouseSystemItems() {
  QStringList items;
  for (int i = 0; i < an::kHouseSystemCount; ++i) items << Q(an::HouseSystemName(static_cast<an::HouseSystem>(i)));
  return items;
}

void ShowHousesNote(const MoreCharts& choices) {
  const auto& horoscope = choices.Natal->Horoscope();
  an::HouseCusps houses;
  if (horoscope && horoscope->Calculated) houses = an::HouseCuspsOf(*horoscope, ChosenHouseSystem(choices));
  // The panel is narrow: the short form here, the engine's whole note read
  // out, shown on hovering and on the Vargas page.
  const QString note = QString::fromStdString(houses.note);
  choices.LabelHousesNote->setText(note.isEmpty() ? QString()
                                                  : QStringLiteral("%1 undefined here: %2 used.")
                                                        .arg(Q(an::HouseSystemName(houses.requested)),
                                                             Q(an::HouseSystemName(houses.system))));
  choices.LabelHousesNote->setToolTip(note);
  choices.LabelHousesNote->setAccessibleDescription(note);
  choices.LabelHousesNote->setVisible(!note.isEmpty());
}

}  // namespace

MoreCharts FillMoreCharts(QFrame& panel, QWidget& chartsPage, RadioGroup& secondaryChart,
                          chart::RashiWidget& divisional, const chart::TRashi& natal, QLabel& classicCaption) {
  MoreCharts choices;
  choices.ClassicCaption = &classicCaption;
  choices.Divisional = &divisional;
  choices.Natal = &natal;
  choices.LabelDivisions = MakeLabel(panel, PageText::tr("More divisions"), QStringLiteral("LabelMoreDivisions"));
  choices.ComboDivisions = MakeCombo(panel, QStringLiteral("ComboMoreDivisions"), PageText::tr("More divisions"),
                                     DivisionItems());
  choices.ComboDivisions->setAccessibleDescription(
      PageText::tr("Draws any of the sixteen divisions or the bhava chart in the divisional chart"));
  choices.LabelHouses = MakeLabel(panel, PageText::tr("Houses"), QStringLiteral("LabelHouses"));
  choices.ComboHouses = MakeCombo(panel, QStringLiteral("ComboHouses"), PageText::tr("House system"),
                                  HouseSystemItems());
  choices.ComboHouses->setAccessibleDescription(
      PageText::tr("House system of the bhava chart and of the KP tables on the Vargas page"));
  choices.LabelDivisions->setBuddy(choices.ComboDivisions);
  choices.LabelHouses->setBuddy(choices.ComboHouses);
  choices.LabelHousesNote = MakeLabel(panel, QString(), QStringLiteral("LabelHousesNote"));
  choices.LabelHousesNote->setAccessibleName(PageText::tr("House system note"));
  choices.LabelHousesNote->setWordWrap(true);
  choices.LabelHousesNote->setVisible(false);

  if (auto* layout = qobject_cast<QBoxLayout*>(panel.layout())) {
    // The drop-downs take the panel's whole width inside its bevel.
    constexpr int kMargin = 4;
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, kMargin, 0, kMargin);
    for (QWidget* widget : {static_cast<QWidget*>(choices.LabelDivisions), static_cast<QWidget*>(choices.ComboDivisions),
                            static_cast<QWidget*>(choices.LabelHouses), static_cast<QWidget*>(choices.ComboHouses),
                            static_cast<QWidget*>(choices.LabelHousesNote)})
      column->addWidget(widget);
    layout->addLayout(column);
  }

  choices.LabelChartTitle = MakeLabel(chartsPage, QString(), QStringLiteral("LabelChartTitle"));
  choices.LabelChartTitle->setAccessibleName(PageText::tr("Divisional chart title"));
  choices.LabelChartTitle->setGeometry(kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight);

  QObject::connect(choices.ComboDivisions, &QComboBox::currentIndexChanged, &panel,
                   [choices] { ShowChosenChart(choices); });
  QObject::connect(choices.ComboHouses, &QComboBox::currentIndexChanged, &panel,
                   [choices] { ShowChosenChart(choices); });
  QObject::connect(&secondaryChart, &RadioGroup::Clicked, &panel,
                   [choices] { choices.ComboDivisions->setCurrentIndex(0); });
  ShowHousesNote(choices);
  return choices;
}

an::HouseSystem ChosenHouseSystem(const MoreCharts& choices) {
  const int item = std::clamp(choices.ComboHouses->currentIndex(), 0, an::kHouseSystemCount - 1);
  return static_cast<an::HouseSystem>(item);
}

void ShowChosenChart(const MoreCharts& choices) {
  chart::TRashi& chart = choices.Divisional->Rashi();
  const chart::TRashi& natal = *choices.Natal;
  const int item = choices.ComboDivisions->currentIndex();
  QString title;
  if (item >= 1 && item <= horoscope::kDivisionCount) {
    title = DivisionTitle(item - 1);
    chart.SetSignSource(DivisionSignSource(item - 1, natal), title.toStdString());
  } else if (item == kBhavaChartItem) {
    if (natal.Horoscope() && natal.Horoscope()->Calculated)
      title = BhavaTitle(*natal.Horoscope(), ChosenHouseSystem(choices));
    chart.SetSignSource(BhavaSignSource(ChosenHouseSystem(choices), natal), title.toStdString());
  } else if (chart.HasSignSource()) {
    chart.SetChart(chart.Chart());
  }
  choices.LabelChartTitle->setText(title);
  choices.LabelChartTitle->setAccessibleDescription(title);
  choices.ClassicCaption->setVisible(title.isEmpty());
  ShowHousesNote(choices);
  choices.Divisional->update();
}

}  // namespace orvano::app
