// North layout: a rectangle with both diagonals and an inner diamond, giving
// twelve houses in fixed places; the signs move into the houses counted from
// the Lagna sign, and the bodies come straight from the horoscope's table.
#include <stdexcept>

#include "chart/aspects.h"
#include "chart/body_lines.h"
#include "chart/chart_tables.h"
#include "chart/layouts.h"
#include "chart/north_houses.h"
#include "horoscope/name_tables.h"

namespace orvano::chart {
namespace {

constexpr int kBodyPoints = 7;
constexpr int kArrowHeadAngle = 30;
constexpr int kArrowHeadLength = 20;

struct HouseOffsets {
  Point label;
  Point bodies;
};

// Index 1..12 by house. The left and right sides differ on purpose.
constexpr std::array<HouseOffsets, 13> kHouseOffsets = {{
    {},
    {{0, -20}, {0, 0}},
    {{0, 8}, {0, -5}},
    {{-10, -12}, {-13, 0}},
    {{0, -12}, {0, -2}},
    {{-10, -12}, {-13, 0}},
    {{0, 0}, {0, 12}},
    {{0, 12}, {0, 0}},
    {{0, 0}, {0, 12}},
    {{10, -12}, {4, -3}},
    {{0, -12}, {0, -3}},
    {{10, -12}, {4, -3}},
    {{0, 8}, {0, -5}},
}};

// Text centred on a base point plus an offset, measured in the canvas font.
void WriteCentred(Canvas& canvas, Point base, Point offset, const std::string& text) {
  const int tw = canvas.TextWidth(text) / 2;
  const int th = canvas.TextHeight(text) / 2;
  canvas.TextOut(base.x + offset.x - tw, base.y + offset.y - th, text);
}

// The body line of each sign 1..12 from the shown chart, body-index order;
// empty without a horoscope.
std::array<std::string, 13> NorthBodyTexts(const TRashi& chart) {
  std::array<std::string, 13> text;
  const auto& horoscope = chart.Horoscope();
  if (!horoscope) return text;
  for (std::size_t body = 0; body < horoscope::names::kBodyAbbreviation.size(); ++body) {
    const int sign = chart.ShownSign(body);
    if (!IsSign(sign)) continue;
    text[static_cast<std::size_t>(sign)] += BodyText(chart, body, horoscope::names::kBodyAbbreviation[body]);
  }
  return text;
}

// Dotted red arrows from the chosen planet's house to each house it aspects;
// the aspected houses replace that planet's Asp values.
void DrawAspectLines(TRashi& chart, Canvas& canvas, int L, int W, int H) {
  const int planet = chart.AspWhichOne();
  if (!IsAspectingPlanet(planet) || !chart.Horoscope()) return;
  const int sp = chart.ShownSign(static_cast<std::size_t>(planet));
  if (!IsSign(sp)) return;
  const int h = HouseOfSign(sp, L);
  const AspectRow& row = AspectRowOf(planet);
  for (std::size_t i = 0; i < row.count; ++i)
    chart.SetAsp(row.receivers[i], static_cast<std::uint16_t>(CountFrom(h, row.distances[i])));

  canvas.pen = {kPureRed, 1, PenStyle::Dotted};
  const Point from = HouseCentre(h, W, H);
  for (std::size_t i = 0; i < row.count; ++i) {
    const Point to = HouseCentre(chart.Asp(row.receivers[i]), W, H);
    DrawArrow(canvas, from.x, from.y, to.x, to.y, kArrowHeadAngle, kArrowHeadLength);
  }
  canvas.pen = {chart.LineColor(), 1, PenStyle::Solid};
}

}  // namespace

Point HouseCentre(int House, int W, int H) {
  switch (House) {
    case 1: return {W / 2, H / 4};
    case 2: return {W / 4, H / 8};
    case 3: return {W / 8, H / 4};
    case 4: return {W / 4, H / 2};
    case 5: return {W / 8, 3 * (H / 4)};
    case 6: return {W / 4, 7 * (H / 8)};
    case 7: return {W / 2, 3 * (H / 4)};
    case 8: return {3 * (W / 4), 7 * (H / 8)};
    case 9: return {7 * (W / 8), 3 * (H / 4)};
    case 10: return {3 * (W / 4), H / 2};
    case 11: return {7 * (W / 8), H / 4};
    case 12: return {3 * (W / 4), H / 8};
    default: throw std::out_of_range("no such house");
  }
}

void DrawNorth(TRashi& chart, Canvas& canvas, int W, int H) {
  DrawFrame(chart, canvas, W, H);
  canvas.MoveTo(1, 1);
  canvas.LineTo(W, H);
  canvas.MoveTo(1, H);
  canvas.LineTo(W, 1);
  canvas.MoveTo(W / 2, 1);
  canvas.LineTo(W, H / 2);
  canvas.LineTo(W / 2, H);
  canvas.LineTo(1, H / 2);
  canvas.LineTo(W / 2, 1);

  // Houses are counted from the Lagna sign; without one there are no houses
  // to write in.
  const int L = chart.ZLagna();
  if (!IsSign(L)) return;

  if (chart.ShowNumbers()) {
    canvas.font = *chart.NumberFont();
    for (int h = 1; h <= 12; ++h)
      WriteCentred(canvas, HouseCentre(h, W, H), kHouseOffsets[static_cast<std::size_t>(h)].label,
                   SignLabel(SignInHouse(h, L)));
  }
  if (chart.ShowPlanets()) {
    canvas.font.name = "Arial";
    canvas.font.SetSize(kBodyPoints);
    canvas.font.color = kPureBlue;
    const auto bodyText = NorthBodyTexts(chart);
    for (int s = 1; s <= 12; ++s) {
      const std::string& text = bodyText[static_cast<std::size_t>(s)];
      const int h = HouseOfSign(s, L);
      if (text.empty()) continue;
      const Point base = HouseCentre(h, W, H);
      const Point offset = kHouseOffsets[static_cast<std::size_t>(h)].bodies;
      const Point top{base.x + offset.x, base.y + offset.y - canvas.TextHeight(text) / 2};
      WriteBodyLine(canvas, text, top, LineAnchor::TopCentre, InsideFrame(W, H));
    }
  }
  if (chart.ShowAspects()) DrawAspectLines(chart, canvas, L, W, H);
}

}  // namespace orvano::chart
