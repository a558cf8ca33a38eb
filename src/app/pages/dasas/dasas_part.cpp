// Building and filling of the "Dasas" page.
#include "app/pages/dasas/dasas_part.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "analysis/dasa/dasa_catalogue.h"
#include "analysis/dasa/jaimini.h"
#include "analysis/dasa/special_lagnas.h"
#include "app/pages/dasas/dasa_timeline.h"

namespace orvano::app {
namespace {

namespace dasa = analysis::dasa;

// Item data of a period row: what reopening it needs.
constexpr int kLordRole = Qt::UserRole;
constexpr int kStartRole = Qt::UserRole + 1;
constexpr int kEndRole = Qt::UserRole + 2;
constexpr int kLevelRole = Qt::UserRole + 3;

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString LevelName(int level) {
  switch (level) {
    case 1: return DasasPart::tr("Maha dasa");
    case 2: return DasasPart::tr("Antar dasa");
    case 3: return DasasPart::tr("Pratyantar dasa");
    case 4: return DasasPart::tr("Sookshma dasa");
    default: return DasasPart::tr("Prana dasa");
  }
}

QString LordText(const dasa::DasaPeriod& period) {
  QString text = Text(period.lordName);
  if (!period.alias.empty()) text = Text(period.alias) + QStringLiteral(" (") + text + QStringLiteral(")");
  return text;
}

QString Clock(const analysis::ClockTime& clock) {
  return Text(analysis::IsoText(clock)).left(16).replace(QLatin1Char('T'), QLatin1Char(' '));
}

QString AgeText(double years) { return QString::number(years, 'f', 2); }

}  // namespace

DasasPart::DasasPart(QWidget& page) : QObject(&page) {
  LabelDasaSystem = new QLabel(tr("Dasa &system:"), &page);
  ComboDasaSystem = new QComboBox(&page);
  ComboDasaSystem->setAccessibleName(tr("Dasa system"));
  ComboDasaSystem->setAccessibleDescription(tr("The systems that apply to this chart are marked \"applies\""));
  LabelDasaSystem->setBuddy(ComboDasaSystem);
  LabelYearLength = new QLabel(tr("&Year length:"), &page);
  ComboYearLength = new QComboBox(&page);
  ComboYearLength->addItem(tr("Julian year, 365.25 days"), static_cast<int>(dasa::YearLength::kJulian));
  ComboYearLength->addItem(tr("Sidereal year, 365.256364 days"), static_cast<int>(dasa::YearLength::kSidereal));
  ComboYearLength->addItem(tr("Savana year, 360 days"), static_cast<int>(dasa::YearLength::kSavana));
  ComboYearLength->setAccessibleName(tr("Year length"));
  LabelYearLength->setBuddy(ComboYearLength);
  BtnPrintDasas = new QPushButton(tr("&Print..."), &page);
  BtnPrintDasas->setAccessibleName(tr("Print the dasas"));
  LabelApplicability = new QLabel(&page);
  LabelApplicability->setWordWrap(true);
  // Room for the verdict and its rules on two lines, so that neither is cut off.
  LabelApplicability->setMinimumHeight(2 * LabelApplicability->fontMetrics().lineSpacing() + 2);
  LabelApplicability->setAccessibleName(tr("Whether the system applies"));
  Timeline = new DasaTimeline(&page);
  Timeline->setAccessibleName(tr("Timeline of the maha dasas"));
  LabelRunning = new QLabel(&page);
  LabelRunning->setAccessibleName(tr("Running periods"));
  LabelRunning->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  TreeDasaPeriods = new QTreeWidget(&page);
  TreeDasaPeriods->setHeaderLabels({tr("Lord"), tr("Start"), tr("End"), tr("Age at start")});
  TreeDasaPeriods->setAccessibleName(tr("Dasa periods"));
  TreeDasaPeriods->setAccessibleDescription(tr("Maha dasas; open a row for its periods, down to the prana dasas"));
  TreeDasaPeriods->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TreeJaimini = new QTreeWidget(&page);
  TreeJaimini->setHeaderLabels({tr("Jaimini"), tr("Value")});
  TreeJaimini->setAccessibleName(tr("Jaimini tables"));
  TreeJaimini->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* choices = new QHBoxLayout;
  choices->addWidget(LabelDasaSystem);
  choices->addWidget(ComboDasaSystem, 1);
  choices->addWidget(LabelYearLength);
  choices->addWidget(ComboYearLength);
  choices->addWidget(BtnPrintDasas);
  auto* tables = new QHBoxLayout;
  tables->addWidget(TreeDasaPeriods, 3);
  tables->addWidget(TreeJaimini, 2);
  auto* layout = new QVBoxLayout(&page);
  layout->addLayout(choices);
  layout->addWidget(LabelApplicability);
  layout->addWidget(Timeline);
  layout->addWidget(LabelRunning);
  layout->addLayout(tables, 1);
  QWidget::setTabOrder(ComboDasaSystem, ComboYearLength);
  QWidget::setTabOrder(ComboYearLength, BtnPrintDasas);
  QWidget::setTabOrder(BtnPrintDasas, Timeline);
  QWidget::setTabOrder(Timeline, TreeDasaPeriods);
  QWidget::setTabOrder(TreeDasaPeriods, TreeJaimini);

  connect(ComboDasaSystem, &QComboBox::currentIndexChanged, this, [this] { ShowSystem(); });
  connect(ComboYearLength, &QComboBox::currentIndexChanged, this, [this] { ShowSystem(); });
  connect(TreeDasaPeriods, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { OpenItem(item); });
  connect(BtnPrintDasas, &QPushButton::clicked, this, [this] { AskPrint(); });
}

void DasasPart::Show(const horoscope::THorosVCL& natal, const analysis::ClockTime& today,
                     std::optional<analysis::ClockTime> moment) {
  natal_ = natal;
  facts_ = dasa::FactsOf(natal);
  birth_ = analysis::ClockOf(natal.Input());
  today_ = today;
  moment_ = moment;
  FillSystems();
  FillJaimini();
  ShowSystem();
}

void DasasPart::SetMoment(std::optional<analysis::ClockTime> moment) {
  moment_ = moment;
  ShowSystem();
}

const dasa::DasaSystem* DasasPart::ChosenSystem() const {
  const std::string id = ComboDasaSystem->currentData().toString().toStdString();
  return dasa::DasaSystemNamed(id);
}

dasa::YearLength DasasPart::ChosenYearLength() const {
  return static_cast<dasa::YearLength>(ComboYearLength->currentData().toInt());
}

void DasasPart::FillSystems() {
  const QString chosen = ComboDasaSystem->currentData().toString();
  const QSignalBlocker quiet(ComboDasaSystem);
  ComboDasaSystem->clear();
  for (const dasa::DasaSystem* system : dasa::AllDasaSystems()) {
    const bool applies = system->AppliesTo(facts_).applies;
    ComboDasaSystem->addItem(Text(system->Title()) + (applies ? tr(" \u2014 applies") : QString()),
                             Text(system->Id()));
  }
  const int index = ComboDasaSystem->findData(chosen);
  ComboDasaSystem->setCurrentIndex(index < 0 ? 0 : index);
}

void DasasPart::ShowSystem() {
  TreeDasaPeriods->clear();
  const dasa::DasaSystem* system = ChosenSystem();
  if (!natal_ || !system) return;
  const dasa::Applicability verdict = system->AppliesTo(facts_);
  LabelApplicability->setText(Text(system->Title()) + QLatin1Char(' ') + Text(verdict.why) +
                              tr(". Rules: %1.").arg(Text(system->Source())));
  const dasa::YearLength length = ChosenYearLength();
  const std::vector<dasa::DasaPeriod> mahas = dasa::BuildDasaTree(*system, facts_, 2);
  std::optional<double> today = dasa::YearsFromBirth(birth_, today_, length);
  std::optional<double> moment;
  if (moment_) moment = dasa::YearsFromBirth(birth_, *moment_, length);
  Timeline->Show(mahas, today, moment);
  for (const dasa::DasaPeriod& maha : mahas) {
    auto* item = new QTreeWidgetItem(TreeDasaPeriods);
    item->setText(0, LordText(maha));
    item->setText(1, Clock(dasa::ClockAt(birth_, maha.start, length)));
    item->setText(2, Clock(dasa::ClockAt(birth_, maha.end, length)));
    item->setText(3, AgeText(maha.start));
    item->setData(0, kLordRole, maha.lord);
    item->setData(0, kStartRole, maha.start);
    item->setData(0, kEndRole, maha.end);
    item->setData(0, kLevelRole, 1);
    item->setToolTip(0, LevelName(1));
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
  ShowRunning();
}

void DasasPart::ShowRunning() {
  const dasa::DasaSystem* system = ChosenSystem();
  if (!system || !moment_) {
    LabelRunning->setText(tr("Running periods: no moment chosen"));
    return;
  }
  const double years = dasa::YearsFromBirth(birth_, *moment_, ChosenYearLength());
  const std::vector<dasa::DasaPeriod> running = dasa::RunningDasa(*system, facts_, dasa::kMaxLevels, years);
  QStringList lords;
  for (const dasa::DasaPeriod& period : running) lords << LordText(period);
  LabelRunning->setText(tr("Running at %1 (the Charts page's transit moment, on the birth's clock): %2")
                            .arg(Clock(*moment_), lords.isEmpty() ? tr("none") : lords.join(QStringLiteral(" / "))));
}

void DasasPart::OpenItem(QTreeWidgetItem* item) {
  const int level = item->data(0, kLevelRole).toInt();
  const dasa::DasaSystem* system = ChosenSystem();
  if (item->childCount() > 0 || level >= dasa::kMaxLevels || !system) return;
  dasa::DasaPeriod parent;
  parent.lord = item->data(0, kLordRole).toInt();
  parent.start = item->data(0, kStartRole).toDouble();
  parent.end = item->data(0, kEndRole).toDouble();
  const dasa::YearLength length = ChosenYearLength();
  for (const dasa::DasaPeriod& period : dasa::SubPeriods(*system, parent, level, facts_)) {
    auto* child = new QTreeWidgetItem(item);
    child->setText(0, LordText(period));
    child->setText(1, Clock(dasa::ClockAt(birth_, period.start, length)));
    child->setText(2, Clock(dasa::ClockAt(birth_, period.end, length)));
    child->setText(3, AgeText(period.start));
    child->setData(0, kLordRole, period.lord);
    child->setData(0, kStartRole, period.start);
    child->setData(0, kEndRole, period.end);
    child->setData(0, kLevelRole, level + 1);
    child->setToolTip(0, LevelName(level + 1));
    if (level + 1 < dasa::kMaxLevels) child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
}

void DasasPart::FillJaimini() {
  TreeJaimini->clear();
  auto section = [this](const QString& title) {
    auto* item = new QTreeWidgetItem(TreeJaimini, {title});
    item->setExpanded(true);
    return item;
  };
  auto row = [](QTreeWidgetItem* parent, const QString& name, const QString& value) {
    new QTreeWidgetItem(parent, {name, value});
  };
  QTreeWidgetItem* karakas = section(tr("Chara karakas (eight, BPHS ch. 32)"));
  for (const dasa::Karaka& k : dasa::CharaKarakas(facts_))
    row(karakas, Text(k.role), Text(dasa::GrahaName(k.body)) + QStringLiteral(" ") + QString::number(k.degrees, 'f', 2) + QChar(0xB0));
  QTreeWidgetItem* arudhas = section(tr("Arudha padas (BPHS ch. 29)"));
  const std::array<int, 12> padas = dasa::HouseArudhas(facts_);
  for (std::size_t house = 0; house < padas.size(); ++house) {
    const QString name = house == 0 ? tr("Arudha lagna (A1)") : house == 11 ? tr("Upapada (A12)") : tr("A%1").arg(house + 1);
    row(arudhas, name, Text(dasa::SignName(padas[house])));
  }
  for (const dasa::PlanetArudha& pada : dasa::PlanetArudhas(facts_))
    row(arudhas, tr("%1 for %2").arg(Text(dasa::GrahaName(pada.body)), Text(dasa::SignName(pada.ownSign))),
        Text(dasa::SignName(pada.arudha)));
  QTreeWidgetItem* lagnas = section(tr("Special lagnas (BPHS ch. 5)"));
  if (const auto special = natal_ ? dasa::SpecialLagnasOf(*natal_) : std::nullopt) {
    auto degrees = [](double longitude) {
      return Text(dasa::SignName(dasa::SignOf(longitude))) + QStringLiteral(" ") +
             QString::number(dasa::DegreesInSign(longitude), 'f', 2) + QChar(0xB0);
    };
    row(lagnas, tr("Bhava lagna"), degrees(special->bhava));
    row(lagnas, tr("Hora lagna"), degrees(special->hora));
    row(lagnas, tr("Ghati lagna"), degrees(special->ghati));
    row(lagnas, tr("Varnada lagna"), Text(dasa::SignName(special->varnada)));
  } else {
    row(lagnas, tr("None"), tr("no sunrise in the day and a half before the birth"));
  }
  QTreeWidgetItem* argala = section(tr("Argala on the lagna (BPHS ch. 31)"));
  const int lagna = dasa::SignOf(facts_.longitude[0]);
  for (const dasa::Argala& a : dasa::ArgalaOn(facts_, lagna))
    row(argala, tr("House %1 against %2").arg(a.house).arg(a.obstructingHouse),
        tr("%1 planets against %2: %3").arg(a.planets).arg(a.obstructing).arg(a.prevails ? tr("prevails") : tr("obstructed or none")));
}

void DasasPart::Print(QPagedPaintDevice& device) const {
  QString html = QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><table border=1 cellspacing=0 cellpadding=2>")
                     .arg(ComboDasaSystem->currentText().toHtmlEscaped(), LabelApplicability->text().toHtmlEscaped(),
                          LabelRunning->text().toHtmlEscaped());
  html += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th><th>%4</th></tr>")
              .arg(tr("Lord"), tr("Start"), tr("End"), tr("Age at start"));
  for (int i = 0; i < TreeDasaPeriods->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = TreeDasaPeriods->topLevelItem(i);
    html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td>%3</td><td>%4</td></tr>")
                .arg(item->text(0).toHtmlEscaped(), item->text(1), item->text(2), item->text(3));
  }
  html += QStringLiteral("</table><h3>%1</h3><table>").arg(tr("Jaimini"));
  for (int i = 0; i < TreeJaimini->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* section = TreeJaimini->topLevelItem(i);
    html += QStringLiteral("<tr><td colspan=2><b>%1</b></td></tr>").arg(section->text(0).toHtmlEscaped());
    for (int j = 0; j < section->childCount(); ++j)
      html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                  .arg(section->child(j)->text(0).toHtmlEscaped(), section->child(j)->text(1).toHtmlEscaped());
  }
  html += QStringLiteral("</table>");
  // The timeline as a picture at the head of the report, which the document pages as it needs.
  QImage timeline(1000, 90, QImage::Format_RGB32);
  timeline.fill(Qt::white);
  {
    QPainter painter(&timeline);
    Timeline->Draw(painter, timeline.rect());
  }
  QTextDocument document;
  document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dasa://timeline")), timeline);
  document.setHtml(QStringLiteral("<img src=\"dasa://timeline\" width=\"600\"><br>") + html);
  document.print(&device);
}

void DasasPart::AskPrint() {
  QPrinter printer;
  QPrintDialog dialog(&printer, TreeDasaPeriods->window());
  if (dialog.exec() == QDialog::Accepted) Print(printer);
}

}  // namespace orvano::app
