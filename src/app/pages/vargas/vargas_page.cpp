// Building the "Vargas" page and filling its views.
#include "app/pages/vargas/vargas_page.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>

#include "analysis/kp_tables.h"
#include "analysis/vimsopaka.h"
#include "app/widgets/marked_cell.h"
#include "app/widgets/result_line.h"
#include "app/widgets/fitted_table.h"
#include "horoscope/name_tables.h"

namespace orvano::app {
namespace {

namespace an = orvano::analysis;

// The texts of this file, in the "VargasPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(VargasPage)
};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString BodyName(std::size_t body) { return Q(horoscope::names::kBodyName[body]).trimmed(); }

// The sign's short name with the dignity's mark, and a tint that repeats it.
QTableWidgetItem* VargaItem(const an::VargaCell& cell) {
  auto* item = new QTableWidgetItem(Q(an::VargaCellText(cell)));
  switch (cell.dignity) {
    case an::Dignity::Exalted: MarkCell(*item, QColor(0xC8, 0xF0, 0xC8)); break;
    case an::Dignity::Debilitated: MarkCell(*item, QColor(0xF8, 0xC8, 0xC8)); break;
    case an::Dignity::Own: MarkCell(*item, QColor(0xC8, 0xDC, 0xF8)); break;
    case an::Dignity::None: break;
  }
  return item;
}

// Degrees, minutes and seconds within the sign (each truncated) and the sign.
QString PositionText(double longitude) {
  if (!std::isfinite(longitude) || longitude < 0 || longitude >= 360) return QStringLiteral("-");
  const double sign = std::floor(longitude / 30);
  const double degrees = longitude - 30 * sign;
  const double minutes = (degrees - std::trunc(degrees)) * 60;
  const double seconds = (minutes - std::trunc(minutes)) * 60;
  return QStringLiteral("%1\u00B0%2'%3\" %4")
      .arg(static_cast<int>(degrees), 2, 10, QLatin1Char('0'))
      .arg(static_cast<int>(minutes), 2, 10, QLatin1Char('0'))
      .arg(static_cast<int>(seconds), 2, 10, QLatin1Char('0'))
      .arg(Q(an::SignShortName(static_cast<int>(sign) + 1)));
}

QString BodyListText(const an::BodySet& bodies) {
  QStringList names;
  for (const int body : bodies.Bodies()) names << Q(an::LordName(body));
  return names.isEmpty() ? QStringLiteral("-") : names.join(QStringLiteral(", "));
}

void SetCell(QTableWidget& table, int row, int column, const QString& text) {
  table.setItem(row, column, new QTableWidgetItem(text));
}

void FillVargaTable(QTableWidget& table, const horoscope::THorosVCL& horoscope) {
  const an::VargaTable vargas = an::VargaTableOf(horoscope);
  const auto strength = an::VimsopakaOf(vargas);
  table.setRowCount(static_cast<int>(vargas.size()));
  for (std::size_t body = 0; body < vargas.size(); ++body) {
    const int row = static_cast<int>(body);
    SetCell(table, row, 0, BodyName(body));
    for (std::size_t division = 0; division < vargas[body].size(); ++division)
      table.setItem(row, static_cast<int>(division) + 1, VargaItem(vargas[body][division]));
    SetCell(table, row, table.columnCount() - 1, Q(an::VimsopakaText(strength[body])));
  }
  FitToContents(table);
}

void FillCusps(QTableWidget& table, const an::HouseCusps& houses) {
  const bool sripati = houses.system == an::HouseSystem::Sripati;
  table.setHorizontalHeaderItem(1, new QTableWidgetItem(sripati ? PageText::tr("Middle") : PageText::tr("Cusp")));
  table.setColumnHidden(table.columnCount() - 1, !sripati);
  const auto cusps = an::KpCuspsOf(houses);
  table.setRowCount(static_cast<int>(cusps.size()));
  for (std::size_t i = 0; i < cusps.size(); ++i) {
    const int row = static_cast<int>(i);
    const an::KpLords& lords = cusps[i].lords;
    SetCell(table, row, 0, QString::number(row + 1));
    SetCell(table, row, 1, PositionText(cusps[i].longitude));
    SetCell(table, row, 2, Q(an::LordName(lords.signLord)));
    SetCell(table, row, 3, Q(an::LordName(lords.starLord)));
    SetCell(table, row, 4, Q(an::LordName(lords.subLord)));
    SetCell(table, row, 5, Q(an::LordName(lords.subSubLord)));
    SetCell(table, row, 6, PositionText(houses.starts[i]));
  }
  FitToContents(table);
}

void FillSignificators(QTableWidget& table, const horoscope::THorosVCL& horoscope, const an::HouseCusps& houses) {
  const auto significators = an::SignificatorsOf(horoscope, houses);
  table.setRowCount(static_cast<int>(significators.size()));
  for (std::size_t i = 0; i < significators.size(); ++i) {
    const int row = static_cast<int>(i);
    SetCell(table, row, 0, QString::number(row + 1));
    for (std::size_t level = 0; level < significators[i].size(); ++level)
      SetCell(table, row, static_cast<int>(level) + 1, BodyListText(significators[i][level]));
  }
  FitToContents(table);
}

QString KpHeading(const an::HouseCusps& houses) {
  QString text = PageText::tr("KP: cusps and significators, %1 houses.").arg(Q(an::HouseSystemName(houses.system)));
  if (!houses.note.empty()) text += QLatin1Char(' ') + QString::fromStdString(houses.note) + QLatin1Char('.');
  return text;
}

}  // namespace

