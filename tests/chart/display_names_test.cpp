// The chart drawing in another script: the bodies' abbreviations replaced
// word by word, and a crowded chart drawn with real font metrics keeping
// every replaced name inside its frame in each style.
#include <QImage>
#include <QPainter>

#include "chart/display_names.h"
#include "chart/font_setup.h"
#include "chart/qt_canvas.h"
#include "chart_test_support.h"
#include "qt_test_application.h"

namespace orvano::chart::testing {
namespace {

struct WordCase {
  const char* name;
  const char* text;
  const char* shown;
};

class ChartDisplayTextTest : public ::testing::TestWithParam<WordCase> {
 protected:
  ChartDisplayTextTest() {
    SetChartDisplayNames({{QStringLiteral("Su"), QStringLiteral("सू")}, {QStringLiteral("Mo"), QStringLiteral("चं")}});
  }
  ~ChartDisplayTextTest() override { SetChartDisplayNames({}); }
};

TEST_P(ChartDisplayTextTest, ReplacesWholeWords) {
  EXPECT_EQ(ChartDisplayText(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartDisplayTextTest,
    ::testing::Values(WordCase{"TwoBodies", "Su Mo ", "सू चं "}, WordCase{"MarkKept", "Su* Mo(R)", "सू* चं(R)"},
                      WordCase{"LongerWordKept", "Sun Moon", "Sun Moon"}, WordCase{"UnknownKept", "Ma Sa", "Ma Sa"},
                      WordCase{"NumbersKept", "12 Su", "12 सू"}, WordCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<WordCase>& c) { return std::string(c.param.name); });

TEST(ChartDisplayNames, NoNamesLeaveTheTextAlone) {
  SetChartDisplayNames({});
  EXPECT_EQ(ChartDisplayText(QStringLiteral("Su Mo")), QStringLiteral("Su Mo"));
}

// The widest abbreviations of the window's languages (Tamil and Malayalam).
QHash<QString, QString> WideNames() {
  const char* const abbreviations[] = {"As", "Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke"};
  const char* const tamil[] = {"ல", "சூ", "சந்", "செ", "பு", "கு", "சு", "ச", "ரா", "கே"};
  const char* const malayalam[] = {"ല", "സൂ", "ച", "ചൊ", "ബു", "വ്യാ", "ശു", "ശ", "രാ", "കേ"};
  QHash<QString, QString> names;
  for (std::size_t i = 0; i < std::size(abbreviations); ++i) {
    const QString t = QString::fromUtf8(tamil[i]);
    const QString m = QString::fromUtf8(malayalam[i]);
    names.insert(QString::fromLatin1(abbreviations[i]), t.size() >= m.size() ? t : m);
  }
  return names;
}

struct Crowding {
  TDispStyle style;
  int sign;
};

class CrowdedTranslatedChart : public ChartTest, public ::testing::WithParamInterface<Crowding> {
 protected:
  CrowdedTranslatedChart() {
    QtTestApplication();
    UseMetricCompatibleFonts();
    SetChartDisplayNames(WideNames());
    chart.SetStyle(GetParam().style);
    chart.SetShowNumbers(true);
    chart.SetShowPlanets(true);
  }
  ~CrowdedTranslatedChart() override { SetChartDisplayNames({}); }
};

// Drawn with a margin round the chart: a name that ran over the frame would
// leave blue ink in the margin.
TEST_P(CrowdedTranslatedChart, EveryNameStaysInsideTheFrame) {
  const int s = GetParam().sign;
  chart.SetHoroscope(HandMadeHoroscope({1, s, s, s, s, s, s, s, s, s, s, s, s}));
  constexpr int kMargin = 40;
  QImage image(chart.Width() + 2 * kMargin, chart.Height() + 2 * kMargin, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.translate(kMargin, kMargin);
    QtCanvas canvas(painter);
    chart.PaintChart(canvas);
  }
  int blueOutside = 0;
  int blueInside = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.blue() < c.red() + 80 || c.blue() < c.green() + 80) continue;
      const bool inside = x > kMargin + 1 && x < kMargin + chart.Width() - 1 && y > kMargin + 1 &&
                          y < kMargin + chart.Height() - 1;
      ++(inside ? blueInside : blueOutside);
    }
  EXPECT_GT(blueInside, 0) << "the bodies are drawn";
  EXPECT_EQ(blueOutside, 0);
}

std::vector<Crowding> AllCrowdings() {
  std::vector<Crowding> all;
  for (const TDispStyle style : {tdSouth, tdNorth, tdBengali})
    for (int sign = 1; sign <= 12; ++sign) all.push_back({style, sign});
  return all;
}

INSTANTIATE_TEST_SUITE_P(StylesAndSigns, CrowdedTranslatedChart, ::testing::ValuesIn(AllCrowdings()),
                         [](const ::testing::TestParamInfo<Crowding>& c) {
                           const char* style = c.param.style == tdSouth ? "South" : c.param.style == tdNorth ? "North" : "East";
                           return std::string(style) + "_sign_" + std::to_string(c.param.sign);
                         });

}  // namespace
}  // namespace orvano::chart::testing
