// Building the "Yogas" page, filling it from the catalogue's findings,
// filtering and printing it.
#include "app/pages/yogas/yogas_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/yoga/yoga_evaluator.h"
#include "analysis/yoga/yoga_expression.h"
#include "analysis/yoga/yoga_words.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

namespace yoga = orvano::analysis::yoga;

constexpr int kBodiesRole = Qt::UserRole;
constexpr int kDetailsRole = Qt::UserRole + 1;
constexpr int kSearchRole = Qt::UserRole + 2;

// The texts of this file, in the "YogasPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(YogasPage)
};
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString GroupTitle(const std::string& group) {
  if (group == "mahapurusha") return PageText::tr("Pancha Mahapurusha yogas");
  if (group == "raja") return PageText::tr("Raja yogas");
  if (group == "dhana") return PageText::tr("Dhana yogas");
  if (group == "lunar") return PageText::tr("Lunar yogas");
  if (group == "solar") return PageText::tr("Solar yogas");
  if (group == "nabhasa") return PageText::tr("Nabhasa yogas");
  if (group == "parivartana") return PageText::tr("Exchange (Parivartana) yogas");
  if (group == "viparita") return PageText::tr("Viparita Raja yogas");
  if (group == "neecha-bhanga") return PageText::tr("Neecha Bhanga Raja yogas");
  if (group == "daridra") return PageText::tr("Daridra yogas");
  if (group == "dosha") return PageText::tr("Doshas");
  return PageText::tr("Other yogas");
}

QString BodiesText(std::uint16_t mask) {
  QStringList names;
  for (int body : yoga::BodiesOf(mask)) names << Q(yoga::BodyName(body));
  return names.join(QStringLiteral(", "));
}

QString HousesText(std::uint16_t mask) {
  QStringList houses;
  for (int house : yoga::HousesOf(mask)) houses << QString::number(house);
  return houses.join(QStringLiteral(", "));
}

QString DetailsHtml(const yoga::YogaFinding& finding) {
  const yoga::YogaEntry& entry = *finding.entry;
  auto row = [](const QString& label, const QString& value) {
    return QStringLiteral("<p><b>%1</b> %2</p>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
  };
  QString html = QStringLiteral("<h3>%1</h3>").arg(Q(entry.name).toHtmlEscaped());
  QStringList others;
  for (const std::string& name : entry.otherNames) others << Q(name);
  if (!others.isEmpty()) html += row(PageText::tr("Also called:"), others.join(QStringLiteral(", ")));
  html += row(PageText::tr("Condition:"), Q(yoga::DescribeExpression(entry.condition)));
  html += row(PageText::tr("Bodies:"), BodiesText(finding.witness.bodies));
  html += row(PageText::tr("Houses:"), HousesText(finding.witness.houses));
  html += row(PageText::tr("Cancellation:"), finding.cancelled ? Q(finding.cancelledBy) : PageText::tr("none applies"));
  html += row(PageText::tr("Effect:"), Q(entry.effect));
  html += row(PageText::tr("Source:"), Q(entry.source));
  return html;
}

QTreeWidgetItem* EntryItem(const yoga::YogaFinding& finding) {
  const yoga::YogaEntry& entry = *finding.entry;
  auto* item = new QTreeWidgetItem(
      {Q(entry.name), BodiesText(finding.witness.bodies), HousesText(finding.witness.houses),
       finding.cancelled ? PageText::tr("cancelled") : QString()});
  item->setData(0, kBodiesRole, static_cast<uint>(finding.witness.bodies));
  const QString details = DetailsHtml(finding);
  item->setData(0, kDetailsRole, details);
  QString search = Q(entry.name) + QLatin1Char(' ') + Q(entry.group) + QLatin1Char(' ') + Q(entry.source) +
                   QLatin1Char(' ') + Q(yoga::DescribeExpression(entry.condition)) + QLatin1Char(' ') +
                   BodiesText(finding.witness.bodies);
  for (const std::string& name : entry.otherNames) search += QLatin1Char(' ') + Q(name);
  item->setData(0, kSearchRole, search.toLower());
  item->setToolTip(0, Q(entry.source));
  return item;
}


}  // namespace

