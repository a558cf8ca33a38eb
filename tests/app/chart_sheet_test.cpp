// The printed chart sheet names the birth data of the natal chart it shows,
// so that a printout can be matched to its person.
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <limits>

#include "app/pages/charts/chart_sheet_birth_data.h"
#include "app/pages/charts/chart_sheet_print.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

// A paint device that keeps the texts drawn on it and nothing else.
class TextRecorder final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine_; }
  QString Drawn() const { return engine_.texts.join(u'\n'); }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight: return 4000;
      case PdmWidthMM:
      case PdmHeightMM: return 1000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmNumColors: return std::numeric_limits<int>::max();
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(m);
    }
  }

 private:
  class Engine final : public QPaintEngine {
   public:
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
    QStringList texts;
  };
  mutable Engine engine_;
};

QString SheetTexts(const TFormOrvano& form) {
  TextRecorder recorder;
  QPainter painter(&recorder);
  DrawChartSheet(form.ChartSheet(), painter);
  painter.end();
  return recorder.Drawn();
}

TEST_F(FormTest, SheetNamesTheBirthDataOfTheCalculatedChart) {
  EnterLahiriExample();
  form->Data.EditCorr->setText(QStringLiteral("1.0"));
  form->Data.EditAddress->setText(QStringLiteral("New Delhi, India"));
  PressGo();
  // Typed after GO: the sheet still shows what the chart was calculated from.
  form->Data.EditAddress->setText(QStringLiteral("Somewhere else"));
  form->Data.EditYear->setText(QStringLiteral("2001"));
  form->Data.rgAyanamsa->SetItemIndex(0);

  const QString drawn = SheetTexts(*form);
  EXPECT_TRUE(drawn.contains(
      "Date: 1947-08-15    Time: 00:00    Zone: UTC+06:30    Ayanamsa: Lahiri Corrected"))
      << drawn.toStdString();
  EXPECT_TRUE(drawn.contains("Place: New Delhi, India    Latitude: 28.6 N    Longitude: 77.2 E"))
      << drawn.toStdString();
  EXPECT_FALSE(drawn.contains("Somewhere else"));
}

TEST_F(FormTest, SheetAtStartNamesThePresentMomentAtTheDefaultPlace) {
  const QString drawn = SheetTexts(*form);
  EXPECT_TRUE(drawn.contains(
      "Date: 2012-08-15    Time: 09:05    Zone: UTC-05:00    Ayanamsa: Standard Ayanamsa"))
      << drawn.toStdString();
  EXPECT_TRUE(drawn.contains("\nLatitude: 40.69847 N    Longitude: 73.95144 W"))
      << drawn.toStdString();
}

TEST(ChartSheetBirthData, ZoneToTheMinute) {
  const std::pair<double, const char*> cases[] = {
      {5.5, "UTC+05:30"},      {-5.0, "UTC-05:00"},     {0.0, "UTC+00:00"},
      {-0.0001, "UTC+00:00"},  {5.75, "UTC+05:45"},     {-3.5, "UTC-03:30"},
      {12.99999, "UTC+13:00"}, {-14.0, "UTC-14:00"},    {1e30, "1e+30 h"},
      {std::nan(""), "nan h"}, {-std::numeric_limits<double>::infinity(), "-inf h"},
  };
  for (const auto& [hours, text] : cases) EXPECT_EQ(UtcOffsetText(hours), text) << hours;
}

TEST(ChartSheetBirthData, CoordinatesWithTheirHemisphere) {
  EXPECT_EQ(CoordinateText(28.6, 'N', 'S'), "28.6 N");
  EXPECT_EQ(CoordinateText(-33.8688, 'N', 'S'), "33.8688 S");
  EXPECT_EQ(CoordinateText(-73.95144, 'E', 'W'), "73.95144 W");
  EXPECT_EQ(CoordinateText(0.0, 'E', 'W'), "0 E");
}

}  // namespace
}  // namespace orvano::app::testing_support
