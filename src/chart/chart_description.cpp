#include "chart/chart_description.h"

#include <array>

#include "chart/aspects.h"
#include "chart/chart_tables.h"
#include "chart/north_houses.h"
#include "horoscope/name_tables.h"

namespace orvano::chart {
namespace {

namespace names = horoscope::names;

constexpr std::size_t kBodies = 13;
using BodySigns = std::array<int, kBodies>;  // sign of each body, body-index order

std::string_view StyleName(TDispStyle style) {
  switch (style) {
    case tdSouth: return "South";
    case tdNorth: return "North";
    case tdBengali: return "East";
  }
  return "Unknown";
}

std::string_view DivisionName(TChartType chart) {
  switch (chart) {
    case tcD1: return "D1";
    case tcD3: return "D3";
    case tcD7: return "D7";
    case tcD9: return "D9";
    case tcD12: return "D12";
  }
  return "Unknown";
}

std::string_view SignName(int sign) { return names::kSanskritSign[static_cast<std::size_t>(sign)]; }

// The body name without the blanks that pad it to seven characters.
std::string_view BodyName(std::size_t body) {
  std::string_view name = names::kBodyName[body];
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

bool HasCalculatedHoroscope(const TRashi& chart) {
  return chart.Horoscope() && chart.Horoscope()->Calculated;
}

int TableSign(const TRashi& chart, std::size_t body) { return chart.ShownSign(body); }

bool TransitLagnaApplies(const TRashi& chart) {
  return HasCalculatedHoroscope(chart) && chart.DoTransits() && IsSign(chart.TransitLagna());
}

// The Z fields as the next drawing leaves them: copied from the horoscope,
// the Lagna replaced by the transit Lagna in transit mode.
BodySigns ShownZSigns(const TRashi& chart) {
  BodySigns signs{};
  const bool calculated = HasCalculatedHoroscope(chart);
  for (std::size_t body = 0; body < kBodies; ++body)
    signs[body] = calculated ? TableSign(chart, body) : chart.Z(kZFieldOfBody[body]);
  if (TransitLagnaApplies(chart)) signs[0] = chart.TransitLagna();
  return signs;
}

// The North style writes the bodies straight from the horoscope's table, so
// in transit mode the Lagna's mark stays in the horoscope's own Lagna sign.
BodySigns NorthBodySigns(const TRashi& chart) {
  BodySigns signs{};
  if (!chart.Horoscope()) return signs;
  for (std::size_t body = 0; body < kBodies; ++body) signs[body] = TableSign(chart, body);
  return signs;
}

std::string BodiesIn(int sign, const BodySigns& signs) {
  std::string list;
  for (std::size_t body = 0; body < kBodies; ++body) {
    if (signs[body] != sign) continue;
    if (!list.empty()) list += ", ";
    list += BodyName(body);
  }
  return list.empty() ? "empty" : list;
}

// One entry of the listing: "<place>: <bodies>." or "<place>." when the
// chart does not show its bodies.
void AddEntry(std::string& text, const std::string& place, int sign, const TRashi& chart,
              const BodySigns& bodies) {
  text += ' ';
  text += place;
  if (chart.ShowPlanets()) {
    text += ": ";
    text += BodiesIn(sign, bodies);
  }
  text += '.';
}

void DescribeNorthHouses(std::string& text, const TRashi& chart, int L) {
  const BodySigns bodies = NorthBodySigns(chart);
  for (int house = 1; house <= 12; ++house) {
    const int sign = SignInHouse(house, L);
    AddEntry(text, "House " + std::to_string(house) + ", " + std::string(SignName(sign)), sign,
             chart, bodies);
  }
}

void DescribeSigns(std::string& text, const TRashi& chart, const BodySigns& zSigns) {
  const int L = zSigns[0];
  for (int sign = 1; sign <= 12; ++sign) {
    std::string place(SignName(sign));
    if (IsSign(L)) place += ", house " + std::to_string(HouseOfSign(sign, L));
    AddEntry(text, place, sign, chart, zSigns);
  }
}

// The arrows that the North style draws for the chosen planet.
void DescribeAspects(std::string& text, const TRashi& chart, int L) {
  const int planet = chart.AspWhichOne();
  if (!chart.ShowAspects() || !IsAspectingPlanet(planet) || !chart.Horoscope()) return;
  const int sign = TableSign(chart, static_cast<std::size_t>(planet));
  if (!IsSign(sign)) return;
  const int house = HouseOfSign(sign, L);
  const AspectRow& row = AspectRowOf(planet);
  text += " Aspects of ";
  text += BodyName(static_cast<std::size_t>(planet));
  text += " from house " + std::to_string(house) + " to house";
  if (row.count > 1) text += 's';
  for (std::size_t i = 0; i < row.count; ++i) {
    text += i == 0 ? " " : ", ";
    text += std::to_string(CountFrom(house, row.distances[i]));
  }
  text += '.';
}

}  // namespace

std::string DescribeChart(const TRashi& chart, std::string_view title) {
  std::string text(title);
  text += ", ";
  text += StyleName(chart.Style());
  text += " style, ";
  text += chart.HasSignSource() ? std::string_view(chart.SignSourceName()) : DivisionName(chart.Chart());
  text += '.';

  const BodySigns zSigns = ShownZSigns(chart);
  const int L = zSigns[0];
  if (TransitLagnaApplies(chart)) {
    text += " Houses counted from the natal Lagna, ";
    text += SignName(L);
    text += '.';
  }
  if (!chart.ShowPlanets()) text += " Bodies not shown.";

  if (chart.Style() != tdNorth) {
    DescribeSigns(text, chart, zSigns);
  } else if (!IsSign(L)) {
    text += " No houses to show.";
  } else {
    DescribeNorthHouses(text, chart, L);
    DescribeAspects(text, chart, L);
  }
  return text;
}

}  // namespace orvano::chart
