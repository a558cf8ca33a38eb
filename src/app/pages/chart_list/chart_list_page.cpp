// Building the "Charts list" page and filling it from birth files.
#include "app/pages/chart_list/chart_list_page.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "birthfiles/birth_file_reader.h"

namespace orvano::app {
namespace {

// More rows than any collection of one astrologer; a research file of a
// million charts belongs to `orvano-cli batch --csv`.
constexpr std::size_t kMaxListed = 100000;
// The first few unreadable files are named; the rest are counted.
constexpr std::size_t kErrorsNamed = 3;

// The page's texts, translated under this context.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(ChartListPage)
};

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString DateText(const birthfiles::BirthBoxes& boxes) {
  return Q(boxes.year) + QLatin1Char('-') + Q(boxes.month).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
         Q(boxes.day).rightJustified(2, QLatin1Char('0'));
}

QString TimeText(const birthfiles::BirthBoxes& boxes) {
  return Q(boxes.hour).rightJustified(2, QLatin1Char('0')) + QLatin1Char(':') +
         Q(boxes.minute).rightJustified(2, QLatin1Char('0'));
}

void AddRow(QTableWidget& table, int index, const birthfiles::BirthBoxes& boxes, const QString& file) {
  const int row = table.rowCount();
  table.insertRow(row);
  const QString texts[] = {Q(boxes.name), DateText(boxes), TimeText(boxes), Q(boxes.address), file};
  for (int column = 0; column < 5; ++column) {
    auto* item = new QTableWidgetItem(texts[column]);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (column == 0) item->setData(Qt::UserRole, index);
    table.setItem(row, column, item);
  }
}

}  // namespace

ChartListPage FillChartListPage(QWidget& page) {
  ChartListPage list;
  auto* layout = new QVBoxLayout(&page);
  auto* buttons = new QHBoxLayout;
  list.BtnOpenFolder = new QPushButton(Texts::tr("Open &folder..."), &page);
  list.BtnOpenFolder->setAccessibleName(Texts::tr("Open a folder of birth files"));
  list.BtnOpenFile = new QPushButton(Texts::tr("Open &list file..."), &page);
  list.BtnOpenFile->setAccessibleName(Texts::tr("Open a CSV file of many charts"));
  list.EditFilter = new QLineEdit(&page);
  list.EditFilter->setPlaceholderText(Texts::tr("Search by name, date or place"));
  list.EditFilter->setAccessibleName(Texts::tr("Search the charts"));
  list.EditFilter->setClearButtonEnabled(true);
  buttons->addWidget(list.BtnOpenFolder);
  buttons->addWidget(list.BtnOpenFile);
  buttons->addWidget(list.EditFilter, 1);
  layout->addLayout(buttons);

  list.TableCharts = new QTableWidget(0, 5, &page);
  list.TableCharts->setHorizontalHeaderLabels({Texts::tr("Name"), Texts::tr("Date"), Texts::tr("Time"), Texts::tr("Place"), Texts::tr("File")});
  list.TableCharts->setAccessibleName(Texts::tr("Charts"));
  list.TableCharts->setAccessibleDescription(Texts::tr("Click a chart, or press Return on it, to open it on the Data page"));
  list.TableCharts->setSelectionBehavior(QAbstractItemView::SelectRows);
  list.TableCharts->setSelectionMode(QAbstractItemView::SingleSelection);
  list.TableCharts->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.TableCharts->setTabKeyNavigation(false);
  list.TableCharts->setSortingEnabled(true);
  list.TableCharts->verticalHeader()->hide();
  list.TableCharts->horizontalHeader()->setStretchLastSection(true);
  list.TableCharts->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
  layout->addWidget(list.TableCharts, 1);

  list.LabelStatus = new QLabel(Texts::tr("Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts."), &page);
  list.LabelStatus->setWordWrap(true);
  list.LabelStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  list.LabelStatus->setFocusPolicy(Qt::TabFocus);
  layout->addWidget(list.LabelStatus);
  QObject::connect(list.EditFilter, &QLineEdit::textChanged, list.TableCharts, [table = list.TableCharts] {
    table->clearSelection();
  });
  return list;
}

void ListCharts(ChartListPage& page, const QString& path) {
  QTableWidget& table = *page.TableCharts;
  table.setSortingEnabled(false);
  table.setRowCount(0);
  page.Charts.clear();
  std::vector<std::string> errors;
  std::size_t unread = 0;
  bool cut = false;
  birthfiles::ForEachBirthFileChart(path.toStdString(), [&](birthfiles::BirthFileEntry entry) {
    if (!entry.chart) {
      if (errors.size() < kErrorsNamed) errors.push_back(entry.error);
      ++unread;
      return true;
    }
    if (page.Charts.size() == kMaxListed) {
      cut = true;
      return false;
    }
    const QString file = QFileInfo(Q(entry.chart->file)).fileName();
    AddRow(table, static_cast<int>(page.Charts.size()), entry.chart->boxes, file);
    page.Charts.push_back(std::move(entry.chart->boxes));
    return true;
  });
  table.setSortingEnabled(true);
  table.resizeColumnsToContents();
  QString status = Texts::tr("%n chart(s) from %1.", nullptr, static_cast<int>(page.Charts.size())).arg(path);
  if (cut) status += QLatin1Char(' ') + Texts::tr("Only the first %1 are listed.").arg(kMaxListed);
  if (unread > 0) {
    status += QLatin1Char(' ') + Texts::tr("%n could not be read:", nullptr, static_cast<int>(unread));
    for (const std::string& error : errors) status += QLatin1Char(' ') + Q(error) + QLatin1Char(';');
    if (unread > errors.size()) status += QLatin1Char(' ') + Texts::tr("and %1 more.").arg(unread - errors.size());
  }
  page.LabelStatus->setText(status);
  page.LabelStatus->setAccessibleName(status);
  FilterChartList(page);
}

void FilterChartList(ChartListPage& page) {
  const QStringList words = page.EditFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QTableWidget& table = *page.TableCharts;
  for (int row = 0; row < table.rowCount(); ++row) {
    QString all;
    for (int column = 0; column < 4; ++column) all += table.item(row, column)->text() + QLatin1Char(' ');
    bool shown = true;
    for (const QString& word : words) shown = shown && all.contains(word, Qt::CaseInsensitive);
    table.setRowHidden(row, !shown);
  }
}

const birthfiles::BirthBoxes* ChartOfRow(const ChartListPage& page, int row) {
  if (row < 0 || row >= page.TableCharts->rowCount()) return nullptr;
  const QTableWidgetItem* first = page.TableCharts->item(row, 0);
  if (!first) return nullptr;
  bool ok = false;
  const int index = first->data(Qt::UserRole).toInt(&ok);
  if (!ok || index < 0 || static_cast<std::size_t>(index) >= page.Charts.size()) return nullptr;
  return &page.Charts[static_cast<std::size_t>(index)];
}

}  // namespace orvano::app
