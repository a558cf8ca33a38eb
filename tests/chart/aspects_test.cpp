// Aspect counting, the Asp outputs of every drawing, and the arrow head.
#include "chart/aspects.h"
#include "chart_test_support.h"

namespace orvano::chart::testing {
namespace {

TEST(CountFrom, CountsWithTheStartAsFirst) {
  const struct {
    int start, n, expected;
  } cases[] = {{7, 7, 1}, {12, 10, 9}, {1, 1, 1}, {1, 12, 12}, {12, 12, 11}, {6, 4, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(CountFrom(c.start, c.n), c.expected) << c.start << " " << c.n;
}

TEST(AspectRows, OnlyPlanetsOneToNineHaveOne) {
  EXPECT_EQ(AspectRowOf(4).count, 3u);
  EXPECT_EQ(AspectRowOf(8).distances[1], 9);
  EXPECT_THROW(AspectRowOf(0), std::out_of_range);
  EXPECT_THROW(AspectRowOf(10), std::out_of_range);
}

// Every drawing, in every style, rewrites the 17 Asp fields from the Z signs.
TEST_F(ChartTest, EveryDrawingComputesTheAspectedSigns) {
  chart.SetZ(ZField::Ravi, 7);
  chart.SetZ(ZField::Chandra, 1);
  chart.SetZ(ZField::Mercury, 12);
  chart.SetZ(ZField::Venus, 3);
  chart.SetZ(ZField::Mars, 6);
  chart.SetZ(ZField::Jupiter, 10);
  chart.SetZ(ZField::Saturn, 11);
  chart.SetZ(ZField::Rahu, 8);
  chart.SetZ(ZField::Ketu, 2);
  for (int f = 0; f < kAspFieldCount; ++f) chart.SetAsp(static_cast<AspField>(f), 99);
  RecordingCanvas canvas;
  chart.SetStyle(tdBengali);
  chart.PaintChart(canvas);
  const std::pair<AspField, int> expected[] = {
      {AspField::Ravi, 1},     {AspField::Chandra, 7},  {AspField::Mercury, 6},
      {AspField::Venus, 9},    {AspField::Mars1, 12},   {AspField::Mars2, 9},
      {AspField::Mars3, 1},    {AspField::Jupiter1, 4}, {AspField::Jupiter2, 2},
      {AspField::Jupiter3, 6}, {AspField::Saturn1, 5},  {AspField::Saturn2, 1},
      {AspField::Saturn3, 8},  {AspField::Rahu1, 12},   {AspField::Rahu2, 4},
      {AspField::Ketu1, 6},    {AspField::Ketu2, 10}};
  for (const auto& [field, value] : expected)
    EXPECT_EQ(chart.Asp(field), value) << static_cast<int>(field);
}

TEST(DrawArrow, HeadStrokesRunBackFromTheTip) {
  const struct {
    const char* name;
    Point from, to, stroke1, stroke2;
  } cases[] = {
      {"down", {176, 62}, {176, 186}, {166, 169}, {186, 169}},
      {"right", {0, 0}, {100, 0}, {83, 10}, {83, -10}},
      {"left", {100, 0}, {0, 0}, {17, -10}, {17, 10}},
      {"up", {50, 100}, {50, 0}, {60, 17}, {40, 17}},
      {"diagonal", {88, 124}, {264, 217}, {244, 218}, {253, 200}},
  };
  for (const auto& c : cases) {
    RecordingCanvas canvas;
    DrawArrow(canvas, c.from.x, c.from.y, c.to.x, c.to.y, 30, 20);
    const auto lines = canvas.Lines();
    ASSERT_EQ(lines.size(), 3u) << c.name;
    EXPECT_EQ(lines[0].from, c.from);
    EXPECT_EQ(lines[0].to, c.to);
    EXPECT_EQ(lines[1].from, c.to);
    EXPECT_EQ(lines[1].to, c.stroke1) << c.name;
    EXPECT_EQ(lines[2].from, c.to);
    EXPECT_EQ(lines[2].to, c.stroke2) << c.name;
  }
}

TEST(DrawArrow, EqualPointsDrawTheLineOnly) {
  RecordingCanvas canvas;
  DrawArrow(canvas, 5, 5, 5, 5, 30, 20);
  EXPECT_EQ(canvas.Lines().size(), 1u);
}

}  // namespace
}  // namespace orvano::chart::testing
