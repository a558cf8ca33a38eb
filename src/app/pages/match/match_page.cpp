// Building the "Match" page and filling its views.
#include "app/pages/match/match_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "analysis/matching_names.h"
#include "analysis/matching_tables.h"
#include "app/pages/match/wrapped_table.h"
#include "app/window/glossary.h"
#include "app/widgets/result_line.h"
#include "app/widgets/fitted_table.h"

namespace orvano::app {
namespace {

namespace an = orvano::analysis;

// The texts of this file, in the "MatchPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(MatchPage)
};

// A kuta's meaning and a Mars cell wrap at this width rather than widen the page.
constexpr int kWrapColumnWidth = 240;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// An engine name of `kind` ("kuta:") in the window's language, from its glossary.
QString Local(const char* kind, const QString& english) {
  return Glossary::Installed().Term(QLatin1StringView(kind) + english.trimmed(), english);
}
QString Engine(const horoscope::Text& text) { return QString::fromLatin1(std::string_view(text)); }

QString PointsText(double points) {
  const long halves = std::lround(points * 2.0);
  return QString::number(halves / 2) + (halves % 2 != 0 ? QStringLiteral(".5") : QString());
}

QLineEdit* MakeEdit(QWidget& page, QFormLayout& form, const QString& caption, const QString& objectName) {
  auto* edit = new QLineEdit(&page);
  edit->setObjectName(objectName);
  edit->setAccessibleName(PageText::tr("Groom's ") + caption.toLower());
  form.addRow(caption, edit);
  return edit;
}

QTableWidget* MakeTable(QWidget& parent, const QString& name, const QStringList& headings) {
  QTableWidget* table = MakeFittedTable(parent, name, headings);
  table->horizontalHeader()->setStretchLastSection(true);
  // Arrows move inside the table, Tab leaves it.
  table->setTabKeyNavigation(false);
  return table;
}

QPushButton* MakeButton(QWidget& page, const QString& text, const QString& name) {
  auto* button = new QPushButton(text, &page);
  button->setObjectName(name);
  button->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

void SetRows(QTableWidget& table, const std::vector<QStringList>& rows) {
  table.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < table.rowCount(); ++row) {
    const QStringList& cells = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < cells.size() && column < table.columnCount(); ++column)
      table.setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  FitToContents(table);
}

QString PersonName(const QString& name) { return name.trimmed().isEmpty() ? PageText::tr("unnamed") : name.trimmed(); }

void SetPersonHeadings(QTableWidget& table, int firstPersonColumn, const QString& bride, const QString& groom) {
  table.setHorizontalHeaderItem(firstPersonColumn, new QTableWidgetItem(PageText::tr("A (bride): %1").arg(bride)));
  table.setHorizontalHeaderItem(firstPersonColumn + 1, new QTableWidgetItem(PageText::tr("B (groom): %1").arg(groom)));
}

QString BirthText(const horoscope::THorosVCL& chart) {
  const horoscope::BirthData& birth = chart.Input();
  return PageText::tr("%1-%2-%3 %4:%5, zone %6")
      .arg(birth.Year)
      .arg(birth.Month, 2, 10, QLatin1Char('0'))
      .arg(birth.Day, 2, 10, QLatin1Char('0'))
      .arg(birth.Hour, 2, 10, QLatin1Char('0'))
      .arg(birth.Minute, 2, 10, QLatin1Char('0'))
      .arg(birth.Zone);
}

QString DoshaText(const QString& name, const an::DoshaAdjustment& dosha) {
  if (!dosha.dosha) return name + PageText::tr(" dosha: none");
  if (dosha.cancelledBy.empty()) return name + PageText::tr(" dosha: present, not cancelled");
  QStringList rules;
  for (const an::DoshaCancellation rule : dosha.cancelledBy) rules << Q(an::NameOf(rule));
  return name + PageText::tr(" dosha: cancelled (") + rules.join(QStringLiteral("; ")) + QLatin1Char(')');
}

QString MarsHouseText(const an::MarsFromReference& from) {
  QString text = QString::number(from.house);
  if (from.afflicting) text += from.exempt ? PageText::tr(" (afflicting, lifted)") : PageText::tr(" (afflicting)");
  return text;
}

QString ExceptionsText(const an::MarsCheck& check) {
  QStringList names;
  for (const an::MarsException exception : check.exceptions) names << Q(an::NameOf(exception));
  return names.isEmpty() ? PageText::tr("none") : names.join(QStringLiteral("; "));
}

QWidget* BuildResults(QWidget& page, MatchPage& match) {
  auto* results = new QWidget(&page);
  results->setObjectName(QStringLiteral("Results"));
  auto* column = new QVBoxLayout(results);
  match.LabelHeading = MakeReadableLabel(*results, PageText::tr("Match heading"));
  QFont bold = match.LabelHeading->font();
  bold.setBold(true);
  match.LabelHeading->setFont(bold);
  match.TablePersons = MakeTable(*results, PageText::tr("Birth stars"),
                                 {PageText::tr("Birth star"), PageText::tr("A (bride)"), PageText::tr("B (groom)")});
  match.TableKutas = MakeTable(*results, PageText::tr("Kutas"),
                               {PageText::tr("Kuta"), PageText::tr("A (bride)"), PageText::tr("B (groom)"),
                                PageText::tr("Points"), PageText::tr("Maximum"), PageText::tr("Meaning")});
  match.LabelTotal = MakeReadableLabel(*results, PageText::tr("Total"));
  match.TablePoruthams = MakeTable(*results, PageText::tr("Poruthams"),
                                   {PageText::tr("Porutham"), PageText::tr("Agrees")});
  match.LabelVerdict = MakeReadableLabel(*results, PageText::tr("Verdict"));
  match.TableMars = MakeTable(*results, PageText::tr("Mars check"),
                              {PageText::tr("Mars"), PageText::tr("A (bride)"), PageText::tr("B (groom)")});
  auto* lower = new QGridLayout;
  lower->addWidget(match.TablePoruthams, 0, 0);
  lower->addWidget(match.TableMars, 0, 1);
  lower->setColumnStretch(1, 2);
  lower->setAlignment(match.TablePoruthams, Qt::AlignTop);
  lower->setAlignment(match.TableMars, Qt::AlignTop);
  column->addWidget(match.LabelHeading);
  column->addWidget(match.TablePersons);
  column->addWidget(match.TableKutas);
  column->addWidget(match.LabelTotal);
  column->addLayout(lower);
  column->addWidget(match.LabelVerdict);
  column->addStretch();
  return results;
}

}  // namespace

