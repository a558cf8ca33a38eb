// Geometry of the North layout and its aspect arrows in a 353 x 249 chart
// (W = 352, H = 248).
#include <algorithm>
#include <vector>

#include "chart/aspects.h"
#include "chart/north_houses.h"
#include "chart_test_support.h"

namespace orvano::chart::testing {
namespace {

// Base points of houses 1..12, worked out by hand.
const Point kBase[13] = {{},         {176, 62},  {88, 31},   {44, 62},  {88, 124},
                         {44, 186},  {88, 217},  {176, 186}, {264, 217}, {308, 186},
                         {264, 124}, {308, 62},  {264, 31}};

TEST(HouseCentre, BasePointsOfA353By249Chart) {
  for (int house = 1; house <= 12; ++house)
    EXPECT_EQ(HouseCentre(house, 352, 248), kBase[house]) << "house " << house;
  EXPECT_THROW(HouseCentre(13, 352, 248), std::out_of_range);
}

TEST(Houses, CountedFromTheLagnaSign) {
  EXPECT_EQ(HouseOfSign(5, 5), 1);
  EXPECT_EQ(HouseOfSign(4, 5), 12);
  EXPECT_EQ(HouseOfSign(12, 1), 12);
  EXPECT_EQ(SignInHouse(12, 5), 4);
  EXPECT_EQ(SignInHouse(1, 12), 12);
  EXPECT_EQ(SignInHouse(2, 12), 1);
}

class NorthTest : public ChartTest {
 protected:
  NorthTest() {
    chart.SetStyle(tdNorth);
    chart.SetLineColor(kBlack);
    chart.SetColorLo(kWhite);
  }

  // Centre of a recorded text in the recording canvas's metrics.
  static Point CentreOf(const RecordedText& t) {
    const int width = static_cast<int>(t.text.size()) * RecordingCanvas::CharWidth(t.font);
    return {t.at.x + width / 2, t.at.y + (t.font.height + 2) / 2};
  }

  std::vector<RecordedLine> DottedLines() const {
    std::vector<RecordedLine> result;
    for (const auto& l : canvas.Lines())
      if (l.pen.style == PenStyle::Dotted) result.push_back(l);
    return result;
  }

  RecordingCanvas canvas;
};

TEST_F(NorthTest, DiagonalsAndDiamond) {
  chart.PaintChart(canvas);
  const auto lines = canvas.Lines();
  const std::vector<std::pair<Point, Point>> expected = {
      {{1, 1}, {352, 248}},     {{1, 248}, {352, 1}},   {{176, 1}, {352, 124}},
      {{352, 124}, {176, 248}}, {{176, 248}, {1, 124}}, {{1, 124}, {176, 1}}};
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].from, expected[i].first) << i;
    EXPECT_EQ(lines[i].to, expected[i].second) << i;
  }
  ASSERT_EQ(canvas.Shapes().size(), 1u);
  EXPECT_EQ(canvas.Shapes()[0].bottomRight, (Point{352, 248}));
}

