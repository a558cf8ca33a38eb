// A chart written to PNG, SVG and PDF: each file readable, drawn at the
// chart's size with the same geometry as the screen.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "chart/chart_export.h"
#include "chart/rashi_widget.h"
#include "chart_test_support.h"
#include "qt_test_application.h"

namespace orvano::chart::testing {
namespace {

bool IsInk(const QImage& image, int x, int y, int threshold) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
  const QColor c = image.pixelColor(x, y);
  return c.red() + c.green() + c.blue() < threshold;
}

// Share of the ink pixels of `a` that have no ink of `b` within one pixel:
// the same lines and texts, whether drawn sharp or smoothed.
double UnmatchedInkShare(const QImage& a, const QImage& b) {
  int ink = 0, unmatched = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      if (!IsInk(a, x, y, 384)) continue;
      ++ink;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = IsInk(b, x + dx, y + dy, 690);
      if (!near) ++unmatched;
    }
  return ink == 0 ? 1.0 : static_cast<double>(unmatched) / ink;
}

class ChartExportTest : public ::testing::Test {
 protected:
  ChartExportTest() {
    widget.resize(353, 249);
    widget.show();  // a hidden widget hears of its size only when shown
    QPalette white = widget.palette();
    white.setColor(QPalette::Window, Qt::white);
    widget.setPalette(white);
    TRashi& chart = widget.Rashi();
    chart.SetStyle(tdSouth);
    chart.SetShowNumbers(true);
    chart.SetShowPlanets(true);
    chart.SetLineColor(kBlack);
    chart.SetColorLo(kWhite);
    chart.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, false);
  }

  QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // The widget as the screen shows it.
  QImage Screen() { return widget.grab().toImage(); }

  QApplication& application = QtTestApplication();
  RashiWidget widget{std::make_shared<FixedClock>(kFixedNow)};
  QTemporaryDir dir;
};

TEST(ExportFormatOfPath, SuffixNamesTheFormat) {
  const struct {
    const char* path;
    std::optional<ExportFormat> format;
  } cases[] = {{"a.png", ExportFormat::Png}, {"/x/b.SVG", ExportFormat::Svg},
               {"c.Pdf", ExportFormat::Pdf}, {"d.jpg", std::nullopt}, {"png", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ExportFormatOfPath(QString::fromLatin1(c.path)), c.format) << c.path;
}

TEST_F(ChartExportTest, PngIsThePictureOnTheScreen) {
  const QString path = PathOf("chart.png");
  ASSERT_EQ(WriteChartFile(widget.Rashi(), widget.palette(), path, ExportFormat::Png), std::nullopt);
  const QImage written(path);
  ASSERT_EQ(written.size(), QSize(353, 249));
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32),
            Screen().convertToFormat(QImage::Format_RGB32));
}

TEST_F(ChartExportTest, SvgRendersToTheSameGeometry) {
  const QString path = PathOf("chart.svg");
  ASSERT_EQ(WriteChartFile(widget.Rashi(), widget.palette(), path, ExportFormat::Svg), std::nullopt);
  QSvgRenderer svg(path);
  ASSERT_TRUE(svg.isValid());
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, 353, 249));
  QImage rendered(353, 249, QImage::Format_RGB32);
  rendered.fill(Qt::white);
  QPainter painter(&rendered);
  svg.render(&painter, QRectF(0, 0, 353, 249));
  painter.end();
  // The SVG is drawn smoothed; its lines and texts lie where the screen's do.
  EXPECT_LT(UnmatchedInkShare(Screen(), rendered), 0.02);
  EXPECT_LT(UnmatchedInkShare(rendered, Screen()), 0.02);
}

TEST_F(ChartExportTest, PdfIsOnePageOfTheChartsSize) {
  const QString path = PathOf("chart.pdf");
  ASSERT_EQ(WriteChartFile(widget.Rashi(), widget.palette(), path, ExportFormat::Pdf), std::nullopt);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);
  // 353 x 249 screen pixels at 96 per inch are 264.75 x 186.75 points.
  const QRegularExpression mediaBox(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
  const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(pdf));
  ASSERT_TRUE(match.hasMatch());
  EXPECT_NEAR(match.captured(1).toDouble(), 264.75, 0.5);
  EXPECT_NEAR(match.captured(2).toDouble(), 186.75, 0.5);
}

TEST_F(ChartExportTest, UnwritablePathIsReported) {
  const QString path = PathOf("missing-folder/chart");
  for (const char* suffix : {".png", ".svg", ".pdf"}) {
    const QString target = path + QString::fromLatin1(suffix);
    EXPECT_TRUE(WriteChartFile(widget.Rashi(), widget.palette(), target, *ExportFormatOfPath(target))
                    .has_value())
        << suffix;
  }
}

TEST_F(ChartExportTest, ImageForTheClipboardFollowsThePixelRatio) {
  const QImage sharp = ChartImage(widget.Rashi(), widget.palette(), 2.0);
  EXPECT_EQ(sharp.size(), QSize(706, 498));
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(353, 249));
}

}  // namespace
}  // namespace orvano::chart::testing