MatchPage FillMatchPage(QWidget& page) {
  MatchPage match;
  auto* layout = new QVBoxLayout(&page);
  match.LabelBride = new QLabel(PageText::tr("A (bride): the chart calculated by GO on the Data page, which must be pressed "
                                   "first.  B (groom): type the birth data or open a file, then press Match."),
                                &page);
  match.LabelBride->setWordWrap(true);
  layout->addWidget(match.LabelBride);

  auto* entry = new QGridLayout;
  auto* dateForm = new QFormLayout;
  auto* placeForm = new QFormLayout;
  match.EditName = MakeEdit(page, *dateForm, PageText::tr("Name"), QStringLiteral("EditName"));
  match.EditYear = MakeEdit(page, *dateForm, PageText::tr("Year"), QStringLiteral("EditYear"));
  match.EditMonth = MakeEdit(page, *dateForm, PageText::tr("Month"), QStringLiteral("EditMonth"));
  match.EditDay = MakeEdit(page, *dateForm, PageText::tr("Day"), QStringLiteral("EditDay"));
  match.EditHour = MakeEdit(page, *dateForm, PageText::tr("Hour"), QStringLiteral("EditHour"));
  match.EditMin = MakeEdit(page, *dateForm, PageText::tr("Minute"), QStringLiteral("EditMin"));
  match.EditTZ = MakeEdit(page, *placeForm, PageText::tr("Time zone"), QStringLiteral("EditTZ"));
  match.EditCorr = MakeEdit(page, *placeForm, PageText::tr("Correction"), QStringLiteral("EditCorr"));
  match.EditLat = MakeEdit(page, *placeForm, PageText::tr("Latitude"), QStringLiteral("EditLat"));
  match.EditLng = MakeEdit(page, *placeForm, PageText::tr("Longitude"), QStringLiteral("EditLng"));
  match.EditCorr->setText(QStringLiteral("0.0"));
  match.ComboAyanamsa = new QComboBox(&page);
  match.ComboAyanamsa->setObjectName(QStringLiteral("ComboAyanamsa"));
  match.ComboAyanamsa->setAccessibleName(PageText::tr("Groom's ayanamsa"));
  match.ComboAyanamsa->addItems({PageText::tr("Standard Ayanamsa"), PageText::tr("BV Raman"),
                                 PageText::tr("Lahiri Corrected"), PageText::tr("Krishnamurthy"),
                                 PageText::tr("None")});
  placeForm->addRow(PageText::tr("Ayanamsa"), match.ComboAyanamsa);
  entry->addLayout(dateForm, 0, 0);
  entry->addLayout(placeForm, 0, 1);
  auto* buttons = new QVBoxLayout;
  match.BtnLoad = MakeButton(page, PageText::tr("&Open..."), QStringLiteral("BtnMatchLoad"));
  match.BtnMatch = MakeButton(page, PageText::tr("&Match"), QStringLiteral("BtnMatch"));
  match.BtnPrint = MakeButton(page, PageText::tr("&Print..."), QStringLiteral("BtnMatchPrint"));
  match.BtnLoad->setAccessibleName(PageText::tr("Open the groom's birth-data file"));
  buttons->addWidget(match.BtnLoad);
  buttons->addWidget(match.BtnMatch);
  buttons->addWidget(match.BtnPrint);
  buttons->addStretch();
  entry->addLayout(buttons, 0, 2);
  layout->addLayout(entry);

  match.LabelStatus = MakeReadableLabel(page, PageText::tr("Match status"));
  ShowResultLine(*match.LabelStatus, PageText::tr("Nothing matched yet."));
  layout->addWidget(match.LabelStatus);

  // The results scroll as one: each table shows all its rows.
  match.Results = BuildResults(page, match);
  layout->addWidget(MakePageScrollArea(page, *match.Results, QStringLiteral("ResultsScroll")), 1);

  // Tab runs through the boxes, the buttons and then the results.
  QWidget* const order[] = {match.EditName, match.EditYear, match.EditMonth, match.EditDay, match.EditHour,
                            match.EditMin, match.EditTZ, match.EditCorr, match.EditLat, match.EditLng,
                            match.ComboAyanamsa, match.BtnLoad, match.BtnMatch, match.BtnPrint,
                            match.LabelStatus, match.LabelHeading, match.TablePersons, match.TableKutas,
                            match.LabelTotal, match.TablePoruthams, match.TableMars, match.LabelVerdict};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  // Results on show belong to the boxes as they were matched: emptied boxes
  // clear them, changed ones are said to differ.
  MatchPage handles = match;
  for (QLineEdit* box : {match.EditName, match.EditYear, match.EditMonth, match.EditDay, match.EditHour,
                         match.EditMin, match.EditTZ, match.EditCorr, match.EditLat, match.EditLng}) {
    QObject::connect(box, &QLineEdit::textChanged, match.LabelStatus, [handles]() mutable {
      if (handles.LabelHeading->text().isEmpty()) return;
      // The correction box keeps its 0.0 and the name may stay.
      const QLineEdit* const birthBoxes[] = {handles.EditYear, handles.EditMonth, handles.EditDay,
                                             handles.EditHour, handles.EditMin,   handles.EditTZ,
                                             handles.EditLat,  handles.EditLng};
      const bool allEmpty = std::all_of(std::begin(birthBoxes), std::end(birthBoxes),
                                        [](const QLineEdit* edit) { return edit->text().isEmpty(); });
      if (allEmpty)
        ClearMatch(handles);
      else
        ShowResultLine(*handles.LabelStatus, PageText::tr("The groom's boxes have changed since the match below: press Match "
                                          "to match them."));
    });
  }
  return match;
}

