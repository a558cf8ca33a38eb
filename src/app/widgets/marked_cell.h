// A marked table cell that stays readable in the light and the dark scheme:
// the tint of platform/desktop_colours.h's MarkedCell and its text colour.
#pragma once

#include <QColor>

class QTableWidgetItem;

namespace orvano::app {

// Tints the item and gives its text the colour that reads on the tint.
void MarkCell(QTableWidgetItem& item, const QColor& tint);

}  // namespace orvano::app
