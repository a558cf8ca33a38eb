// Read-only result tables that show every row and column: no scroll bars of
// their own, as high as their rows and at least as wide as their columns,
// inside a page that scrolls as a whole; and the result labels that the Tab
// key reaches.
#pragma once

#include <QStringList>

class QLabel;
class QScrollArea;
class QTableWidget;
class QWidget;

namespace orvano::app {

// A table named `name` for assistive tools, without row numbers or editing,
// one stop on the Tab chain: one Tab leaves it, the arrow keys move inside.
QTableWidget* MakeFittedTable(QWidget& parent, const QString& name, const QStringList& headings);

// Sizes the columns to their contents and the table to show them all; after
// every filling.
void FitToContents(QTableWidget& table);

// A word-wrapped label whose text can be selected and that Tab stops at.
QLabel* MakeReadableLabel(QWidget& parent, const QString& name);

// Puts `contents` in a frameless scroll area on `page`; the area itself takes
// no focus, the controls inside do.
QScrollArea* MakePageScrollArea(QWidget& page, QWidget& contents, const QString& name);

}  // namespace orvano::app
