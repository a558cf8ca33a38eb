// Printing a chart control: the chart scaled to fit the page, and the print
// dialog that the chart's context menu, the chart sheet and the match page
// share. Drawing goes through the charts' own Canvas code and takes any
// paged device: a printer, or a PDF writer in the tests.
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

// The widget's chart at the widget's size. A control that has never been
// shown (a page not yet visited) has not told its chart its size.
chart::TRashi& ChartAtWidgetSize(chart::RashiWidget& widget);

// Scales the painter so that a drawing of `size` fits the page, centred.
void FitToPage(QPainter& painter, const QPagedPaintDevice& device, QSizeF size);

// The chart, centred and as large as fits on the page.
void PrintChart(chart::RashiWidget& chart, QPagedPaintDevice& device);

// Shows the print dialog; when the user accepts, prints through `print`.
void AskAndPrint(QWidget* parent, const QString& title,
                 const std::function<void(QPrinter&)>& print);

}  // namespace orvano::app
