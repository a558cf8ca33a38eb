#include "app/pages/annual/annual_page.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>
#include <string>

#include "analysis/annual/tajaka_aspects.h"
#include "app/widgets/form_widgets.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

namespace annual = analysis::annual;

constexpr int kMaxAge = 150;
constexpr int kTithiPraveshaItem = 13;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString Iso(const analysis::ClockTime& clock) { return QString::fromStdString(analysis::IsoText(clock)); }

int SignOf(double longitude) { return static_cast<int>(longitude / 30.0) % 12 + 1; }

QString SignDegree(double longitude) {
  const double inSign = longitude - 30.0 * (SignOf(longitude) - 1);
  const int minutes = static_cast<int>(inSign * 60.0);
  return QStringLiteral("%1 %2\u00b0%3\u2032")
      .arg(Text(annual::SignName(SignOf(longitude))))
      .arg(minutes / 60)
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QTableWidget* MakeTable(QWidget* parent, const QStringList& headings) {
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  table->setHorizontalHeaderLabels(headings);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setTabKeyNavigation(false);  // Tab leaves the table for the next control
  return table;
}

void Fill(QTableWidget* table, const std::vector<QStringList>& rows) {
  table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const QStringList& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < row.size(); ++c) table->setItem(r, c, new QTableWidgetItem(row[c]));
  }
  table->resizeColumnsToContents();
}

chart::RashiWidget* MakeChart(QWidget* parent) {
  auto* control = new chart::RashiWidget(nullptr, parent);
  chart::TRashi& rashi = control->Rashi();
  rashi.SetLineColor(chart::kBlack);
  rashi.SetColorLo(chart::kWhite);
  rashi.SetColorHi(chart::Rgb(0xFF, 0xFF, 0xC0));
  rashi.SetShowNumbers(true);
  rashi.SetShowPlanets(true);
  control->setMinimumSize(220, 180);
  return control;
}

std::vector<QStringList> LordRows(const annual::AnnualChart& a) {
  std::vector<QStringList> rows;
  for (const annual::OfficeBearer& b : a.officeBearers)
    rows.push_back({Text(annual::OfficeName(b.office)), Text(annual::BodyName(b.body)), QString(), QString()});
  for (int body : annual::kTajakaPlanets) {
    const annual::PanchaVargeeya& s = a.strength[static_cast<std::size_t>(body)];
    rows.push_back({QObject::tr("Pancha-vargeeya bala"), Text(annual::BodyName(body)), QString::number(s.Total(), 'f', 2),
                    QObject::tr("kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5")
                        .arg(s.kshetra, 0, 'f', 2)
                        .arg(s.uchcha, 0, 'f', 2)
                        .arg(s.hadda, 0, 'f', 2)
                        .arg(s.drekkana, 0, 'f', 2)
                        .arg(s.navamsa, 0, 'f', 2)});
  }
  return rows;
}

std::vector<QStringList> SahamRows(const annual::AnnualChart& a) {
  std::vector<QStringList> rows;
  for (const annual::Saham& s : a.sahams)
    rows.push_back({Text(s.name), SignDegree(s.longitude), QString::number(s.longitude, 'f', 4)});
  return rows;
}

std::vector<QStringList> YogaRows(const annual::AnnualChart& a) {
  std::vector<QStringList> rows;
  for (const annual::TajakaYoga& y : a.yogas) {
    QStringList bodies;
    for (int body : y.bodies) bodies << Text(annual::BodyName(body));
    rows.push_back({Text(y.name), bodies.join(QStringLiteral(", "))});
  }
  return rows;
}

void AddDasaRows(const QString& system, const std::vector<annual::DasaPeriod>& periods,
                 std::vector<QStringList>& rows) {
  for (const annual::DasaPeriod& p : periods) {
    rows.push_back({system, Text(p.name), QString(), Iso(p.start), Iso(p.end),
                    QString::number(p.days, 'f', 2)});
    for (const annual::DasaPeriod& s : p.sub)
      rows.push_back({system, Text(p.name), Text(s.name), Iso(s.start),
                      Iso(s.end), QString::number(s.days, 'f', 2)});
  }
}

