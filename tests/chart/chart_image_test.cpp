// Image files of a chart, written without a display.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "chart/chart_image.h"
#include "chart_test_support.h"
#include "qt_test_application.h"

namespace orvano::chart::testing {
namespace {

class ChartImageTest : public ::testing::Test {
 protected:
  ChartImageTest() { QtTestApplication(); }

  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }

  QTemporaryDir dir;
  std::shared_ptr<horoscope::THorosVCL> horoscope =
      HandMadeHoroscope({2, 4, 4, 4, 3, 7, 4, 4, 2, 8, 3, 6, 4});
};

TEST_F(ChartImageTest, PngOfTheSouthStyle) {
  std::string error;
  ASSERT_TRUE(WriteChartImage(horoscope, {ChartImageFormat::Png, PathOf("s.png"), tdSouth, tcD1, 353, 249}, error))
      << error;
  const QImage image(QString::fromStdString(PathOf("s.png")));
  ASSERT_EQ(image.size(), QSize(353, 249));
  for (const int x : {87, 174, 261}) EXPECT_EQ(image.pixel(x, 40), qRgb(0, 0, 0)) << x;
  for (const int y : {61, 122, 183}) EXPECT_EQ(image.pixel(30, y), qRgb(0, 0, 0)) << y;
  EXPECT_EQ(image.pixel(60, 50), qRgb(255, 255, 255));
}

TEST_F(ChartImageTest, SvgOfEveryStyle) {
  for (const TDispStyle style : {tdSouth, tdNorth, tdBengali}) {
    std::string error;
    const std::string path = PathOf("c.svg");
    ASSERT_TRUE(WriteChartImage(horoscope, {ChartImageFormat::Svg, path, style, tcD1, 500, 400}, error))
        << error;
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg")) << static_cast<int>(style);
    EXPECT_TRUE(svg.contains("Tau")) << "sign labels are shown";
  }
}

// "cannot write PATH" for a PNG, whose writer gives no reason; "cannot write
// PATH: reason" for an SVG.
TEST_F(ChartImageTest, UnwritablePathIsReported) {
  const std::string path = PathOf("missing/dir/x");
  std::string error;
  // PNG as SVG: the reason follows the path.
  for (const ChartImageFormat format : {ChartImageFormat::Png, ChartImageFormat::Svg}) {
    error.clear();
    EXPECT_FALSE(WriteChartImage(horoscope, {format, path, tdSouth, tcD1, 353, 249}, error));
    EXPECT_EQ(error.rfind("cannot write " + path + ": ", 0), 0U) << error;
    EXPECT_GT(error.size(), ("cannot write " + path + ": ").size());
  }
}

}  // namespace
}  // namespace orvano::chart::testing