VargasPage FillVargasPage(QWidget& page) {
  VargasPage vargas;
  // The views scroll as one, each table showing all its rows.
  auto* contents = new QWidget(&page);
  auto* layout = new QVBoxLayout(contents);
  vargas.LabelLegend = new QLabel(
      PageText::tr("Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign "
                     "(blue). Vimsopaka: the strength over the sixteen divisions, out of 20."),
      contents);
  vargas.LabelLegend->setObjectName(QStringLiteral("Legend"));
  vargas.LabelLegend->setWordWrap(true);
  layout->addWidget(vargas.LabelLegend);

  QStringList divisions = {PageText::tr("Body")};
  for (const int n : horoscope::kDivisionNumbers) divisions << QStringLiteral("D%1").arg(n);
  divisions << PageText::tr("Vimsopaka");
  vargas.TableVargas = MakeFittedTable(*contents, PageText::tr("Varga table"), divisions);
  layout->addWidget(vargas.TableVargas);

  vargas.LabelKp = MakeReadableLabel(*contents, PageText::tr("KP house system"));
  layout->addWidget(vargas.LabelKp);
  vargas.TableCusps = MakeFittedTable(*contents, PageText::tr("KP cusps"),
                                {PageText::tr("House"), PageText::tr("Cusp"), PageText::tr("Sign Lord"),
                                 PageText::tr("Star Lord"), PageText::tr("Sub Lord"), PageText::tr("Sub-Sub Lord"),
                                 PageText::tr("Begins")});
  vargas.TableSignificators =
      MakeFittedTable(*contents, PageText::tr("Significators"),
                {PageText::tr("House"), PageText::tr("Level 1"), PageText::tr("Level 2"),
                 PageText::tr("Level 3"), PageText::tr("Level 4")});
  vargas.TableSignificators->setAccessibleDescription(
      PageText::tr("Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star "
                     "of the house's lord, 4 that lord"));
  layout->addWidget(vargas.TableCusps);
  vargas.Ruling = FillRulingPlanetsPart(*contents, *layout);
  layout->addWidget(vargas.TableSignificators);
  layout->addStretch();
  auto* pageLayout = new QVBoxLayout(&page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(MakePageScrollArea(page, *contents, QStringLiteral("VargasScroll")));

  // Arrows move inside a table, Tab leaves it.
  for (QTableWidget* table : {vargas.TableVargas, vargas.TableCusps, vargas.TableSignificators})
    table->setTabKeyNavigation(false);
  QWidget* const order[] = {vargas.TableVargas, vargas.LabelKp, vargas.TableCusps, vargas.Ruling.LabelBirth,
                            vargas.Ruling.EditJudgement, vargas.Ruling.BtnNow, vargas.Ruling.LabelJudgement,
                            vargas.TableSignificators};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return vargas;
}

void ShowVargas(VargasPage& page, const std::shared_ptr<const horoscope::THorosVCL>& natal, an::HouseSystem system,
                const chart::Clock& clock) {
  if (!natal || !natal->Calculated) return;
  const horoscope::THorosVCL& horoscope = *natal;
  FillVargaTable(*page.TableVargas, horoscope);
  const an::HouseCusps houses = an::HouseCuspsOf(horoscope, system);
  ShowResultLine(*page.LabelKp, KpHeading(houses));
  FillCusps(*page.TableCusps, houses);
  FillSignificators(*page.TableSignificators, horoscope, houses);
  ShowRulingPlanets(page.Ruling, natal, clock);
}

}  // namespace orvano::app
