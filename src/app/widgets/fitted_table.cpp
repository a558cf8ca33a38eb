#include "app/widgets/fitted_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>

namespace orvano::app {

QTableWidget* MakeFittedTable(QWidget& parent, const QString& name, const QStringList& headings) {
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()), &parent);
  table->setObjectName(name);
  table->setAccessibleName(name);
  table->setHorizontalHeaderLabels(headings);
  table->verticalHeader()->setVisible(false);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setFocusPolicy(Qt::StrongFocus);
  // One Tab leaves the table; the arrow keys move inside it.
  table->setTabKeyNavigation(false);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Rows of one line of the table's font, fixed now: the style would choose
  // their height anew when the page is first shown, after the table's height
  // was set from them.
  constexpr int kRowPadding = 4;
  const int rowHeight = table->fontMetrics().height() + kRowPadding;
  table->verticalHeader()->setMinimumSectionSize(rowHeight);
  table->verticalHeader()->setDefaultSectionSize(rowHeight);
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  FitToContents(*table);
  return table;
}

void FitToContents(QTableWidget& table) {
  // The columns' own widths, before a stretched last column widens again.
  QHeaderView& heading = *table.horizontalHeader();
  const bool stretch = heading.stretchLastSection();
  heading.setStretchLastSection(false);
  table.resizeColumnsToContents();
  int width = 0;
  for (int column = 0; column < table.columnCount(); ++column)
    if (!table.isColumnHidden(column)) width += table.columnWidth(column);
  heading.setStretchLastSection(stretch);
  const int frame = 2 * table.frameWidth();
  table.setMinimumWidth(width + frame);
  table.setFixedHeight(heading.sizeHint().height() + table.verticalHeader()->length() + frame);
}

QLabel* MakeReadableLabel(QWidget& parent, const QString& name) {
  auto* label = new QLabel(&parent);
  label->setObjectName(name);
  label->setAccessibleName(name);
  label->setWordWrap(true);
  // After the interaction flags, which reset a label's focus policy to click only.
  label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  label->setFocusPolicy(Qt::StrongFocus);
  return label;
}

QScrollArea* MakePageScrollArea(QWidget& page, QWidget& contents, const QString& name) {
  auto* scroll = new QScrollArea(&page);
  scroll->setObjectName(name);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(&contents);
  return scroll;
}

}  // namespace orvano::app
