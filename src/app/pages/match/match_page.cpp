// Building the "Match" page and filling its views.
#include "app/pages/match/match_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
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
#include "app/widgets/fitted_table.h"
#include "app/widgets/numeric_text.h"

namespace orvano::app {
namespace {

namespace an = orvano::analysis;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Engine(const horoscope::Text& text) { return QString::fromLatin1(std::string_view(text)); }

QString PointsText(double points) {
  const long halves = std::lround(points * 2.0);
  return QString::number(halves / 2) + (halves % 2 != 0 ? QStringLiteral(".5") : QString());
}

QLineEdit* MakeEdit(QWidget& page, QFormLayout& form, const QString& caption, const QString& objectName) {
  auto* edit = new QLineEdit(&page);
  edit->setObjectName(objectName);
  edit->setAccessibleName(QStringLiteral("Groom's ") + caption.toLower());
  form.addRow(caption, edit);
  return edit;
}

QTableWidget* MakeTable(QWidget& parent, const QString& name, const QStringList& headings) {
  QTableWidget* table = MakeFittedTable(parent, name, headings);
  table->horizontalHeader()->setStretchLastSection(true);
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

QString BirthText(const horoscope::THorosVCL& chart) {
  const horoscope::BirthData& birth = chart.Input();
  return QStringLiteral("%1-%2-%3 %4:%5, zone %6")
      .arg(birth.Year)
      .arg(birth.Month, 2, 10, QLatin1Char('0'))
      .arg(birth.Day, 2, 10, QLatin1Char('0'))
      .arg(birth.Hour, 2, 10, QLatin1Char('0'))
      .arg(birth.Minute, 2, 10, QLatin1Char('0'))
      .arg(birth.Zone);
}

QString DoshaText(const QString& name, const an::DoshaAdjustment& dosha) {
  if (!dosha.dosha) return name + QStringLiteral(" dosha: none");
  if (dosha.cancelledBy.empty()) return name + QStringLiteral(" dosha: present, not cancelled");
  QStringList rules;
  for (const an::DoshaCancellation rule : dosha.cancelledBy) rules << Q(an::NameOf(rule));
  return name + QStringLiteral(" dosha: cancelled (") + rules.join(QStringLiteral("; ")) + QLatin1Char(')');
}

QString MarsHouseText(const an::MarsFromReference& from) {
  QString text = QString::number(from.house);
  if (from.afflicting) text += from.exempt ? QStringLiteral(" (afflicting, lifted)") : QStringLiteral(" (afflicting)");
  return text;
}

QString ExceptionsText(const an::MarsCheck& check) {
  QStringList names;
  for (const an::MarsException exception : check.exceptions) names << Q(an::NameOf(exception));
  return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral("; "));
}

QWidget* BuildResults(QWidget& page, MatchPage& match) {
  auto* results = new QWidget(&page);
  results->setObjectName(QStringLiteral("Results"));
  auto* column = new QVBoxLayout(results);
  match.TablePersons = MakeTable(*results, QStringLiteral("Birth stars"),
                                 {QStringLiteral("Birth star"), QStringLiteral("A (bride)"), QStringLiteral("B (groom)")});
  match.TableKutas = MakeTable(*results, QStringLiteral("Kutas"),
                               {QStringLiteral("Kuta"), QStringLiteral("A (bride)"), QStringLiteral("B (groom)"),
                                QStringLiteral("Points"), QStringLiteral("Maximum"), QStringLiteral("Meaning")});
  match.LabelTotal = MakeReadableLabel(*results, QStringLiteral("Total"));
  match.TablePoruthams = MakeTable(*results, QStringLiteral("Poruthams"),
                                   {QStringLiteral("Porutham"), QStringLiteral("Agrees")});
  match.LabelVerdict = MakeReadableLabel(*results, QStringLiteral("Verdict"));
  match.TableMars = MakeTable(*results, QStringLiteral("Mars check"),
                              {QStringLiteral("Mars"), QStringLiteral("A (bride)"), QStringLiteral("B (groom)")});
  auto* lower = new QGridLayout;
  lower->addWidget(match.TablePoruthams, 0, 0);
  lower->addWidget(match.TableMars, 0, 1);
  lower->setColumnStretch(1, 2);
  lower->setAlignment(match.TablePoruthams, Qt::AlignTop);
  lower->setAlignment(match.TableMars, Qt::AlignTop);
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
  match.LabelBride = new QLabel(QStringLiteral("A (bride): the chart calculated on the Data page.  "
                                               "B (groom): type the birth data or open a file, then press Match."),
                                &page);
  match.LabelBride->setWordWrap(true);
  layout->addWidget(match.LabelBride);

  auto* entry = new QGridLayout;
  auto* dateForm = new QFormLayout;
  auto* placeForm = new QFormLayout;
  match.EditYear = MakeEdit(page, *dateForm, QStringLiteral("Year"), QStringLiteral("EditYear"));
  match.EditMonth = MakeEdit(page, *dateForm, QStringLiteral("Month"), QStringLiteral("EditMonth"));
  match.EditDay = MakeEdit(page, *dateForm, QStringLiteral("Day"), QStringLiteral("EditDay"));
  match.EditHour = MakeEdit(page, *dateForm, QStringLiteral("Hour"), QStringLiteral("EditHour"));
  match.EditMin = MakeEdit(page, *dateForm, QStringLiteral("Minute"), QStringLiteral("EditMin"));
  match.EditTZ = MakeEdit(page, *placeForm, QStringLiteral("Time zone"), QStringLiteral("EditTZ"));
  match.EditCorr = MakeEdit(page, *placeForm, QStringLiteral("Correction"), QStringLiteral("EditCorr"));
  match.EditLat = MakeEdit(page, *placeForm, QStringLiteral("Latitude"), QStringLiteral("EditLat"));
  match.EditLng = MakeEdit(page, *placeForm, QStringLiteral("Longitude"), QStringLiteral("EditLng"));
  match.EditCorr->setText(QStringLiteral("0.0"));
  match.ComboAyanamsa = new QComboBox(&page);
  match.ComboAyanamsa->setObjectName(QStringLiteral("ComboAyanamsa"));
  match.ComboAyanamsa->setAccessibleName(QStringLiteral("Groom's ayanamsa"));
  match.ComboAyanamsa->addItems({QStringLiteral("Standard Ayanamsa"), QStringLiteral("BV Raman"),
                                 QStringLiteral("Lahiri Corrected"), QStringLiteral("Krishnamurthy"),
                                 QStringLiteral("None")});
  placeForm->addRow(QStringLiteral("Ayanamsa"), match.ComboAyanamsa);
  entry->addLayout(dateForm, 0, 0);
  entry->addLayout(placeForm, 0, 1);
  auto* buttons = new QVBoxLayout;
  match.BtnLoad = MakeButton(page, QStringLiteral("&Open..."), QStringLiteral("BtnMatchLoad"));
  match.BtnMatch = MakeButton(page, QStringLiteral("&Match"), QStringLiteral("BtnMatch"));
  match.BtnPrint = MakeButton(page, QStringLiteral("&Print..."), QStringLiteral("BtnMatchPrint"));
  match.BtnLoad->setAccessibleName(QStringLiteral("Open the groom's birth-data file"));
  buttons->addWidget(match.BtnLoad);
  buttons->addWidget(match.BtnMatch);
  buttons->addWidget(match.BtnPrint);
  buttons->addStretch();
  entry->addLayout(buttons, 0, 2);
  layout->addLayout(entry);

  // The results scroll as one: each table shows all its rows.
  match.Results = BuildResults(page, match);
  layout->addWidget(MakePageScrollArea(page, *match.Results, QStringLiteral("ResultsScroll")), 1);

  // Tab runs through the boxes, the buttons and then the results.
  QWidget* const order[] = {match.EditYear, match.EditMonth, match.EditDay, match.EditHour, match.EditMin,
                            match.EditTZ, match.EditCorr, match.EditLat, match.EditLng, match.ComboAyanamsa,
                            match.BtnLoad, match.BtnMatch, match.BtnPrint, match.TablePersons,
                            match.TableKutas, match.LabelTotal, match.TablePoruthams, match.TableMars,
                            match.LabelVerdict};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return match;
}

horoscope::BirthData ReadGroomBirthData(const MatchPage& page) {
  horoscope::BirthData birth;
  birth.Year = StrToInt(page.EditYear->text());
  birth.Month = StrToInt(page.EditMonth->text());
  birth.Day = StrToInt(page.EditDay->text());
  birth.Hour = StrToInt(page.EditHour->text());
  birth.Minute = StrToInt(page.EditMin->text());
  birth.Zone = StrToFloat(page.EditTZ->text()) + StrToFloat(page.EditCorr->text());
  birth.Latitude = StrToFloat(page.EditLat->text());
  birth.Longitude = StrToFloat(page.EditLng->text());
  birth.Ayanamsa = static_cast<horoscope::TAyanType>(std::clamp(page.ComboAyanamsa->currentIndex(), 0,
                                                                horoscope::kAyanamsaCount - 1));
  return birth;
}

void WriteGroomBoxes(MatchPage& page, const OrvBoxTexts& boxes) {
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

void ShowMatch(MatchPage& page, const horoscope::THorosVCL& bride, const horoscope::THorosVCL& groom,
               const an::HoroscopeMatch& match) {
  const an::NakshatraClasses& a = an::ClassesOfNakshatra(match.bride.star.nakshatra);
  const an::NakshatraClasses& b = an::ClassesOfNakshatra(match.groom.star.nakshatra);
  SetRows(*page.TablePersons,
          {{QStringLiteral("Birth"), BirthText(bride), BirthText(groom)},
           {QStringLiteral("Nakshatra"), Engine(bride.Nakshatra) + QStringLiteral(" pada ") + QString::number(match.bride.star.pada),
            Engine(groom.Nakshatra) + QStringLiteral(" pada ") + QString::number(match.groom.star.pada)},
           {QStringLiteral("Rashi"), Engine(bride.Rashi), Engine(groom.Rashi)},
           {QStringLiteral("Lagna"), Engine(bride.Lagna), Engine(groom.Lagna)},
           {QStringLiteral("Rajju"), Q(an::NameOf(a.rajju)), Q(an::NameOf(b.rajju))}});

  std::vector<QStringList> kutas;
  for (const an::KutaScore& kuta : match.ashtakoota.kutas)
    kutas.push_back({Q(an::NameOf(kuta.kuta)), Q(an::KutaValueOf(kuta.kuta, match.bride.star)),
                     Q(an::KutaValueOf(kuta.kuta, match.groom.star)), PointsText(kuta.points),
                     PointsText(kuta.maximum), Q(an::MeaningOf(kuta.kuta))});
  SetRows(*page.TableKutas, kutas);
  page.LabelTotal->setText(QStringLiteral("Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.")
                               .arg(PointsText(match.ashtakoota.total),
                                    DoshaText(QStringLiteral("Nadi"), match.ashtakoota.nadi),
                                    DoshaText(QStringLiteral("Bhakoot"), match.ashtakoota.bhakoot),
                                    PointsText(match.ashtakoota.adjustedTotal)));

  std::vector<QStringList> poruthams;
  for (const an::PoruthamResult& result : match.poruthams.poruthams)
    poruthams.push_back({Q(an::NameOf(result.porutham)), result.agrees ? QStringLiteral("yes") : QStringLiteral("no")});
  SetRows(*page.TablePoruthams, poruthams);

  std::vector<QStringList> mars;
  for (std::size_t i = 0; i < an::kMarsReferenceCount; ++i)
    mars.push_back({QStringLiteral("House from ") + Q(an::NameOf(match.bride.mars.fromReference[i].reference)),
                    MarsHouseText(match.bride.mars.fromReference[i]), MarsHouseText(match.groom.mars.fromReference[i])});
  mars.push_back({QStringLiteral("Exceptions"), ExceptionsText(match.bride.mars), ExceptionsText(match.groom.mars)});
  mars.push_back({QStringLiteral("Afflicted"), match.bride.mars.afflicted ? QStringLiteral("yes") : QStringLiteral("no"),
                  match.groom.mars.afflicted ? QStringLiteral("yes") : QStringLiteral("no")});
  SetRows(*page.TableMars, mars);
  page.LabelVerdict->setText(QStringLiteral("Poruthams: %1 of 10 agree, %2.  Mars: %3.")
                                 .arg(match.poruthams.agreeing)
                                 .arg(Q(an::NameOf(match.poruthams.verdict)), Q(an::NameOf(match.marsBalance))));
}

void PrintMatch(const MatchPage& page, QPagedPaintDevice& device) {
  QPainter painter(&device);
  const QRect target = painter.viewport();
  const QSize source = page.Results->size();
  if (source.isEmpty() || target.isEmpty()) return;
  const double scale = std::min(static_cast<double>(target.width()) / source.width(),
                                static_cast<double>(target.height()) / source.height());
  painter.scale(scale, scale);
  page.Results->render(&painter);
}

}  // namespace orvano::app
