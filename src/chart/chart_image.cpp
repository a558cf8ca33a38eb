#include "chart/chart_image.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/font_setup.h"
#include "chart/qt_canvas.h"

namespace orvano::chart {
namespace {

constexpr int kSvgResolution = 96;

QtMessageHandler previousHandler = nullptr;

// Starting the offscreen platform warns about desktop settings (a missing
// runtime directory) that do not matter to a command line drawing a file.
void DropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && previousHandler != nullptr)
    previousHandler(type, context, message);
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
  previousHandler = qInstallMessageHandler(DropNotices);
  [[maybe_unused]] static const QGuiApplication* const application = new QGuiApplication(argc, argv);
  qInstallMessageHandler(previousHandler);
  UseMetricCompatibleFonts();
  return true;
}

void Draw(TRashi& chart, QPaintDevice& device, int width, int height) {
  QPainter painter(&device);
  painter.fillRect(0, 0, width, height, Qt::white);
  QtCanvas canvas(painter);
  chart.PaintChart(canvas);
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

  const QString path = QString::fromStdString(request.path);
  if (request.format == ChartImageFormat::Png) {
    QImage image(request.width, request.height, QImage::Format_RGB32);
    Draw(chart, image, request.width, request.height);
    if (!image.save(path, "PNG")) {
      error = "cannot write " + request.path;
      return false;
    }
    return true;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    error = "cannot write " + request.path + ": " + file.errorString().toStdString();
    return false;
  }
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(QSize(request.width, request.height));
  svg.setViewBox(QRect(0, 0, request.width, request.height));
  svg.setResolution(kSvgResolution);
  svg.setTitle(QStringLiteral("Orvano chart"));
  Draw(chart, svg, request.width, request.height);
  if (file.error() != QFileDevice::NoError) {
    error = "cannot write " + request.path + ": " + file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace orvano::chart