void WriteGroomBoxes(MatchPage& page, const OrvBoxTexts& boxes) {
  page.EditName->setText(boxes.Name);
  page.EditYear->setText(boxes.Year);
  page.EditMonth->setText(boxes.Month);
  page.EditDay->setText(boxes.Day);
  page.EditHour->setText(boxes.Hour);
  page.EditMin->setText(boxes.Min);
  page.EditTZ->setText(boxes.TZ);
  page.EditCorr->setText(boxes.Corr);
  page.EditLat->setText(boxes.Lat);
  page.EditLng->setText(boxes.Lng);
}

void ShowMatch(MatchPage& page, const QString& brideName, const horoscope::THorosVCL& bride,
               const horoscope::THorosVCL& groom, const an::HoroscopeMatch& match) {
  const QString a = PersonName(brideName);
  const QString b = PersonName(page.EditName->text());
  ShowResultLine(*page.LabelHeading, PageText::tr("Match of %1 (A, bride), born %2, and %3 (B, groom), born %4")
                                   .arg(a, BirthText(bride), b, BirthText(groom)));
  ShowResultLine(*page.LabelStatus, PageText::tr("Matched: %1 and %2.").arg(a, b));
  SetPersonHeadings(*page.TablePersons, 1, a, b);
  SetPersonHeadings(*page.TableKutas, 1, a, b);
  SetPersonHeadings(*page.TableMars, 1, a, b);
  const an::NakshatraClasses& brideClasses = an::ClassesOfNakshatra(match.bride.star.nakshatra);
  const an::NakshatraClasses& groomClasses = an::ClassesOfNakshatra(match.groom.star.nakshatra);
  SetRows(*page.TablePersons,
          {{PageText::tr("Birth"), BirthText(bride), BirthText(groom)},
           {PageText::tr("Nakshatra"), Local("nakshatra:", Engine(bride.Nakshatra)) + PageText::tr(" pada ") + QString::number(match.bride.star.pada),
            Local("nakshatra:", Engine(groom.Nakshatra)) + PageText::tr(" pada ") + QString::number(match.groom.star.pada)},
           {PageText::tr("Rashi"), Engine(bride.Rashi), Engine(groom.Rashi)},
           {PageText::tr("Lagna"), Engine(bride.Lagna), Engine(groom.Lagna)},
           {PageText::tr("Rajju"), Q(an::NameOf(brideClasses.rajju)), Q(an::NameOf(groomClasses.rajju))}});

  std::vector<QStringList> kutas;
  for (const an::KutaScore& kuta : match.ashtakoota.kutas)
    kutas.push_back({Local("kuta:", Q(an::NameOf(kuta.kuta))), Q(an::KutaValueOf(kuta.kuta, match.bride.star)),
                     Q(an::KutaValueOf(kuta.kuta, match.groom.star)), PointsText(kuta.points),
                     PointsText(kuta.maximum), Q(an::MeaningOf(kuta.kuta))});
  SetRows(*page.TableKutas, kutas);
  WrapWideColumns(*page.TableKutas, kWrapColumnWidth);
  ShowResultLine(*page.LabelTotal, PageText::tr("Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.")
                               .arg(PointsText(match.ashtakoota.total),
                                    DoshaText(PageText::tr("Nadi"), match.ashtakoota.nadi),
                                    DoshaText(PageText::tr("Bhakoot"), match.ashtakoota.bhakoot),
                                    PointsText(match.ashtakoota.adjustedTotal)));

  std::vector<QStringList> poruthams;
  for (const an::PoruthamResult& result : match.poruthams.poruthams)
    poruthams.push_back({Local("porutham:", Q(an::NameOf(result.porutham))), result.agrees ? PageText::tr("yes") : PageText::tr("no")});
  SetRows(*page.TablePoruthams, poruthams);

  std::vector<QStringList> mars;
  for (std::size_t i = 0; i < an::kMarsReferenceCount; ++i)
    mars.push_back({PageText::tr("House from ") + Q(an::NameOf(match.bride.mars.fromReference[i].reference)),
                    MarsHouseText(match.bride.mars.fromReference[i]), MarsHouseText(match.groom.mars.fromReference[i])});
  mars.push_back({PageText::tr("Exceptions"), ExceptionsText(match.bride.mars), ExceptionsText(match.groom.mars)});
  mars.push_back({PageText::tr("Afflicted"), match.bride.mars.afflicted ? PageText::tr("yes") : PageText::tr("no"),
                  match.groom.mars.afflicted ? PageText::tr("yes") : PageText::tr("no")});
  SetRows(*page.TableMars, mars);
  WrapWideColumns(*page.TableMars, kWrapColumnWidth);
  ShowResultLine(*page.LabelVerdict, PageText::tr("Poruthams: %1 of 10 agree, %2.  Mars: %3.")
                                   .arg(match.poruthams.agreeing)
                                   .arg(Q(an::NameOf(match.poruthams.verdict)), Q(an::NameOf(match.marsBalance))));
}

void ShowMatchRefused(MatchPage& page, const QString& reason) {
  QString line = PageText::tr("Not matched: %1").arg(reason.trimmed());
  if (!page.LabelHeading->text().isEmpty())
    line += PageText::tr("  Below, still the earlier match: %1.").arg(page.LabelHeading->text());
  ShowResultLine(*page.LabelStatus, line);
}

void ClearMatch(MatchPage& page) {
  for (QTableWidget* table : {page.TablePersons, page.TableKutas, page.TablePoruthams, page.TableMars}) {
    table->setRowCount(0);
    FitToContents(*table);
  }
  for (QLabel* line : {page.LabelHeading, page.LabelTotal, page.LabelVerdict}) ShowResultLine(*line, QString());
  ShowResultLine(*page.LabelStatus, PageText::tr("Nothing matched: the groom's boxes are empty."));
}

}  // namespace orvano::app
