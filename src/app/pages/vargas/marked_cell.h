// A marked table cell that stays readable in the light and the dark scheme:
// its text takes black or white, whichever stands out more against the tint.
#pragma once

#include <QColor>

class QTableWidgetItem;

namespace orvano::app {

// The contrast ratio of two colours by their relative luminance (WCAG 2.x
// definition): 1 for equal colours up to 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever contrasts more with `background`; either pick
// reaches at least 4.58:1 for any background.
QColor ReadableTextOn(const QColor& background);

// Tints the item and gives its text the readable colour.
void MarkCell(QTableWidgetItem& item, const QColor& tint);

}  // namespace orvano::app
