// The Celtic page: the tree of a birth date, the memo lines, and the wheel's
// geometry as drawn on a recording canvas and on a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <sstream>

#include "app/pages/celtic/celtic_tree.h"
#include "app/pages/celtic/celtic_wheel.h"
#include "app/widgets/numeric_text.h"
#include "case_name.h"
#include "chart/recording_canvas.h"

namespace orvano::app {
namespace {

using chart::RecordedText;

TEST(CelticTree, EveryRangeHoldsBothEnds) {
  struct Range {
    int firstMonth, firstDay, lastMonth, lastDay;
  };
  // Ranges of trees 0..12; Birch starts in the December before.
  const Range ranges[kTreeCount] = {
      {12, 24, 1, 20}, {1, 21, 2, 17}, {2, 18, 3, 17},  {3, 18, 4, 14},  {4, 15, 5, 12},
      {5, 13, 6, 9},   {6, 10, 7, 7},  {7, 8, 8, 4},    {8, 5, 9, 1},    {9, 2, 9, 29},
      {9, 30, 10, 27}, {10, 28, 11, 24}, {11, 25, 12, 23}};
  for (int tree = 0; tree < kTreeCount; ++tree) {
    const Range& r = ranges[tree];
    EXPECT_EQ(TreeIndex(r.firstMonth, r.firstDay), tree) << TreeNames[tree];
    EXPECT_EQ(TreeIndex(r.lastMonth, r.lastDay), tree) << TreeNames[tree];
  }
  EXPECT_EQ(TreeNames[TreeIndex(1, 20)], "Birch");
  EXPECT_EQ(TreeNames[TreeIndex(1, 21)], "Rowan");
  EXPECT_EQ(TreeNames[TreeIndex(12, 23)], "Elder");
  EXPECT_EQ(TreeNames[TreeIndex(12, 24)], "Birch");
  EXPECT_EQ(TreeNames[TreeIndex(12, 31)], "Birch");
  EXPECT_EQ(TreeNames[TreeIndex(1, 1)], "Birch");
  EXPECT_EQ(TreeNames[TreeIndex(2, 29)], "Ash");
}

TEST(CelticTree, DaysOfALeapYearRunThroughTheTreesInOrder) {
  const int daysInMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int previous = TreeIndex(1, 1);
  int changes = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= daysInMonth[month - 1]; ++day) {
      const int tree = TreeIndex(month, day);
      if (tree != previous) {
        EXPECT_EQ(tree, (previous + 1) % kTreeCount) << month << "-" << day;
        ++changes;
      }
      previous = tree;
    }
  }
  EXPECT_EQ(changes, kTreeCount);  // twelve in the year, and Elder to Birch in December
}

TEST(CelticTree, DateTextsMustMakeARealDate) {
  EXPECT_EQ(TreeIndexOfTexts("2024", "2", "29"), 2);
  EXPECT_EQ(TreeIndexOfTexts("1984", "07", "+21"), 7);
  EXPECT_THROW(TreeIndexOfTexts("2023", "2", "29"), ConvertError);
  EXPECT_THROW(TreeIndexOfTexts("2024", "2", "30"), ConvertError);
  EXPECT_THROW(TreeIndexOfTexts("2024", "4", "31"), ConvertError);
  EXPECT_THROW(TreeIndexOfTexts("0", "1", "1"), ConvertError);
  EXPECT_THROW(TreeIndexOfTexts("nineteen", "1", "1"), ConvertError);
}

TEST(CelticTree, MemoLines) {
  EXPECT_EQ(TreeMemoLines(12),
            QStringList({"Tree Sign - Elder", "Symbol is - Black Horse",
                         "Tree Reading - " + QString::fromLatin1(TreeReadings[12].data(),
                                                                 TreeReadings[12].size())}));
}

TEST(CelticTree, ReadingsAreOneLineOfModestLength) {
  for (const std::string_view reading : TreeReadings) {
    const QString text = QString::fromLatin1(reading.data(), static_cast<qsizetype>(reading.size()));
    EXPECT_GE(text.size(), 126) << reading;
    EXPECT_LE(text.size(), 252) << reading;
    const auto words = text.split(u' ', Qt::SkipEmptyParts).size();
    EXPECT_GE(words, 19) << reading;
    EXPECT_LE(words, 39) << reading;
    EXPECT_TRUE(std::all_of(reading.begin(), reading.end(),
                            [](char c) { return c >= ' ' && c <= '~'; }))
        << reading;
  }
}