YogasPage FillYogasPage(QWidget& page) {
  YogasPage p;
  p.LabelSummary = new QLabel(&page);
  p.LabelSummary->setObjectName(QStringLiteral("YogasSummary"));
  p.LabelSummary->setAccessibleName(PageText::tr("Yogas found"));
  p.LabelSummary->setWordWrap(true);
  p.LabelSummary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  p.LabelSummary->setFocusPolicy(Qt::StrongFocus);

  p.EditFilter = new QLineEdit(&page);
  p.EditFilter->setObjectName(QStringLiteral("EditYogaFilter"));
  p.EditFilter->setPlaceholderText(PageText::tr("Filter: name, group, body or source"));
  p.EditFilter->setAccessibleName(PageText::tr("Filter yogas"));
  p.EditFilter->setClearButtonEnabled(true);
  auto* filterLabel = new QLabel(PageText::tr("&Filter:"), &page);
  filterLabel->setBuddy(p.EditFilter);

  p.TreeYogas = new QTreeWidget(&page);
  p.TreeYogas->setObjectName(QStringLiteral("TreeYogas"));
  p.TreeYogas->setAccessibleName(PageText::tr("Yogas present"));
  p.TreeYogas->setAccessibleDescription(PageText::tr("Grouped; choosing an entry marks its bodies in the natal chart"));
  p.TreeYogas->setHeaderLabels({PageText::tr("Yoga"), PageText::tr("Bodies"), PageText::tr("Houses"), PageText::tr("Cancelled")});
  // Whole names first; the list scrolls sideways when the page is narrow.
  p.TreeYogas->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  p.TextDetails = new QTextBrowser(&page);
  p.TextDetails->setObjectName(QStringLiteral("TextYogaDetails"));
  p.TextDetails->setAccessibleName(PageText::tr("Chosen yoga"));

  p.RashiNatal = new chart::RashiWidget(nullptr, &page);
  p.RashiNatal->setObjectName(QStringLiteral("RashiYogas"));
  p.RashiNatal->setAccessibleName(PageText::tr("Natal chart, the chosen yoga's bodies in brackets"));
  p.RashiNatal->setMinimumSize(300, 220);
  chart::TRashi& rashi = p.RashiNatal->Rashi();
  rashi.SetLineColor(chart::kBlack);
  rashi.SetColorLo(chart::kWhite);
  rashi.SetColorHi(chart::kWhite);
  rashi.SetShowNumbers(true);
  rashi.SetShowPlanets(true);

  p.BtnPrint = new QPushButton(PageText::tr("&Print list"), &page);
  p.BtnPrint->setObjectName(QStringLiteral("BtnPrintYogas"));
  p.BtnPrint->setAccessibleName(PageText::tr("Print the yogas shown"));

  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(p.EditFilter, 1);
  filterRow->addWidget(p.BtnPrint);
  auto* right = new QVBoxLayout;
  right->addWidget(p.RashiNatal, 1);
  right->addWidget(p.TextDetails, 1);
  auto* body = new QHBoxLayout;
  body->addWidget(p.TreeYogas, 3);
  body->addLayout(right, 2);
  auto* layout = new QVBoxLayout(&page);
  layout->addWidget(p.LabelSummary);
  layout->addLayout(filterRow);
  layout->addLayout(body, 1);

  QWidget::setTabOrder(p.LabelSummary, p.EditFilter);
  QWidget::setTabOrder(p.EditFilter, p.BtnPrint);
  QWidget::setTabOrder(p.BtnPrint, p.TreeYogas);
  QWidget::setTabOrder(p.TreeYogas, p.RashiNatal);
  QWidget::setTabOrder(p.RashiNatal, p.TextDetails);
  return p;
}

