#include "app/pages/match/wrapped_table.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace orvano::app {
namespace {

// The width a column is drawn at: a stretched last column fills the rest of
// the table, which its header learns only some time after the table's resize.
int DrawnWidth(const QTableWidget& table, int column) {
  const int last = table.columnCount() - 1;
  if (column != last || !table.horizontalHeader()->stretchLastSection()) return table.columnWidth(column);
  int others = 0;
  for (int c = 0; c < last; ++c) others += table.isColumnHidden(c) ? 0 : table.columnWidth(c);
  return std::max(table.horizontalHeader()->minimumSectionSize(), table.width() - 2 * table.frameWidth() - others);
}

// The rows' heights and the table's own follow the width of its columns,
// so that wrapped cells take the lines they need at any window width. The
// lines are counted here: the view's own row hints look only at the
// columns in sight, none before the table is first shown.
void FitRowsToWidth(QTableWidget& table) {
  const QFontMetrics metrics(table.font());
  const int oneLine = table.verticalHeader()->defaultSectionSize();
  const int padding = oneLine - metrics.height();
  // The item view's text margins on both sides, as the style draws them.
  const int margins = 2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
  for (int row = 0; row < table.rowCount(); ++row) {
    int height = oneLine;
    for (int column = 0; column < table.columnCount(); ++column) {
      const QTableWidgetItem* item = table.item(row, column);
      if (item == nullptr) continue;
      const QRect room(0, 0, std::max(1, DrawnWidth(table, column) - margins), 1 << 20);
      height = std::max(height, metrics.boundingRect(room, Qt::TextWordWrap, item->text()).height() + padding);
    }
    table.setRowHeight(row, height);
  }
  const int frame = 2 * table.frameWidth();
  table.setFixedHeight(table.horizontalHeader()->sizeHint().height() + table.verticalHeader()->length() + frame);
}

// Fits the rows again whenever the table's width changes.
class RowsFollowResize final : public QObject {
 public:
  explicit RowsFollowResize(QTableWidget& table) : QObject(&table), table_(table) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &table_ && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->oldSize().width() != table_.width())
      FitRowsToWidth(table_);
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget& table_;
};

}  // namespace

void WrapWideColumns(QTableWidget& table, int maxWidth) {
  static constexpr char kFollowing[] = "rowsFollowResize";
  if (!table.property(kFollowing).toBool()) {
    table.setProperty(kFollowing, true);
    table.setWordWrap(true);
    table.installEventFilter(new RowsFollowResize(table));
  }
  // The columns' own widths, before a stretched last column widens again.
  QHeaderView& heading = *table.horizontalHeader();
  const bool stretch = heading.stretchLastSection();
  heading.setStretchLastSection(false);
  int width = 0;
  for (int column = 0; column < table.columnCount(); ++column) {
    if (table.columnWidth(column) > maxWidth) table.setColumnWidth(column, maxWidth);
    width += table.columnWidth(column);
  }
  heading.setStretchLastSection(stretch);
  table.setMinimumWidth(width + 2 * table.frameWidth());
  FitRowsToWidth(table);
}

}  // namespace orvano::app
