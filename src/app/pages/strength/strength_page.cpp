#include "app/pages/strength/strength_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/kp_lords.h"
#include "analysis/varga_table.h"
#include "app/pages/strength/strength_bars.h"
#include "app/widgets/fitted_table.h"

namespace orvano::app {
namespace {

namespace an = analysis;

// The texts of this file, in the "StrengthPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(StrengthPage)
};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Fixed(double value) { return QString::number(value, 'f', 2); }

QStringList PlanetHeadings(const QString& first) {
  QStringList headings{first};
  for (const int body : an::kShadbalaPlanets) headings << Q(an::LordName(body));
  return headings;
}

QStringList SignHeadings(const QString& first) {
  QStringList headings{first};
  for (int sign = 1; sign <= 12; ++sign) headings << Q(an::SignShortName(sign));
  return headings;
}

void SetCell(QTableWidget& table, int row, int column, const QString& text, const QString& tip = {}) {
  auto* item = new QTableWidgetItem(text);
  if (!tip.isEmpty()) item->setToolTip(tip);
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table.setItem(row, column, item);
}

QLabel* Heading(QWidget& parent, QVBoxLayout& layout, const QString& text) {
  auto* label = new QLabel(text, &parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  layout.addWidget(label);
  return label;
}

QString DayText(const an::VedicDay& day, const an::StrengthOptions& options, double zone) {
  QString text;
  if (day.status == an::SunStatus::RisesAndSets) {
    text = PageText::tr("Sunrise %1, sunset %2, next sunrise %3 (%4).")
               .arg(Q(an::ClockTextOf(day.sunrise, zone)), Q(an::ClockTextOf(day.sunset, zone)),
                    Q(an::ClockTextOf(day.nextSunrise, zone)), Q(an::SunriseDefinitionName(options.day.definition)));
  } else {
    text = PageText::tr("No sunrise: %1.").arg(Q(day.note));
  }
  text += QLatin1Char(' ');
  text += PageText::tr("Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.")
              .arg(Q(an::WeekdayName(day.weekday)), Q(an::LordName(day.weekdayLord)), Q(an::LordName(day.horaLord)),
                   day.dayBirth ? PageText::tr("day") : PageText::tr("night"), Fixed(day.ghatisSinceSunrise));
  return text;
}

void FillShadbala(StrengthPage& page, const an::Shadbala& table) {
  QVector<StrengthBar> bars;
  for (const an::PlanetShadbala& planet : table)
    bars.push_back({Q(an::LordName(planet.body)), planet.rupas, planet.required,
                    PageText::tr("%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5")
                        .arg(Q(an::LordName(planet.body)), Fixed(planet.rupas), Fixed(planet.required),
                             Fixed(planet.ratio))
                        .arg(planet.rank)});
  page.BarsShadbala->SetBars(bars);

  QTableWidget& t = *page.TableShadbala;
  const int groupRows = an::kShadbalaGroupCount;
  t.setRowCount(an::kShadbalaPartCount + groupRows + 5);
  int row = 0;
  for (int part = 0; part < an::kShadbalaPartCount; ++part, ++row) {
    const auto which = static_cast<an::ShadbalaPart>(part);
    const QString rule = Q(an::ShadbalaPartRule(which));
    SetCell(t, row, 0, Q(an::ShadbalaPartName(which)), rule);
    for (int i = 0; i < 7; ++i) SetCell(t, row, i + 1, Fixed(table[static_cast<std::size_t>(i)].Part(which)), rule);
  }
  for (int group = 0; group < groupRows; ++group, ++row) {
    const auto which = static_cast<an::ShadbalaGroup>(group);
    const QString name = PageText::tr("%1 Bala").arg(Q(an::ShadbalaGroupName(which)));
    SetCell(t, row, 0, name, PageText::tr("The sum of its sub-parts above"));
    for (int i = 0; i < 7; ++i) SetCell(t, row, i + 1, Fixed(table[static_cast<std::size_t>(i)].Group(which)));
  }
  const auto summary = [&](const QString& name, const QString& tip, auto value) {
    SetCell(t, row, 0, name, tip);
    for (int i = 0; i < 7; ++i) SetCell(t, row, i + 1, value(table[static_cast<std::size_t>(i)]), tip);
    ++row;
  };
  summary(PageText::tr("Total (virupas)"), PageText::tr("The six groups added"), [](const an::PlanetShadbala& p) { return Fixed(p.total); });
  summary(PageText::tr("Rupas"), PageText::tr("Virupas / 60"), [](const an::PlanetShadbala& p) { return Fixed(p.rupas); });
  summary(PageText::tr("Required"), PageText::tr("Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)"),
          [](const an::PlanetShadbala& p) { return Fixed(p.required); });
  summary(PageText::tr("Ratio"), PageText::tr("Rupas / required"), [](const an::PlanetShadbala& p) { return Fixed(p.ratio); });
  summary(PageText::tr("Rank"), PageText::tr("1 the highest ratio"), [](const an::PlanetShadbala& p) { return QString::number(p.rank); });
  FitToContents(t);
}

void FillIshtaKashta(QTableWidget& t, const std::array<an::IshtaKashta, 7>& table) {
  const QString ishtaRule = PageText::tr("Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)");
  const QString kashtaRule = PageText::tr("Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)");
  t.setRowCount(2);
  SetCell(t, 0, 0, PageText::tr("Ishta"), ishtaRule);
  SetCell(t, 1, 0, PageText::tr("Kashta"), kashtaRule);
  for (int i = 0; i < 7; ++i) {
    SetCell(t, 0, i + 1, Fixed(table[static_cast<std::size_t>(i)].ishta), ishtaRule);
    SetCell(t, 1, i + 1, Fixed(table[static_cast<std::size_t>(i)].kashta), kashtaRule);
  }
  FitToContents(t);
}

void FillBhava(StrengthPage& page, const an::BhavaBala& table, const an::HouseCusps& houses) {
  const QString digRule = PageText::tr("10 virupas for each house away from the house where the sign's kind is weakest "
                             "(B.V. Raman, Graha and Bhava Balas, ch. IX)");
  const QString drishtiRule = PageText::tr("A quarter of the benefics' aspects on the house's middle less a quarter of the "
                                 "malefics' (BPHS 26-27)");
  const QString lordRule = PageText::tr("The Shadbala total of the house's lord");
  QVector<StrengthBar> bars;
  QTableWidget& t = *page.TableBhava;
  t.setRowCount(12);
  for (int i = 0; i < 12; ++i) {
    const an::HouseStrength& house = table[static_cast<std::size_t>(i)];
    bars.push_back({QString::number(house.house), house.rupas, 0.0,
                    PageText::tr("House %1 in %2 houses: %3 rupas, rank %4")
                        .arg(house.house)
                        .arg(Q(an::HouseSystemName(houses.system)), Fixed(house.rupas))
                        .arg(house.rank)});
    SetCell(t, i, 0, QString::number(house.house));
    SetCell(t, i, 1, Q(an::SignShortName(house.sign)));
    SetCell(t, i, 2, Q(an::LordName(house.lord)));
    SetCell(t, i, 3, Fixed(house.bhavadhipati), lordRule);
    SetCell(t, i, 4, Fixed(house.dig), digRule);
    SetCell(t, i, 5, Fixed(house.drishti), drishtiRule);
    SetCell(t, i, 6, Fixed(house.total), PageText::tr("Bhavadhipati + Dig + Drishti"));
    SetCell(t, i, 7, Fixed(house.rupas));
    SetCell(t, i, 8, QString::number(house.rank));
  }
  page.BarsBhava->SetBars(bars);
  FitToContents(t);
}

void SignRowCells(QTableWidget& t, int row, const QString& name, const an::SignRow& values, const QString& tip) {
  SetCell(t, row, 0, name, tip);
  int total = 0;
  for (int sign = 0; sign < 12; ++sign) {
    SetCell(t, row, sign + 1, QString::number(values[static_cast<std::size_t>(sign)]), tip);
    total += values[static_cast<std::size_t>(sign)];
  }
  SetCell(t, row, 13, QString::number(total), tip);
}

void FillAshtakavarga(StrengthPage& page, const std::optional<an::AshtakavargaReduction>& reduction) {
  QTableWidget& t = *page.TableAshtakavarga;
  QTableWidget& pindas = *page.TablePindas;
  if (!reduction) {
    t.setRowCount(0);
    pindas.setRowCount(0);
    FitToContents(t);
    FitToContents(pindas);
    return;
  }
  const QString bindusTip = PageText::tr("The planet's table of bindus, as the Charts page lists it");
  const QString trikonaTip = PageText::tr("Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)");
  const QString ekadhipatyaTip =
      PageText::tr("Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)");
  t.setRowCount(7 * 3 + 3);
  int row = 0;
  for (const an::PlanetReduction& planet : reduction->planets) {
    const QString name = Q(an::LordName(planet.body));
    SignRowCells(t, row++, name, planet.bindus, bindusTip);
    SignRowCells(t, row++, PageText::tr("%1 trikona").arg(name), planet.trikona, trikonaTip);
    SignRowCells(t, row++, PageText::tr("%1 ekadhipatya").arg(name), planet.ekadhipatya, ekadhipatyaTip);
  }
  SignRowCells(t, row++, PageText::tr("Lagna"), reduction->lagnaBindus, PageText::tr("The Lagna's own table (BPHS 66)"));
  SignRowCells(t, row++, PageText::tr("Sarva"), reduction->sarvaWithoutLagna,
               PageText::tr("Sarvashtakavarga without the Lagna: the seven planets' tables"));
  SignRowCells(t, row, PageText::tr("Sarva with Lagna"), reduction->sarvaWithLagna,
               PageText::tr("Sarvashtakavarga with the Lagna's own table too"));
  FitToContents(t);

  const QString pindaTip = PageText::tr("Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, "
                              "Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, "
                              "Mars 8, Venus 7, the others 5 (BPHS 69)");
  pindas.setRowCount(3);
  SetCell(pindas, 0, 0, PageText::tr("Rasi pinda"), pindaTip);
  SetCell(pindas, 1, 0, PageText::tr("Graha pinda"), pindaTip);
  SetCell(pindas, 2, 0, PageText::tr("Shodhya pinda"), pindaTip);
  for (int i = 0; i < 7; ++i) {
    const an::Pindas& p = reduction->planets[static_cast<std::size_t>(i)].pindas;
    SetCell(pindas, 0, i + 1, QString::number(p.rasi), pindaTip);
    SetCell(pindas, 1, i + 1, QString::number(p.graha), pindaTip);
    SetCell(pindas, 2, i + 1, QString::number(p.shodhya), pindaTip);
  }
  FitToContents(pindas);
}

void FillUpagrahas(QTableWidget& t, const std::array<an::UpagrahaPosition, an::kUpagrahaCount>& upagrahas) {
  t.setRowCount(an::kUpagrahaCount);
  for (int i = 0; i < an::kUpagrahaCount; ++i) {
    const an::UpagrahaPosition& position = upagrahas[static_cast<std::size_t>(i)];
    const QString rule = Q(an::UpagrahaRule(position.upagraha));
    SetCell(t, i, 0, Q(an::UpagrahaName(position.upagraha)), rule);
    SetCell(t, i, 1, Fixed(position.longitude), rule);
    for (std::size_t d = 0; d < position.signs.size(); ++d)
      SetCell(t, i, static_cast<int>(d) + 2, Q(an::SignShortName(position.signs[d])), rule);
  }
  FitToContents(t);
}

QString ConventionsText(const an::StrengthReport& report, const an::StrengthOptions& options) {
  QString text = PageText::tr("Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); "
                    "houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of "
                    "Saturn's part.")
                     .arg(Q(an::NodeAspectsName(options.shadbala.nodes)), Q(an::HouseSystemName(report.houses.system)),
                          Q(an::SunriseDefinitionName(options.day.definition)), Q(an::HoraLengthName(options.day.hora)),
                          Q(an::PartPointName(options.upagrahas.gulika)), Q(an::PartPointName(options.upagrahas.mandi)));
  if (!report.houses.note.empty()) text += QLatin1Char(' ') + Q(report.houses.note);
  return text;
}

}  // namespace

QString StrengthPageTitle() { return PageText::tr("Strength"); }

StrengthPage FillStrengthPage(QWidget& page) {
  StrengthPage p;
  p.Contents = new QWidget(&page);
  auto* layout = new QVBoxLayout(p.Contents);
  p.LabelDay = MakeReadableLabel(*p.Contents, PageText::tr("Vedic day"));
  layout->addWidget(p.LabelDay);

  Heading(*p.Contents, *layout, PageText::tr("Shadbala against the required minimum (rupas; the line marks the minimum)"));
  p.BarsShadbala = new StrengthBars(PageText::tr("Shadbala picture"), PageText::tr("rupas"), p.Contents);
  layout->addWidget(p.BarsShadbala);
  p.TableShadbala = MakeFittedTable(*p.Contents, PageText::tr("Shadbala sub-parts"), PlanetHeadings(PageText::tr("Part (virupas)")));
  layout->addWidget(p.TableShadbala);

  Heading(*p.Contents, *layout, PageText::tr("Ishta and Kashta phala (virupas)"));
  p.TableIshtaKashta = MakeFittedTable(*p.Contents, PageText::tr("Ishta and Kashta"), PlanetHeadings(QString()));
  layout->addWidget(p.TableIshtaKashta);

  Heading(*p.Contents, *layout, PageText::tr("Bhava Bala of the twelve houses (rupas)"));
  p.BarsBhava = new StrengthBars(PageText::tr("Bhava Bala picture"), PageText::tr("rupas"), p.Contents);
  layout->addWidget(p.BarsBhava);
  p.TableBhava = MakeFittedTable(*p.Contents, PageText::tr("Bhava Bala"),
                                 {PageText::tr("House"), PageText::tr("Sign"), PageText::tr("Lord"), PageText::tr("Bhavadhipati"), PageText::tr("Dig"), PageText::tr("Drishti"),
                                  PageText::tr("Total"), PageText::tr("Rupas"), PageText::tr("Rank")});
  layout->addWidget(p.TableBhava);

  Heading(*p.Contents, *layout, PageText::tr("Ashtakavarga reduced"));
  p.TableAshtakavarga = MakeFittedTable(*p.Contents, PageText::tr("Ashtakavarga reductions"), SignHeadings(PageText::tr("Table")) << PageText::tr("Total"));
  layout->addWidget(p.TableAshtakavarga);
  p.TablePindas = MakeFittedTable(*p.Contents, PageText::tr("Pindas"), PlanetHeadings(PageText::tr("Pinda")));
  layout->addWidget(p.TablePindas);

  Heading(*p.Contents, *layout, PageText::tr("Upagrahas"));
  QStringList upagrahaHeadings{PageText::tr("Upagraha"), PageText::tr("Longitude")};
  for (const int n : horoscope::kDivisionNumbers) upagrahaHeadings << QStringLiteral("D%1").arg(n);
  p.TableUpagrahas = MakeFittedTable(*p.Contents, PageText::tr("Upagrahas"), upagrahaHeadings);
  layout->addWidget(p.TableUpagrahas);

  p.LabelConventions = MakeReadableLabel(*p.Contents, PageText::tr("Rules followed"));
  layout->addWidget(p.LabelConventions);
  layout->addStretch();

  auto* pageLayout = new QVBoxLayout(&page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  p.ButtonPrint = new QPushButton(PageText::tr("&Print strengths..."), &page);
  p.ButtonPrint->setAccessibleName(PageText::tr("Print strengths"));
  pageLayout->addWidget(p.ButtonPrint, 0, Qt::AlignLeft);
  pageLayout->addWidget(MakePageScrollArea(page, *p.Contents, QStringLiteral("StrengthScroll")));

  QWidget* const order[] = {p.ButtonPrint,      p.LabelDay,   p.BarsShadbala,      p.TableShadbala,
                            p.TableIshtaKashta, p.BarsBhava,  p.TableBhava,        p.TableAshtakavarga,
                            p.TablePindas,      p.TableUpagrahas, p.LabelConventions};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  return p;
}

void ShowStrength(StrengthPage& page, const an::StrengthReport& report, const an::StrengthOptions& options,
                  double zone) {
  page.LabelDay->setText(DayText(report.day, options, zone));
  FillShadbala(page, report.shadbala);
  FillIshtaKashta(*page.TableIshtaKashta, report.ishtaKashta);
  FillBhava(page, report.bhavaBala, report.houses);
  FillAshtakavarga(page, report.ashtakavarga);
  FillUpagrahas(*page.TableUpagrahas, report.upagrahas);
  page.LabelConventions->setText(ConventionsText(report, options));
}

void PrintStrength(const StrengthPage& page, QPagedPaintDevice& device) {
  QPainter painter(&device);
  const QRect target = painter.viewport();
  const QSize source = page.Contents->size();
  if (source.isEmpty() || target.isEmpty()) return;
  const double scale = static_cast<double>(target.width()) / source.width();
  const int sliceHeight = std::max(1, static_cast<int>(std::floor(target.height() / scale)));
  painter.scale(scale, scale);
  for (int top = 0; top < source.height(); top += sliceHeight) {
    if (top > 0) device.newPage();
    const QRegion slice(0, top, source.width(), std::min(sliceHeight, source.height() - top));
    page.Contents->render(&painter, QPoint(0, 0), slice);
  }
}

}  // namespace orvano::app
