// Body lines stay whole inside the chart's frame: a line that fits keeps its
// place, a longer one is broken between abbreviations and moved in only as
// far as it must.
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chart/body_lines.h"
#include "chart/chart_tables.h"
#include "chart_test_support.h"
#include "horoscope/name_tables.h"

namespace orvano::chart::testing {
namespace {

// Recording metrics at height 10: every character is 5 pixels wide, every
// line 12 pixels high. The frame of a 101 x 51 chart leaves x 2..98, y 2..48.
constexpr FrameInside kInside = InsideFrame(100, 50);

struct LineCase {
  const char* name;
  std::string text;
  Point at;
  LineAnchor anchor;
  std::vector<std::pair<Point, std::string>> written;
};

class WriteBodyLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(WriteBodyLineTest, WritesTheExpectedLines) {
  const LineCase& c = GetParam();
  RecordingCanvas canvas;
  canvas.font.height = 10;
  WriteBodyLine(canvas, c.text, c.at, c.anchor, kInside);
  std::vector<std::pair<Point, std::string>> written;
  for (const RecordedText& t : canvas.Texts()) written.emplace_back(t.at, t.text);
  EXPECT_EQ(written, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WriteBodyLineTest,
    ::testing::Values(
        // "Su Mo" is 25 pixels of ink; the trailing space may pass the frame.
        LineCase{"ink_ends_on_the_last_inside_column", "Su Mo ", {74, 10}, LineAnchor::TopLeft,
                 {{{74, 10}, "Su Mo "}}},
        LineCase{"one_pixel_too_far_is_broken", "Su Mo ", {75, 10}, LineAnchor::TopLeft,
                 {{{75, 10}, "Su "}, {{75, 22}, "Mo "}}},
        LineCase{"breaks_where_the_room_ends", "La Su Mo Ju ", {60, 4}, LineAnchor::TopLeft,
                 {{{60, 4}, "La Su "}, {{60, 16}, "Mo Ju "}}},
        LineCase{"lines_passing_the_bottom_move_up", "La Su Mo ", {75, 30},
                 LineAnchor::TopLeft, {{{75, 13}, "La "}, {{75, 25}, "Su "}, {{75, 37}, "Mo "}}},
        LineCase{"a_line_below_the_frame_moves_up", "Su ", {10, 40}, LineAnchor::TopLeft,
                 {{{10, 37}, "Su "}}},
        LineCase{"an_abbreviation_wider_than_the_room_moves_in", "Su Mo ", {90, 10},
                 LineAnchor::TopLeft, {{{89, 10}, "Su "}, {{89, 22}, "Mo "}}},
        // Centred on x = 20: the room is 36 pixels, 18 either side.
        LineCase{"centred_line_that_fits", "Su Mo ", {20, 10}, LineAnchor::TopCentre,
                 {{{5, 10}, "Su Mo "}}},
        LineCase{"centred_line_broken_about_its_centre", "Su Mo Ju ", {20, 10},
                 LineAnchor::TopCentre, {{{5, 10}, "Su Mo "}, {{13, 22}, "Ju "}}},
        LineCase{"centre_on_the_frame_moves_in", "Su ", {1, 10}, LineAnchor::TopCentre,
                 {{{2, 10}, "Su "}}}),
    [](const ::testing::TestParamInfo<LineCase>& line) { return line.param.name; });

// --- whole charts ------------------------------------------------------------

struct Crowding {
  TDispStyle style;
  int sign;  // every body but the Lagna stands in this sign
};

std::string StyleName(TDispStyle style) {
  switch (style) {
    case tdSouth: return "South";
    case tdNorth: return "North";
    case tdBengali: return "East";
  }
  return "?";
}

std::map<std::string, int> Abbreviations(const std::vector<RecordedText>& texts) {
  std::map<std::string, int> count;
  for (const RecordedText& t : texts) {
    if (t.font.color != kPureBlue) continue;
    std::istringstream words(t.text);
    for (std::string word; words >> word;) ++count[word];
  }
  return count;
}

class CrowdedChartTest : public ChartTest, public ::testing::WithParamInterface<Crowding> {
 protected:
  CrowdedChartTest() {
    chart.SetStyle(GetParam().style);
    chart.SetShowNumbers(true);
    chart.SetShowPlanets(true);
  }
};

// Lagna in Aries and the twelve bodies in one sign: in the North style that
// crowds each house in turn, in the others each sign.
TEST_P(CrowdedChartTest, EveryTextStaysWholeInsideTheFrame) {
  const int s = GetParam().sign;
  chart.SetHoroscope(HandMadeHoroscope({1, s, s, s, s, s, s, s, s, s, s, s, s}));
  RecordingCanvas canvas;
  chart.PaintChart(canvas);
  const FrameInside inside = InsideFrame(chart.Width() - 1, chart.Height() - 1);
  for (const RecordedText& t : canvas.Texts()) {
    const std::string ink = t.text.substr(0, t.text.find_last_not_of(' ') + 1);
    const int width = static_cast<int>(ink.size()) * RecordingCanvas::CharWidth(t.font);
    EXPECT_GE(t.at.x, inside.left) << t.text;
    EXPECT_LE(t.at.x + width, inside.right) << t.text;
    EXPECT_GE(t.at.y, inside.top) << t.text;
    EXPECT_LE(t.at.y + t.font.height + 2, inside.bottom) << t.text;
  }
  // The North style takes its abbreviations from the engine's table.
  std::map<std::string, int> expected;
  if (GetParam().style == tdNorth) {
    for (const std::string_view abbreviation : horoscope::names::kBodyAbbreviation)
      ++expected[std::string(abbreviation)];
  } else {
    for (const BodyTag& tag : kSouthEastBodyTags) ++expected[std::string(tag.text.substr(0, 2))];
  }
  EXPECT_EQ(Abbreviations(canvas.Texts()), expected) << "every body written once";
}

std::vector<Crowding> AllCrowdings() {
  std::vector<Crowding> all;
  for (const TDispStyle style : {tdSouth, tdNorth, tdBengali})
    for (int sign = 1; sign <= 12; ++sign) all.push_back({style, sign});
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    StylesAndSigns, CrowdedChartTest, ::testing::ValuesIn(AllCrowdings()),
    [](const ::testing::TestParamInfo<Crowding>& crowding) {
      return StyleName(crowding.param.style) + "_sign_" + std::to_string(crowding.param.sign);
    });

}  // namespace
}  // namespace orvano::chart::testing