// The table as HTML; with mainRowsOnly the rows whose third cell is filled
// (the dasas' sub-periods) are left out.
QString HtmlTable(const QTableWidget* table, bool mainRowsOnly = false) {
  QString html = QStringLiteral("<table border='1' cellspacing='0' cellpadding='1'><tr>");
  for (int c = 0; c < table->columnCount(); ++c)
    html += QStringLiteral("<th>%1</th>").arg(table->horizontalHeaderItem(c)->text().toHtmlEscaped());
  html += QStringLiteral("</tr>");
  for (int r = 0; r < table->rowCount(); ++r) {
    const QTableWidgetItem* third = table->item(r, 2);
    if (mainRowsOnly && third != nullptr && !third->text().isEmpty()) continue;
    html += QStringLiteral("<tr>");
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(r, c);
      html += QStringLiteral("<td>%1</td>").arg(item ? item->text().toHtmlEscaped() : QString());
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

AnnualPage::AnnualPage(QWidget& page, const chart::TRashi& natal) : QObject(&page), natal_(natal) {
  LabelAge = new QLabel(tr("Completed &years:"), &page);
  SpinAge = new QSpinBox(&page);
  SpinAge->setRange(0, kMaxAge);
  LabelAge->setBuddy(SpinAge);
  ComboChart = new QComboBox(&page);
  ComboChart->addItem(tr("The year"));
  for (int month = 1; month <= 12; ++month) ComboChart->addItem(tr("Month %1").arg(month));
  ComboChart->addItem(tr("Tithi Pravesha"));
  BtnPrint = new QPushButton(tr("&Print report..."), &page);
  LabelYear = new QLabel(&page);
  LabelYear->setWordWrap(true);
  RashiNatal = MakeChart(&page);
  RashiAnnual = MakeChart(&page);
  LabelMuntha = new QLabel(&page);
  LabelMuntha->setWordWrap(true);
  TabsTables = new QTabWidget(&page);
  TableLords = MakeTable(TabsTables, {tr("Office or strength"), tr("Planet"), tr("Total"), tr("Parts")});
  TableSahams = MakeTable(TabsTables, {tr("Saham"), tr("Sign and degree"), tr("Longitude")});
  TableYogas = MakeTable(TabsTables, {tr("Yoga"), tr("Planets")});
  TableDasas = MakeTable(TabsTables, {tr("Dasa"), tr("Period"), tr("Sub-period"), tr("Start"), tr("End"), tr("Days")});
  TabsTables->addTab(TableLords, tr("Lords and strengths"));
  TabsTables->addTab(TableSahams, tr("Sahams"));
  TabsTables->addTab(TableYogas, tr("Tajaka yogas"));
  TabsTables->addTab(TableDasas, tr("Dasas"));

  auto* top = new QHBoxLayout;
  top->addWidget(LabelAge);
  top->addWidget(SpinAge);
  top->addWidget(ComboChart);
  top->addStretch();
  top->addWidget(BtnPrint);
  auto* charts = new QHBoxLayout;
  charts->addWidget(RashiNatal, 1);
  charts->addWidget(RashiAnnual, 1);
  auto* layout = new QVBoxLayout(&page);
  layout->addLayout(top);
  layout->addWidget(LabelYear);
  layout->addLayout(charts, 3);
  layout->addWidget(LabelMuntha);
  layout->addWidget(TabsTables, 4);

  NameForAssistiveTools(SpinAge, tr("Completed years"),
                        tr("The chart of the year that begins at this return of the Sun"));
  NameForAssistiveTools(ComboChart, tr("Chart of the year"), tr("The year, one of its months or the Tithi Pravesha"));
  NameForAssistiveTools(BtnPrint, tr("Print report"));
  NameForAssistiveTools(LabelYear, tr("Moment of the chart"));
  NameForAssistiveTools(RashiNatal, tr("Natal chart"));
  NameForAssistiveTools(RashiAnnual, tr("Annual chart"));
  NameForAssistiveTools(LabelMuntha, tr("Muntha and lord of the year"));
  NameForAssistiveTools(TabsTables, tr("Tables of the year"));
  NameForAssistiveTools(TableLords, tr("Office-bearers and Pancha-vargeeya bala"));
  NameForAssistiveTools(TableSahams, tr("Sahams"));
  NameForAssistiveTools(TableYogas, tr("Tajaka yogas"));
  NameForAssistiveTools(TableDasas, tr("Mudda, Patyayini and Narayana dasas"));
  QWidget::setTabOrder(SpinAge, ComboChart);
  QWidget::setTabOrder(ComboChart, BtnPrint);
  QWidget::setTabOrder(BtnPrint, RashiNatal);
  QWidget::setTabOrder(RashiNatal, RashiAnnual);
  QWidget::setTabOrder(RashiAnnual, TabsTables);

  page.installEventFilter(this);
  connect(SpinAge, &QSpinBox::valueChanged, this, [this] { Show(); });
  connect(ComboChart, &QComboBox::currentIndexChanged, this, [this] { Show(); });
  connect(BtnPrint, &QPushButton::clicked, this, [this] { AskPrint(); });
}

void AnnualPage::NatalChanged(int todayYear, int todayMonth, int todayDay) {
  const auto& natal = natal_.Horoscope();
  if (!natal) return;
  const horoscope::BirthData& b = natal->Input();
  const bool birthdayPassed = todayMonth > b.Month || (todayMonth == b.Month && todayDay >= b.Day);
  const int age = todayYear - b.Year - (birthdayPassed ? 0 : 1);
  const QSignalBlocker blocker(SpinAge);
  SpinAge->setValue(std::clamp(age, 0, kMaxAge));
  Show();
}

void AnnualPage::Show() {
  const auto& natal = natal_.Horoscope();
  annual_.reset();
  if (!natal || !natal->Calculated) return;
  annual::AnnualRequest request;
  request.age = SpinAge->value();
  const int item = ComboChart->currentIndex();
  request.tithiPravesha = item == kTithiPraveshaItem;
  request.month = item >= 1 && item <= 12 ? item : 0;
  std::string error;
  annual_ = annual::CastAnnual(*natal, request, error);
  FollowStyle();
  RashiNatal->Rashi().SetHoroscope(natal);
  if (!annual_) {
    LabelYear->setText(tr("No annual chart: %1").arg(QString::fromStdString(error)));
    RashiAnnual->Rashi().SetHoroscope(nullptr);
    for (QTableWidget* table : {TableLords, TableSahams, TableYogas, TableDasas}) table->setRowCount(0);
    LabelMuntha->clear();
  } else {
    const annual::AnnualChart& a = *annual_;
    LabelYear->setText(tr("Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart")
                           .arg(request.age + 1)
                           .arg(Iso(a.yearStart.clock), SignDegree(a.yearStart.sunLongitude), Iso(a.moment.clock),
                                a.day ? tr("day") : tr("night")));
    RashiAnnual->Rashi().SetHoroscope(std::make_shared<horoscope::THorosVCL>(a.chart));
    LabelMuntha->setText(tr("Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4")
                             .arg(Text(annual::SignName(a.munthaSign)))
                             .arg((a.munthaSign - SignOf(a.chart.BodyLongitude[0]) + 12) % 12 + 1)
                             .arg(Text(annual::BodyName(a.munthaLord)), Text(annual::BodyName(a.yearLord))));
    Fill(TableLords, LordRows(a));
    Fill(TableSahams, SahamRows(a));
    Fill(TableYogas, YogaRows(a));
    std::vector<QStringList> dasas;
    AddDasaRows(tr("Mudda"), a.mudda, dasas);
    AddDasaRows(tr("Patyayini"), a.patyayini, dasas);
    AddDasaRows(tr("Narayana"), a.narayana, dasas);
    Fill(TableDasas, dasas);
  }
  RashiNatal->update();
  RashiAnnual->update();
  emit Shown();
}

void AnnualPage::FollowStyle() {
  RashiNatal->Rashi().SetStyle(natal_.Style());
  RashiAnnual->Rashi().SetStyle(natal_.Style());
}

bool AnnualPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show) {
    FollowStyle();
    RashiNatal->update();
    RashiAnnual->update();
  }
  return QObject::eventFilter(watched, event);
}