TEST_F(NorthTest, LabelsCentredOnTheirHouses) {
  chart.SetHoroscope(HandMadeHoroscope({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
  chart.SetShowNumbers(true);
  chart.PaintChart(canvas);
  const Point labelOffset[13] = {{},        {0, -20},  {0, 8},    {-10, -12}, {0, -12},
                                 {-10, -12}, {0, 0},   {0, 12},   {0, 0},     {10, -12},
                                 {0, -12},  {10, -12}, {0, 8}};
  const char* const labels[13] = {"",    "Leo", "Vir", "Lib", "Sco", "Sag", "Cap",
                                  "Aqu", "Pis", "Ari", "Tau", "Gem", "Can"};
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 12u);
  for (int h = 1; h <= 12; ++h) {
    const auto& t = texts[static_cast<std::size_t>(h - 1)];
    EXPECT_EQ(t.text, labels[h]);
    EXPECT_EQ(CentreOf(t), (Point{kBase[h].x + labelOffset[h].x, kBase[h].y + labelOffset[h].y}))
        << "house " << h;
    EXPECT_EQ(t.font.name, "Arial");
    EXPECT_EQ(t.font.height, 11);
    EXPECT_EQ(t.font.color, kSystemButtonText);
  }
  // Centring subtracts half the text size, each half truncated.
  EXPECT_EQ(texts[0].at, (Point{176 - 7, 62 - 20 - 6}));
}

TEST_F(NorthTest, BodiesCentredOnTheirHousesFromTheSignTable) {
  // Lagna in Leo (5); one body per sign: body b in sign b + 4, wrapping.
  std::array<int, 13> signs{};
  for (int b = 0; b < 13; ++b) signs[static_cast<std::size_t>(b)] = (b + 4) % 12 + 1;
  chart.SetHoroscope(HandMadeHoroscope(signs));
  chart.SetShowPlanets(true);
  chart.PaintChart(canvas);
  const Point bodyOffset[13] = {{},       {0, 0},   {0, -5}, {-13, 0}, {0, -2}, {-13, 0}, {0, 12},
                                {0, 0},   {0, 12},  {4, -3}, {0, -3},  {4, -3}, {0, -5}};
  const char* const abbrev[13] = {"As", "Su", "Me", "Ve", "Ma", "Ju", "Sa",
                                  "Mo", "Ra", "Ke", "Ur", "Ne", "Pl"};
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 12u) << "Pluto shares Leo with the Lagna";
  for (const auto& t : texts) {
    EXPECT_EQ(t.font.name, "Arial");
    EXPECT_EQ(t.font.Size(), 7);
    EXPECT_EQ(t.font.color, kPureBlue);
  }
  // Texts are written sign by sign from Aries (house 9 with Lagna in Leo).
  for (int sign = 1; sign <= 12; ++sign) {
    const int h = HouseOfSign(sign, 5);
    const auto& t = texts[static_cast<std::size_t>(sign - 1)];
    const int body = (sign + 12 - 5) % 12;  // the body placed in this sign
    const std::string expected =
        sign == 5 ? "As Pl " : std::string(abbrev[body]) + " ";
    EXPECT_EQ(t.text, expected) << "sign " << sign;
    EXPECT_EQ(CentreOf(t), (Point{kBase[h].x + bodyOffset[h].x, kBase[h].y + bodyOffset[h].y}))
        << "house " << h;
  }
}

TEST_F(NorthTest, TransitModeNumbersFromTransitLagnaAndAsFromTheHoroscope) {
  chart.SetHoroscope(HandMadeHoroscope({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
  chart.SetShowNumbers(true);
  chart.SetShowPlanets(true);
  chart.SetTransitLagna(10);
  chart.SetDoTransits(true);
  chart.PaintChart(canvas);
  const auto texts = canvas.Texts();
  ASSERT_EQ(texts.size(), 13u);
  EXPECT_EQ(texts[0].text, "Cap") << "house 1 holds TransitLagna";
  EXPECT_EQ(texts[12].text, "As Su Me Ve Ma Ju Sa Mo Ra Ke Ur Ne Pl ");
  EXPECT_EQ(CentreOf(texts[12]), (Point{88, 217 + 12})) << "sign 3 is house 6";
}

TEST_F(NorthTest, NoLagnaSignMeansNoHouses) {
  chart.SetShowNumbers(true);
  chart.SetShowPlanets(true);
  chart.PaintChart(canvas);
  EXPECT_TRUE(canvas.Texts().empty());
  EXPECT_EQ(canvas.Lines().size(), 6u);
}

struct ArrowCase {
  const char* name;
  int lagna;
  int planet;      // AspWhichOne
  int planetSign;  // its sign in the horoscope
  std::vector<int> houses;                  // aspected houses, in order
  std::vector<std::pair<AspField, int>> asp;  // Asp fields after drawing
};

class NorthArrows : public NorthTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(NorthArrows, FromThePlanetsHouseToEachAspectedHouse) {
  const ArrowCase& c = GetParam();
  std::array<int, 13> signs{};
  signs.fill(c.lagna);
  signs[static_cast<std::size_t>(c.planet)] = c.planetSign;
  chart.SetHoroscope(HandMadeHoroscope(signs));
  chart.SetAspWhichOne(static_cast<std::uint16_t>(c.planet));
  chart.SetShowAspects(true);
  chart.PaintChart(canvas);

  const auto dotted = DottedLines();
  ASSERT_EQ(dotted.size(), 3 * c.houses.size()) << "a line and two strokes per arrow";
  const Point from = kBase[HouseOfSign(c.planetSign, c.lagna)];
  for (std::size_t i = 0; i < c.houses.size(); ++i) {
    EXPECT_EQ(dotted[3 * i].from, from);
    EXPECT_EQ(dotted[3 * i].to, kBase[c.houses[i]]) << "arrow " << i;
    EXPECT_EQ(dotted[3 * i].pen, (Pen{kPureRed, 1, PenStyle::Dotted}));
  }
  for (const auto& [field, value] : c.asp) EXPECT_EQ(chart.Asp(field), value);
  EXPECT_EQ(canvas.pen, (Pen{kBlack, 1, PenStyle::Solid})) << "pen back to the line colour";
}

INSTANTIATE_TEST_SUITE_P(
    Chart, NorthArrows,
    ::testing::Values(
        ArrowCase{"JupiterInHouse10", 1, 5, 10, {4, 2, 6},
                  {{AspField::Jupiter1, 4}, {AspField::Jupiter2, 2}, {AspField::Jupiter3, 6}}},
        ArrowCase{"SaturnInHouse12", 5, 6, 4, {6, 2, 9},
                  {{AspField::Saturn1, 6}, {AspField::Saturn2, 2}, {AspField::Saturn3, 9}}},
        ArrowCase{"KetuInHouse1", 3, 9, 3, {5, 9}, {{AspField::Ketu1, 5}, {AspField::Ketu2, 9}}},
        ArrowCase{"SunInHouse1", 8, 1, 8, {7}, {{AspField::Ravi, 7}}}),
    [](const auto& param) { return param.param.name; });

TEST_F(NorthTest, ArrowFromHouse1ToHouse7EndsInTwoStrokes) {
  chart.SetHoroscope(HandMadeHoroscope({2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  chart.SetAspWhichOne(1);
  chart.SetShowAspects(true);
  chart.PaintChart(canvas);
  const auto dotted = DottedLines();
  ASSERT_EQ(dotted.size(), 3u);
  EXPECT_EQ(dotted[1].from, (Point{176, 186}));
  EXPECT_EQ(dotted[1].to, (Point{166, 169}));
  EXPECT_EQ(dotted[2].from, (Point{176, 186}));
  EXPECT_EQ(dotted[2].to, (Point{186, 169}));
}

// Without lines the Asp fields keep the sign values of ComputeAspects.
TEST_F(NorthTest, NoArrowsWithoutAChosenPlanetOrASign) {
  const struct {
    const char* name;
    TDispStyle style;
    int planet;
    bool show;
    bool calculated;
  } cases[] = {{"none chosen", tdNorth, 0, true, true},   {"ten", tdNorth, 10, true, true},
               {"aspects off", tdNorth, 5, false, true},  {"South", tdSouth, 5, true, true},
               {"East", tdBengali, 5, true, true},        {"uncalculated", tdNorth, 5, true, false}};
  for (const auto& c : cases) {
    auto h = HandMadeHoroscope({1, 1, 1, 1, 1, 10, 1, 1, 1, 1, 1, 1, 1});
    chart.SetHoroscope(h);
    chart.CopySigns(false);
    if (!c.calculated) {
      for (auto& row : h->VargaSigns) row.fill(0);
      h->Calculated = false;
    }
    chart.SetStyle(c.style);
    chart.SetAspWhichOne(static_cast<std::uint16_t>(c.planet));
    chart.SetShowAspects(c.show);
    canvas.Clear();
    chart.PaintChart(canvas);
    EXPECT_TRUE(DottedLines().empty()) << c.name;
    EXPECT_EQ(chart.Asp(AspField::Jupiter1), 4) << c.name << ": sign 7th from Jupiter's sign";
    EXPECT_EQ(chart.Asp(AspField::Jupiter2), 2) << c.name;
  }
}

}  // namespace
}  // namespace orvano::chart::testing
