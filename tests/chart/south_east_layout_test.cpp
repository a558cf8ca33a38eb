// Geometry of the South and East layouts in a 353 x 249 chart
// (W = 352, H = 248), worked out by hand from the layout tables.
#include <algorithm>
#include <string>
#include <vector>

#include "chart_test_support.h"

namespace orvano::chart::testing {
namespace {

bool HasLine(const std::vector<RecordedLine>& lines, Point from, Point to) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const RecordedLine& l) { return l.from == from && l.to == to; });
}

struct SignExpectation {
  std::string label;
  Point labelAt;
  Point bodiesAt;
};

// One body in each sign: Sun in 1, Mercury in 2 ... Pluto in 12, and the
// Lagna with the Sun in Aries.
const std::array<int, 13> kOneBodyPerSign = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The South/East abbreviation of the body in each sign above.
const std::array<std::string, 13> kBodyLine = {"",    "La Su ", "Me ", "Ve ", "Ma ",
                                               "Ju ", "Sa ",    "Mo ", "Ra ", "Ke ",
                                               "Ur ", "Ne ",    "Pl "};

class LayoutTest : public ChartTest {
 protected:
  LayoutTest() {
    chart.SetHoroscope(HandMadeHoroscope(kOneBodyPerSign));
    chart.SetLineColor(kBlack);
    chart.SetColorLo(kWhite);
    chart.SetColorHi(Rgb(255, 255, 192));
    chart.SetShowNumbers(true);
    chart.SetShowPlanets(true);
  }

  // Checks every label and body line against the table, sign by sign.
  void ExpectSigns(const std::array<SignExpectation, 13>& expected) {
    const auto texts = canvas.Texts();
    ASSERT_EQ(texts.size(), 24u);
    for (int sign = 1; sign <= 12; ++sign) {
      const auto& e = expected[static_cast<std::size_t>(sign)];
      const auto& label = texts[static_cast<std::size_t>(sign - 1)];
      const auto& bodies = texts[static_cast<std::size_t>(sign + 11)];
      EXPECT_EQ(label.text, e.label);
      EXPECT_EQ(label.at, e.labelAt) << e.label;
      EXPECT_EQ(bodies.text, kBodyLine[static_cast<std::size_t>(sign)]);
      EXPECT_EQ(bodies.at, e.bodiesAt) << e.label;
      EXPECT_EQ(bodies.font.color, kPureBlue);
      EXPECT_TRUE(label.transparent && bodies.transparent);
    }
  }

  RecordingCanvas canvas;
};

TEST_F(LayoutTest, SouthGridAndBlankCentre) {
  chart.PaintChart(canvas);
  const auto shapes = canvas.Shapes();
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].topLeft, (Point{1, 1}));
  EXPECT_EQ(shapes[0].bottomRight, (Point{352, 248}));
  EXPECT_EQ(shapes[1].topLeft, (Point{87, 61}));
  EXPECT_EQ(shapes[1].bottomRight, (Point{263, 185}));
  for (const auto& s : shapes) {
    EXPECT_EQ(s.brush, (Brush{kWhite, BrushStyle::Solid}));
    EXPECT_EQ(s.pen, (Pen{kBlack, 1, PenStyle::Solid}));
  }
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 6u);
  for (const int x : {87, 174, 261}) EXPECT_TRUE(HasLine(lines, {x, 1}, {x, 247})) << x;
  for (const int y : {61, 122, 183}) EXPECT_TRUE(HasLine(lines, {1, y}, {351, y})) << y;
}

TEST_F(LayoutTest, SouthLabelsAndBodies) {
  chart.PaintChart(canvas);
  ExpectSigns({{
      {},
      {"Ari", {132, 31}, {91, 9}},
      {"Tau", {220, 31}, {177, 9}},
      {"Gem", {308, 31}, {264, 9}},
      {"Can", {308, 93}, {264, 70}},
      {"Leo", {308, 155}, {264, 129}},
      {"Vir", {308, 217}, {264, 188}},
      {"Lib", {220, 217}, {178, 188}},
      {"Sco", {132, 217}, {91, 188}},
      {"Sag", {44, 217}, {5, 188}},
      {"Cap", {44, 155}, {5, 129}},
      {"Aqu", {44, 93}, {5, 70}},
      {"Pis", {44, 31}, {5, 9}},
  }});
  EXPECT_EQ(canvas.Texts().back().font.Size(), 7);
}

