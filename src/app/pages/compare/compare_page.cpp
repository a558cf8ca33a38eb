// Building the "Compare" page and filling it from a classic horoscope and the
// precise one of the same birth.
#include "app/pages/compare/compare_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <iterator>

#include "analysis/compare.h"
#include "analysis/varga_table.h"
#include "app/widgets/marked_cell.h"
#include "app/widgets/result_line.h"
#include "app/widgets/fitted_table.h"
#include "horoscope/name_tables.h"

namespace orvano::app {
namespace {

namespace an = orvano::analysis;

// The texts of this file, in the "ComparePage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ComparePage)
};

QString Q(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QString BodyName(int body) { return Q(horoscope::names::kBodyName[static_cast<std::size_t>(body)]).trimmed(); }

// The ayanamsas that the precise ephemeris shares with the classic one, as
// the Data page names them.
QString AyanamsaItemName(horoscope::TAyanType ayanamsa) {
  switch (ayanamsa) {
    case horoscope::taRaman: return PageText::tr("BV Raman");
    case horoscope::taLahiri: return PageText::tr("Lahiri Corrected");
    case horoscope::taKP: return PageText::tr("Krishnamurthy");
    case horoscope::taNone: return PageText::tr("None");
    case horoscope::taStdAyan: break;
  }
  return PageText::tr("Standard Ayanamsa");
}

// Degrees, minutes and seconds to 0.1" within the sign, and the sign: 07°43'21.4" Tau.
QString LongitudeText(double longitude) {
  constexpr long long kTenthsPerSign = 30LL * 36000;
  if (!(longitude >= 0 && longitude < 360)) return QStringLiteral("-");
  const long long tenths = std::llround(longitude * 36000) % (12 * kTenthsPerSign);
  const long long within = tenths % kTenthsPerSign;
  return QStringLiteral("%1\u00B0%2'%3.%4\" %5")
      .arg(within / 36000, 2, 10, QLatin1Char('0'))
      .arg(within / 600 % 60, 2, 10, QLatin1Char('0'))
      .arg(within / 10 % 60, 2, 10, QLatin1Char('0'))
      .arg(within % 10)
      .arg(Q(an::SignShortName(static_cast<int>(tenths / kTenthsPerSign) + 1)));
}

QString ArcSecondsText(double seconds) {
  return (seconds >= 0 ? QStringLiteral("+") : QString()) + QString::number(seconds, 'f', 1);
}

QTableWidgetItem* Cell(const QString& text, bool marked = false) {
  auto* item = new QTableWidgetItem(text);
  if (marked) MarkCell(*item, QColor(0xF8, 0xE8, 0xB0));
  return item;
}

void SetRow(QTableWidget& table, int row, const QStringList& texts, bool marked = false) {
  for (int column = 0; column < texts.size(); ++column) table.setItem(row, column, Cell(texts[column], marked));
}

void FillLongitudes(QTableWidget& table, const an::ChartComparison& comparison) {
  table.setRowCount(1 + static_cast<int>(comparison.Bodies.size()));
  SetRow(table, 0,
         {PageText::tr("Ayanamsa"), QString::number(comparison.AyanamsaA, 'f', 6) + QChar(0xB0),
          QString::number(comparison.AyanamsaB, 'f', 6) + QChar(0xB0),
          ArcSecondsText(an::ArcSecondsFromTo(comparison.AyanamsaA, comparison.AyanamsaB))});
  int row = 1;
  for (const an::BodyComparison& body : comparison.Bodies)
    SetRow(table, row++,
           {BodyName(body.Body), LongitudeText(body.LongitudeA), LongitudeText(body.LongitudeB),
            ArcSecondsText(body.DifferenceArcSeconds)});
  FitToContents(table);
}

void FillValues(QTableWidget& table, const an::ChartComparison& comparison) {
  table.clearSpans();
  table.setRowCount(0);
  for (const an::BodyComparison& body : comparison.Bodies) {
    for (const an::ValuePair& value : body.Values) {
      if (!value.Differs()) continue;
      const int row = table.rowCount();
      table.insertRow(row);
      SetRow(table, row, {BodyName(body.Body), Q(value.Name), Q(value.A), Q(value.B)}, true);
    }
  }
  if (table.rowCount() == 0) {
    table.setRowCount(1);
    table.setItem(0, 0, Cell(PageText::tr("No body's derived value differs.")));
    table.setSpan(0, 0, 1, table.columnCount());
  }
  FitToContents(table);
}

// Rows where a maha dasa ends on either side: the next row has another maha lord, or there is none.
void FillDasa(QTableWidget& table, const an::ChartComparison& comparison) {
  table.setRowCount(0);
  for (std::size_t i = 0; i < comparison.Dasa.size(); ++i) {
    if (!an::EndsMahaDasa(comparison.Dasa, i)) continue;
    const an::DasaRowComparison& dasa = comparison.Dasa[i];
    const int row = table.rowCount();
    table.insertRow(row);
    SetRow(table, row,
           {Q(dasa.MahaA), Q(dasa.EndA), Q(dasa.MahaB), Q(dasa.EndB), QString::number(dasa.ShiftDays),
            dasa.Differs() ? QStringLiteral("*") : QString()},
           dasa.Differs());
  }
  FitToContents(table);
}

// What the page shows of the differences: the marked rows of the two
// tables and the balance; the antar dasa rows are counted but not listed.
QString DifferencesText(const an::ChartComparison& comparison) {
  int values = 0;
  for (const an::BodyComparison& body : comparison.Bodies)
    for (const an::ValuePair& value : body.Values) values += value.Differs() ? 1 : 0;
  int mahaEnds = 0;
  int mahaEndsDiffering = 0;
  for (std::size_t i = 0; i < comparison.Dasa.size(); ++i) {
    if (!an::EndsMahaDasa(comparison.Dasa, i)) continue;
    ++mahaEnds;
    mahaEndsDiffering += comparison.Dasa[i].Differs() ? 1 : 0;
  }
  return PageText::tr("%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; "
            "%3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa "
            "rows included, which are not listed.")
      .arg(values)
      .arg(comparison.Balance.Differs() ? PageText::tr("differs") : PageText::tr("is the same"))
      .arg(mahaEndsDiffering)
      .arg(mahaEnds)
      .arg(comparison.DifferingValues);
}

void Clear(ComparePage& page) {
  for (QTableWidget* table : {page.TableLongitudes, page.TableValues, page.TableDasa}) {
    table->setRowCount(0);
    FitToContents(*table);
  }
  ShowResultLine(*page.LabelBalance, QString());
}

}  // namespace

ComparePage FillComparePage(QWidget& page) {
  ComparePage compare;
  // The views scroll as one, each table showing all its rows.
  auto* contents = new QWidget(&page);
  auto* layout = new QVBoxLayout(contents);
  compare.LabelHeading = MakeReadableLabel(*contents, PageText::tr("Comparison"));
  ShowResultLine(*compare.LabelHeading, PageText::tr("Press GO on the Data page to compare its chart under the "
                                                "Classic and the Precise ephemeris."));
  layout->addWidget(compare.LabelHeading);
  compare.TableLongitudes =
      MakeFittedTable(*contents, PageText::tr("Longitudes"),
                      {PageText::tr("Body"), PageText::tr("Classic"), PageText::tr("Precise"),
                       PageText::tr("Difference (\")")});
  compare.TableLongitudes->setAccessibleDescription(
      PageText::tr("The ayanamsa and each body's sidereal longitude, Precise minus Classic in arc seconds"));
  layout->addWidget(compare.TableLongitudes);
  compare.TableValues = MakeFittedTable(
      *contents, PageText::tr("Derived values that differ"),
      {PageText::tr("Body"), PageText::tr("Value"), PageText::tr("Classic"), PageText::tr("Precise")});
  layout->addWidget(compare.TableValues);
  compare.LabelBalance = MakeReadableLabel(*contents, PageText::tr("Dasa balance"));
  layout->addWidget(compare.LabelBalance);
  compare.TableDasa = MakeFittedTable(
      *contents, PageText::tr("Maha dasa ends"),
      {PageText::tr("Maha Classic"), PageText::tr("Ends Classic"), PageText::tr("Maha Precise"),
       PageText::tr("Ends Precise"), PageText::tr("Shift (days)"), QString()});
  compare.TableDasa->setAccessibleDescription(PageText::tr("Rows marked with a star differ"));
  layout->addWidget(compare.TableDasa);
  layout->addStretch();
  auto* pageLayout = new QVBoxLayout(&page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(MakePageScrollArea(page, *contents, QStringLiteral("CompareScroll")));

  // Arrows move inside a table, Tab leaves it.
  for (QTableWidget* table : {compare.TableLongitudes, compare.TableValues, compare.TableDasa})
    table->setTabKeyNavigation(false);
  QWidget* const order[] = {compare.LabelHeading, compare.TableLongitudes, compare.TableValues,
                            compare.LabelBalance, compare.TableDasa};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return compare;
}

void ShowCompare(ComparePage& page, const horoscope::THorosVCL& natal) {
  if (!natal.Calculated) return;
  const horoscope::TAyanType ayanamsa = natal.Input().Ayanamsa;
  const auto counterpart = horoscope::PreciseCounterpart(ayanamsa);
  if (!counterpart) {
    Clear(page);
    ShowResultLine(*page.LabelHeading, PageText::tr("The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, "
                                              "Lahiri Corrected, Krishnamurthy or None on the Data page to compare."));
    return;
  }
  // The natal chart is one side; the other is calculated from its birth data.
  const bool natalIsPrecise = natal.Settings().Ephemeris == horoscope::EphemerisKind::Precise;
  horoscope::CalculationSettings settings;
  if (!natalIsPrecise) {
    settings.Ephemeris = horoscope::EphemerisKind::Precise;
    settings.Ayanamsa = *counterpart;
  }
  horoscope::THorosVCL other;
  other.Calculate(natal.Input(), true, settings);
  const horoscope::THorosVCL& classic = natalIsPrecise ? other : natal;
  const horoscope::THorosVCL& precise = natalIsPrecise ? natal : other;
  if (!precise.Calculated) {
    Clear(page);
    ShowResultLine(*page.LabelHeading, PageText::tr("The Precise ephemeris cannot calculate this chart: %1.")
                                   .arg(QString::fromStdString(precise.FailureReason)));
    return;
  }
  const an::ChartComparison comparison = an::CompareCharts(classic, precise);
  QString heading =
      PageText::tr("Classic against Precise ephemeris, ayanamsa %1, %2 node: %3")
          .arg(AyanamsaItemName(ayanamsa),
               precise.Settings().Node == ephemeris::NodeKind::True ? PageText::tr("true") : PageText::tr("mean"),
               DifferencesText(comparison));
  if (!comparison.HouseNote.empty()) heading += QLatin1Char(' ') + Q(comparison.HouseNote) + QLatin1Char('.');
  ShowResultLine(*page.LabelHeading, heading);
  FillLongitudes(*page.TableLongitudes, comparison);
  FillValues(*page.TableValues, comparison);
  ShowResultLine(*page.LabelBalance, PageText::tr("Dasa balance: Classic %1, Precise %2%3")
                                 .arg(Q(comparison.Balance.A), Q(comparison.Balance.B),
                                      comparison.Balance.Differs() ? QStringLiteral("  *") : QString()));
  FillDasa(*page.TableDasa, comparison);
}

}  // namespace orvano::app
