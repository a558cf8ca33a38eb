// The one chart image writer, for the window's export and the command line:
// a chart as the screen shows it, written to PNG, SVG or PDF, or rendered to
// an image for the clipboard. The drawing runs through the same Canvas code
// as the screen, at the chart's own size, with the palette that resolves its
// system colours, on white. A failure comes back as its reason; each caller
// words its own message.
#pragma once

#include <QImage>
#include <QPalette>
#include <QString>
#include <optional>

#include "chart/rashi.h"

class QPainter;

namespace orvano::chart {

enum class ExportFormat : std::uint8_t { Png, Svg, Pdf };

// The format named by a file's suffix (".png", ".svg", ".pdf", any case).
std::optional<ExportFormat> ExportFormatOfPath(const QString& path);

// Draws the chart on white into the painter's current coordinates, its top
// left corner at the origin.
void DrawChartOnWhite(TRashi& chart, QPainter& painter, const QPalette& palette);

// The chart as a picture of its size times devicePixelRatio.
QImage ChartImage(TRashi& chart, const QPalette& palette, qreal devicePixelRatio = 1.0);

// Why a chart file was not written; `reason` is empty where the image
// writer gives none (a PNG that could not be saved).
struct ChartWriteFailure {
  QString reason;
};

// Writes the chart to the file in the given format; nothing on success.
std::optional<ChartWriteFailure> WriteChartFile(TRashi& chart, const QPalette& palette,
                                                const QString& path, ExportFormat format);

}  // namespace orvano::chart
