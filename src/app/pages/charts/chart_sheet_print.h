// The chart sheet: the birth data, natal and divisional charts, memo lines,
// details list and dasa list on one page, drawn through the charts' own
// Canvas code onto any paged device (a printer, or a PDF writer in the tests).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QTreeWidget;

namespace orvano::chart {
class RashiWidget;
}

namespace orvano::app {

// What the sheet shows, gathered from the pages by the window.
struct ChartSheetContent {
  QString Title;
  QStringList BirthData;
  chart::RashiWidget* Natal = nullptr;
  chart::RashiWidget* Divisional = nullptr;
  QString MemoText;
  const QTreeWidget* Dasa = nullptr;
  const QTreeWidget* Details = nullptr;
};

// The sheet's size in its own units (screen pixels).
QSize ChartSheetSize(const ChartSheetContent& sheet);

// Draws the sheet with its top left corner at the painter's origin, unscaled.
void DrawChartSheet(const ChartSheetContent& sheet, QPainter& painter);

// The sheet, scaled to fit one page.
void PrintChartSheet(const ChartSheetContent& sheet, QPagedPaintDevice& device);

}  // namespace orvano::app