void AnnualPage::PrintReport(QPagedPaintDevice& device) const {
  QTextDocument report;
  report.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("natal.png")), RashiNatal->grab().toImage());
  report.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("annual.png")), RashiAnnual->grab().toImage());
  QString html = QStringLiteral("<h3>%1</h3><p>%2</p>").arg(tr("Annual chart (Tajaka)"), LabelYear->text().toHtmlEscaped());
  html += QStringLiteral("<table><tr><td><img src='natal.png' width='240'></td><td><img src='annual.png' "
                         "width='240'></td></tr></table>");
  html += QStringLiteral("<p>%1</p>").arg(LabelMuntha->text().toHtmlEscaped());
  html += HtmlTable(TableLords) + QStringLiteral("<br>");
  html += QStringLiteral("<table><tr><td valign='top'>%1</td><td valign='top'>%2</td><td valign='top'>%3</td></tr></table>")
              .arg(HtmlTable(TableSahams), HtmlTable(TableDasas, true), HtmlTable(TableYogas));
  // Laid out on the device itself, so that points and image widths keep their size at its resolution.
  report.documentLayout()->setPaintDevice(&device);
  report.setDefaultFont(QFont(QStringLiteral("Arial"), 7));
  report.setHtml(html);
  QPainter painter(&device);
  const QRectF page = painter.viewport();
  report.setTextWidth(page.width());
  // Scaled down to one page, never up.
  const double scale = std::min(1.0, page.height() / report.size().height());
  painter.scale(scale, scale);
  report.setTextWidth(page.width() / scale);
  report.drawContents(&painter);
}

void AnnualPage::AskPrint() {
  if (!annual_) return;
  QPrinter printer;
  QPrintDialog dialog(&printer, BtnPrint->window());
  dialog.setWindowTitle(tr("Print the annual report"));
  if (dialog.exec() == QDialog::Accepted) PrintReport(printer);
}

}  // namespace orvano::app
