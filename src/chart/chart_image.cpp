#include "chart/chart_image.h"

#include <QGuiApplication>
#include <QPalette>
#include <cstdio>

#include "chart/chart_export.h"
#include "chart/font_setup.h"

namespace orvano::chart {
namespace {

// Starting the offscreen platform warns about desktop settings (a missing
// runtime directory) that do not matter to a command line drawing a file;
// only critical and fatal messages reach standard error, as Qt writes them.
void DropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Fonts need a Qt GUI application; a program without one (the command line)
// gets one on the offscreen platform, which needs no display. It lives until
// the process ends: destroyed among the static objects at exit, it would
// outlive Qt's own globals. False when the program runs a Qt application
// without a GUI, which cannot draw text.
bool EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr)
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  static int argc = 3;
  static char name[] = "orvano";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  const QtMessageHandler previous = qInstallMessageHandler(DropNotices);
  [[maybe_unused]] static const QGuiApplication* const application = new QGuiApplication(argc, argv);
  qInstallMessageHandler(previous);
  UseMetricCompatibleFonts();
  return true;
}

}  // namespace

bool WriteChartImage(std::shared_ptr<THorosVCL> horoscope, const ChartImageRequest& request,
                     std::string& error) {
  if (!EnsureGuiApplication()) {
    error = "image export needs a Qt GUI application";
    return false;
  }
  TRashi chart;
  chart.SetSize(request.width, request.height);
  chart.SetLineColor(kBlack);
  chart.SetColorLo(kWhite);
  chart.SetShowNumbers(true);
  chart.SetShowPlanets(true);
  chart.SetStyle(request.style);
  chart.SetHoroscope(std::move(horoscope));
  chart.SetChart(request.chart);

  const ExportFormat format =
      request.format == ChartImageFormat::Png ? ExportFormat::Png : ExportFormat::Svg;
  const std::optional<ChartWriteFailure> failure =
      WriteChartFile(chart, QPalette(), QString::fromStdString(request.path), format);
  if (!failure) return true;
  error = "cannot write " + request.path;
  if (!failure->reason.isEmpty()) error += ": " + failure->reason.toStdString();
  return false;
}

}  // namespace orvano::chart
