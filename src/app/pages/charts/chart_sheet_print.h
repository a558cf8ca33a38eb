// Printing from the window: one chart scaled to fit the page, or the whole
// chart sheet (the birth data, natal and divisional charts, memo lines,
// details list and dasa list) on one page. Both draw through the charts' own Canvas code and take
// any paged device: a printer, or a PDF writer in the tests.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}

namespace orvano::app {

class TFormOrvano;

// The widget's chart at the widget's size. A control that has never been
// shown (a page not yet visited) has not told its chart its size.
chart::TRashi& ChartAtWidgetSize(chart::RashiWidget& widget);

// The chart, centred and as large as fits on the page.
void PrintChart(chart::RashiWidget& chart, QPagedPaintDevice& device);

// The sheet's size in its own units (screen pixels) for the form's contents.
QSize ChartSheetSize(const TFormOrvano& form);
// Draws the sheet with its top left corner at the painter's origin, unscaled.
void DrawChartSheet(const TFormOrvano& form, QPainter& painter);
// The sheet, scaled to fit one page.
void PrintChartSheet(const TFormOrvano& form, QPagedPaintDevice& device);

// Shows the print dialog; when the user accepts, prints through `print`.
void AskAndPrint(QWidget* parent, const QString& title,
                 const std::function<void(QPrinter&)>& print);

}  // namespace orvano::app