// The longitudes of a chart with the Lagna at `lagna`; every other body at 0.
BodyLongitudes WithLagna(double lagna) {
  BodyLongitudes longitudes{};
  longitudes[horoscope::kLagna] = lagna;
  return longitudes;
}

std::vector<RecordedText> TextsInColour(const chart::RecordingCanvas& canvas, chart::TColor colour) {
  std::vector<RecordedText> texts;
  for (const RecordedText& text : canvas.Texts()) {
    if (text.font.color == colour) texts.push_back(text);
  }
  return texts;
}

TEST(CelticWheel, CirclesAndSpokes) {
  chart::RecordingCanvas canvas;
  DrawCelticWheel(canvas, kCelticPictureSize, kCelticPictureSize, WithLagna(95));
  const auto shapes = canvas.Shapes();
  ASSERT_EQ(shapes.size(), 3u);
  const chart::Point boxes[3][2] = {{{0, 0}, {513, 513}}, {{20, 20}, {493, 493}},
                                    {{120, 120}, {393, 393}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shapes[i].kind, chart::ShapeKind::Ellipse);
    EXPECT_EQ(shapes[i].topLeft, boxes[i][0]);
    EXPECT_EQ(shapes[i].bottomRight, boxes[i][1]);
    EXPECT_EQ(shapes[i].brush, (chart::Brush{chart::kWhite, chart::BrushStyle::Solid}));
    EXPECT_EQ(shapes[i].pen, (chart::Pen{chart::kBlack, 1, chart::PenStyle::Solid}));
  }
  // The centre 256.5 rounds to the even 256; 270 degrees through DegToRad
  // leaves x a hair above 256.5.
  const chart::Point ends[12] = {{493, 256}, {461, 375}, {375, 461}, {256, 493},
                                 {138, 461}, {52, 375},  {20, 256},  {52, 138},
                                 {138, 52},  {257, 20},  {375, 52},  {461, 138}};
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(lines[i].from, (chart::Point{256, 256})) << i;
    EXPECT_EQ(lines[i].to, ends[i]) << i;
  }
}

struct NumbersCase {
  double lagna;
  std::vector<std::string> numbers;  // clockwise from 15 degrees below three o'clock
};
void PrintTo(const NumbersCase& c, std::ostream* os) { *os << "Lagna " << c.lagna; }

class CelticSignNumbers : public testing::TestWithParam<NumbersCase> {};

