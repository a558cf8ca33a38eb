#include "app/widgets/chart_print.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "chart/chart_export.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

chart::TRashi& ChartAtWidgetSize(chart::RashiWidget& widget) {
  chart::TRashi& chart = widget.Rashi();
  if (chart.Width() != widget.width() || chart.Height() != widget.height())
    chart.SetSize(widget.width(), widget.height());
  return chart;
}

void FitToPage(QPainter& painter, const QPagedPaintDevice& device, QSizeF size) {
  const QSizeF page(device.width(), device.height());
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2.0,
                    (page.height() - size.height() * scale) / 2.0);
  painter.scale(scale, scale);
}

void PrintChart(chart::RashiWidget& chart, QPagedPaintDevice& device) {
  QPainter painter(&device);
  FitToPage(painter, device, chart.size());
  chart::DrawChartOnWhite(ChartAtWidgetSize(chart), painter, chart.palette());
}

void AskAndPrint(QWidget* parent, const QString& title,
                 const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(title);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  if (dialog.exec() == QDialog::Accepted) print(printer);
}

}  // namespace orvano::app