TEST_F(LayoutTest, EastGridAndBlankCentre) {
  chart.SetStyle(tdBengali);
  chart.PaintChart(canvas);
  const auto shapes = canvas.Shapes();
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[1].topLeft, (Point{117, 82}));
  EXPECT_EQ(shapes[1].bottomRight, (Point{235, 165}));
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_TRUE(HasLine(lines, {1, 1}, {352, 248}));
  EXPECT_TRUE(HasLine(lines, {1, 248}, {352, 1}));
  for (const int x : {117, 234}) EXPECT_TRUE(HasLine(lines, {x, 1}, {x, 247})) << x;
  for (const int y : {82, 164}) EXPECT_TRUE(HasLine(lines, {1, y}, {351, y})) << y;
}

TEST_F(LayoutTest, EastLabelsAndBodies) {
  chart.SetStyle(tdBengali);
  Font font;
  font.name = "Courier New";
  font.height = 15;
  chart.SetFont(font);
  chart.PaintChart(canvas);
  ExpectSigns({{
      {},
      {"Ari", {176, 41}, {176, 29}},
      {"Tau", {76, 10}, {76, 30}},
      {"Gem", {10, 29}, {10, 41}},
      {"Can", {10, 112}, {10, 124}},
      {"Leo", {10, 205}, {10, 193}},
      {"Vir", {76, 208}, {76, 188}},
      {"Lib", {176, 205}, {176, 193}},
      {"Sco", {237, 208}, {237, 188}},
      {"Sag", {312, 205}, {312, 193}},
      {"Cap", {312, 112}, {312, 124}},
      {"Aqu", {312, 29}, {312, 41}},
      {"Pis", {237, 10}, {237, 30}},
  }});
  EXPECT_EQ(canvas.Texts().back().font.height, 15) << "the East style keeps the size";
}

// Too many for one line at the right edge: the lines that the bodies are
// broken into start at the sign's place and keep the fixed order.
TEST_F(LayoutTest, BodiesOfOneSignKeepTheirFixedOrder) {
  chart.SetHoroscope(HandMadeHoroscope({4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
  chart.SetShowNumbers(false);
  chart.PaintChart(canvas);
  const auto texts = canvas.Texts();
  ASSERT_GT(texts.size(), 1u);
  EXPECT_EQ(texts[0].at, (Point{264, 70}));
  std::string bodies;
  for (const auto& t : texts) bodies += t.text;
  EXPECT_EQ(bodies, "La Su Mo Ju Me Sa Ve Ma Ra Ke Ur Ne Pl ");
}

TEST_F(LayoutTest, HighlightFillsTheWholeBackground) {
  chart.SetMouseOver(true);
  chart.PaintChart(canvas);
  for (const auto& s : canvas.Shapes()) EXPECT_EQ(s.brush.color, Rgb(255, 255, 192));
}

// Labels and bodies follow the chart's own Font until the first North
// drawing, and the chart's two Arial fonts from then on.
TEST_F(LayoutTest, FontsSwitchToArialAfterTheFirstNorthDrawing) {
  Font font;
  font.name = "Courier New";
  font.height = 15;
  font.color = kPureRed;
  chart.SetFont(font);
  chart.PaintChart(canvas);
  EXPECT_EQ(canvas.Texts().front().font, font);
  EXPECT_EQ(chart.NumberFont(), &chart.GetFont());

  chart.SetStyle(tdNorth);
  chart.PaintChart(canvas);
  chart.SetStyle(tdSouth);
  canvas.Clear();
  chart.PaintChart(canvas);
  const Font label = canvas.Texts().front().font;
  EXPECT_EQ(label.name, "Arial");
  EXPECT_EQ(label.height, 11);
  EXPECT_EQ(label.color, kSystemButtonText);
  const Font bodies = canvas.Texts().back().font;
  EXPECT_EQ(bodies.name, "Arial");
  EXPECT_EQ(bodies.Size(), 7);
}

TEST_F(LayoutTest, BodyWithoutASignIsNotDrawn) {
  TRashi fresh(clock);
  fresh.SetSize(353, 249);
  fresh.SetShowPlanets(true);
  fresh.SetZ(ZField::Ravi, 6);
  fresh.PaintChart(canvas);
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 1u) << "only the Sun has a sign";
  EXPECT_EQ(texts[0].text, "Su ");
}

// A new chart given a horoscope that is not calculated: black on black, no
// texts.
TEST(NewChart, DrawsABlackSouthFrameOnly) {
  TRashi chart;
  chart.SetSize(353, 249);
  chart.SetHoroscope(std::make_shared<horoscope::THorosVCL>());
  RecordingCanvas canvas;
  chart.PaintChart(canvas);
  EXPECT_TRUE(canvas.Texts().empty());
  const auto shapes = canvas.Shapes();
  ASSERT_EQ(shapes.size(), 2u);
  for (const auto& s : shapes) {
    EXPECT_EQ(s.brush.color, kBlack);
    EXPECT_EQ(s.pen.color, kBlack);
  }
}

}  // namespace
}  // namespace orvano::chart::testing