TEST_P(CelticSignNumbers, RunCounterClockwiseFromTheLagnasSign) {
  chart::RecordingCanvas canvas;
  DrawCelticWheel(canvas, kCelticPictureSize, kCelticPictureSize, WithLagna(GetParam().lagna));
  const auto numbers = TextsInColour(canvas, chart::kPureBlue);
  const chart::Point places[12] = {{490, 315}, {426, 426}, {315, 490}, {188, 490},
                                   {77, 426},  {13, 315},  {13, 188},  {77, 77},
                                   {188, 13},  {315, 13},  {426, 77},  {490, 188}};
  ASSERT_EQ(numbers.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(numbers[i].text, GetParam().numbers[i]) << i;
    EXPECT_EQ(numbers[i].at, places[i]) << i;
    EXPECT_EQ(numbers[i].font.name, "Arial");
    EXPECT_EQ(numbers[i].font.Size(), 8);
    EXPECT_EQ(numbers[i].font.escapement, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lagnas, CelticSignNumbers,
    testing::Values(
        // Cancer: "09" first, down to "01", then "12" to "10"; "04" at 165 degrees.
        NumbersCase{95, {"09", "08", "07", "06", "05", "04", "03", "02", "01", "12", "11", "10"}},
        // Aries: "01" at 165 degrees.
        NumbersCase{10, {"06", "05", "04", "03", "02", "01", "12", "11", "10", "09", "08", "07"}},
        // Pisces, the last degree.
        NumbersCase{359.99,
                    {"05", "04", "03", "02", "01", "12", "11", "10", "09", "08", "07", "06"}}),
    [](const testing::TestParamInfo<NumbersCase>& c) {
      std::ostringstream name;
      name << "Lagna" << c.param.lagna;
      return testing_names::CaseName(name.str());
    });

TEST(CelticWheel, BodyLabelsTurnFromTheCentreTowardsTheirPlace) {
  BodyLongitudes longitudes{};
  longitudes[horoscope::kLagna] = 95.0;
  longitudes[horoscope::kSun] = 85.0;        // 5 degrees before the Lagna's sign
  longitudes[horoscope::kJupiter] = 123.45;  // one decimal: 123.5
  longitudes[horoscope::kMoon] = 269.5;      // v = 179.5 rounds to the even 180
  chart::RecordingCanvas canvas;
  DrawCelticWheel(canvas, kCelticPictureSize, kCelticPictureSize, longitudes);
  const auto labels = TextsInColour(canvas, chart::kPureRed);
  ASSERT_EQ(labels.size(), 13u);
  const std::string blanks(58, ' ');
  struct Expected {
    horoscope::Body body;
    std::string text;
    int escapement;
  };
  const Expected expected[] = {
      {horoscope::kLagna, blanks + "As 95.0", 1850},
      {horoscope::kSun, blanks + "Su 85.0", 5350},
      {horoscope::kJupiter, blanks + "Ju 123.5", 2130},
      {horoscope::kMoon, blanks + "Mo 269.5", 3600},
      {horoscope::kPluto, blanks + "Pl 0.0", 4500},
  };
  for (const Expected& e : expected) {
    const RecordedText& label = labels[static_cast<std::size_t>(e.body)];
    EXPECT_EQ(label.text, e.text);
    EXPECT_EQ(label.at, (chart::Point{256, 256}));
    EXPECT_EQ(label.font.escapement, e.escapement) << e.text;
    EXPECT_EQ(label.font.orientation, e.escapement) << e.text;
  }
}

TEST(CelticWheel, RotatedTextLeavesTheFontAsItWas) {
  chart::RecordingCanvas canvas;
  canvas.font.color = chart::kPureRed;
  const chart::Font before = canvas.font;
  TextOutRotated(canvas, 90, 10, 20, "abc");
  EXPECT_EQ(canvas.font, before);
  ASSERT_EQ(canvas.Texts().size(), 1u);
  EXPECT_EQ(canvas.Texts()[0].font.escapement, 2700);
  EXPECT_EQ(canvas.Texts()[0].at, (chart::Point{10, 20}));
}

TEST(CelticWheel, LongitudesThatAreNotNumbersDrawWithoutHarm) {
  BodyLongitudes longitudes;
  longitudes.fill(std::numeric_limits<double>::quiet_NaN());
  chart::RecordingCanvas canvas;
  DrawCelticWheel(canvas, kCelticPictureSize, kCelticPictureSize, longitudes);
  EXPECT_EQ(TextsInColour(canvas, chart::kPureRed).size(), 13u);
}

TEST(CelticPicture, NewWheelLeavesNoTraceOfTheOld) {
  BodyLongitudes first{};
  first[horoscope::kLagna] = 95;
  first[horoscope::kSun] = 200;
  BodyLongitudes second{};
  second[horoscope::kLagna] = 301;
  second[horoscope::kMoon] = 12.5;

  QImage redrawn = NewCelticPicture();
  DrawCelticPicture(redrawn, first);
  DrawCelticPicture(redrawn, second);
  QImage fresh = NewCelticPicture();
  DrawCelticPicture(fresh, second);
  EXPECT_EQ(redrawn, fresh);

  EXPECT_EQ(fresh.size(), QSize(513, 513));
  EXPECT_EQ(fresh.pixelColor(0, 0), QColor(Qt::white));  // outside the wheel
  bool red = false;
  bool blue = false;
  for (int y = 0; y < fresh.height(); ++y) {
    for (int x = 0; x < fresh.width(); ++x) {
      const QColor c = fresh.pixelColor(x, y);
      red = red || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
      blue = blue || (c.blue() > 200 && c.red() < 80 && c.green() < 80);
    }
  }
  EXPECT_TRUE(red);
  EXPECT_TRUE(blue);
}

}  // namespace
}  // namespace orvano::app
