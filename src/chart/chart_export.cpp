#include "chart/chart_export.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "chart/qt_canvas.h"

namespace orvano::chart {
namespace {

// Screen pixels per inch: the chart's pixel size maps to this many points.
constexpr int kScreenResolution = 96;

using WriteResult = std::optional<ChartWriteFailure>;

WriteResult Failed(const QString& reason) { return ChartWriteFailure{reason}; }

// A write can fail as late as the close that flushes the last bytes (a full
// disk, a device that takes no data), so the file is closed here and checked;
// a close that succeeds clears the error of an earlier write, so that one is
// read first.
WriteResult Closed(QFile& file) {
  if (file.error() != QFileDevice::NoError) return Failed(file.errorString());
  file.close();
  if (file.error() != QFileDevice::NoError) return Failed(file.errorString());
  return std::nullopt;
}

WriteResult WritePng(TRashi& chart, const QPalette& palette, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Failed(file.errorString());
  if (!ChartImage(chart, palette).save(&file, "PNG"))
    return Failed(file.error() != QFileDevice::NoError ? file.errorString() : QString());
  return Closed(file);
}

WriteResult WriteSvg(TRashi& chart, const QPalette& palette, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Failed(file.errorString());
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(chart.Width(), chart.Height()));
  svg.setViewBox(QRect(0, 0, chart.Width(), chart.Height()));
  svg.setResolution(kScreenResolution);
  svg.setTitle(QStringLiteral("Orvano chart"));
  {
    QPainter painter(&svg);
    DrawChartOnWhite(chart, painter, palette);
  }
  return Closed(file);
}

WriteResult WritePdf(TRashi& chart, const QPalette& palette, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Failed(file.errorString());
  QPdfWriter pdf(&file);
  pdf.setResolution(kScreenResolution);
  const QSizeF points(chart.Width() * 72.0 / kScreenResolution,
                      chart.Height() * 72.0 / kScreenResolution);
  pdf.setPageSize(QPageSize(points, QPageSize::Point, QStringLiteral("Chart")));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QStringLiteral("Orvano chart"));
  {
    QPainter painter;
    if (!painter.begin(&pdf)) return Failed(QStringLiteral("the PDF could not begin"));
    DrawChartOnWhite(chart, painter, palette);
  }
  return Closed(file);
}

}  // namespace

std::optional<ExportFormat> ExportFormatOfPath(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return ExportFormat::Png;
  if (suffix == QLatin1String("svg")) return ExportFormat::Svg;
  if (suffix == QLatin1String("pdf")) return ExportFormat::Pdf;
  return std::nullopt;
}

void DrawChartOnWhite(TRashi& chart, QPainter& painter, const QPalette& palette) {
  painter.fillRect(0, 0, chart.Width(), chart.Height(), Qt::white);
  QtCanvas canvas(painter, palette);
  chart.PaintChart(canvas);
}

QImage ChartImage(TRashi& chart, const QPalette& palette, qreal devicePixelRatio) {
  const QSize pixels = (QSizeF(chart.Width(), chart.Height()) * devicePixelRatio).toSize();
  QImage image(pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  QPainter painter(&image);
  DrawChartOnWhite(chart, painter, palette);
  return image;
}

std::optional<ChartWriteFailure> WriteChartFile(TRashi& chart, const QPalette& palette,
                                                const QString& path, ExportFormat format) {
  switch (format) {
    case ExportFormat::Png:
      return WritePng(chart, palette, path);
    case ExportFormat::Svg:
      return WriteSvg(chart, palette, path);
    case ExportFormat::Pdf:
      return WritePdf(chart, palette, path);
  }
  return Failed(QStringLiteral("unknown format"));
}

}  // namespace orvano::chart
