#include "app/widgets/marked_cell.h"

#include <QTableWidgetItem>

#include "app/platform/desktop_colours.h"

namespace orvano::app {

void MarkCell(QTableWidgetItem& item, const QColor& tint) {
  const MarkedCellColours colours = MarkedCell(tint);
  item.setBackground(colours.background);
  item.setForeground(colours.text);
}

}  // namespace orvano::app