void ShowYogas(YogasPage& page, const std::shared_ptr<horoscope::THorosVCL>& natal,
               const yoga::ParsedRules& catalogue, int style) {
  page.TreeYogas->clear();
  page.TextDetails->clear();
  chart::TRashi& rashi = page.RashiNatal->Rashi();
  rashi.SetHighlightedBodies(0);
  rashi.SetStyle(static_cast<chart::TDispStyle>(style));
  rashi.SetHoroscope(natal);
  page.RashiNatal->update();
  if (!natal || !natal->Calculated) {
    page.LabelSummary->setText(PageText::tr("No calculated chart."));
    return;
  }
  const auto findings = yoga::EvaluateYogas(catalogue.entries, yoga::FactsOf(*natal));
  for (const std::string& group : yoga::KnownGroups()) {
    QTreeWidgetItem* groupItem = nullptr;
    for (const yoga::YogaFinding& finding : findings) {
      if (finding.entry->group != group) continue;
      if (groupItem == nullptr) {
        groupItem = new QTreeWidgetItem(page.TreeYogas, {GroupTitle(group)});
        groupItem->setFirstColumnSpanned(true);
        groupItem->setExpanded(true);
      }
      groupItem->addChild(EntryItem(finding));
    }
  }
  QString summary = PageText::tr("%1 of the %2 catalogue entries are present.").arg(findings.size()).arg(catalogue.entries.size());
  if (!catalogue.problems.empty())
    summary += QLatin1Char(' ') + PageText::tr("%1 rule(s) could not be read and were skipped: %2")
                                      .arg(catalogue.problems.size())
                                      .arg(Q(catalogue.problems.front().Text()));
  page.LabelSummary->setText(summary);
  ApplyYogaFilter(page);
}

void ApplyYogaFilter(YogasPage& page) {
  const QStringList words = page.EditFilter->text().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int g = 0; g < page.TreeYogas->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = page.TreeYogas->topLevelItem(g);
    bool anyShown = false;
    for (int i = 0; i < group->childCount(); ++i) {
      QTreeWidgetItem* item = group->child(i);
      const QString search = item->data(0, kSearchRole).toString() + QLatin1Char(' ') + group->text(0).toLower();
      bool shown = true;
      for (const QString& word : words) shown = shown && search.contains(word);
      item->setHidden(!shown);
      anyShown = anyShown || shown;
    }
    group->setHidden(!anyShown);
  }
}

std::uint16_t ShowChosenYoga(YogasPage& page) {
  const QTreeWidgetItem* item = page.TreeYogas->currentItem();
  const bool entry = item != nullptr && item->parent() != nullptr;
  page.TextDetails->setHtml(entry ? item->data(0, kDetailsRole).toString() : QString());
  const auto bodies = entry ? static_cast<std::uint16_t>(item->data(0, kBodiesRole).toUInt()) : std::uint16_t{0};
  page.RashiNatal->Rashi().SetHighlightedBodies(bodies);
  return bodies;
}


void PrintYogas(const YogasPage& page, QPagedPaintDevice& device) {
  QString html = QStringLiteral("<h2>%1</h2><p>%2</p>").arg(PageText::tr("Yogas").toHtmlEscaped(),
                                                            page.LabelSummary->text().toHtmlEscaped());
  for (int g = 0; g < page.TreeYogas->topLevelItemCount(); ++g) {
    const QTreeWidgetItem* group = page.TreeYogas->topLevelItem(g);
    if (group->isHidden()) continue;
    html += QStringLiteral("<h2>%1</h2>").arg(group->text(0).toHtmlEscaped());
    for (int i = 0; i < group->childCount(); ++i)
      if (!group->child(i)->isHidden()) html += group->child(i)->data(0, kDetailsRole).toString();
  }
  QTextDocument document;
  document.setHtml(html);
  document.print(&device);
}

}  // namespace orvano::app
