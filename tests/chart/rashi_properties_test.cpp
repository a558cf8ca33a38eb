// What each property write of a chart does: store, repaint, re-read the
// horoscope or calculate a new one.
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "chart/date_value.h"
#include "chart_test_support.h"

namespace orvano::chart::testing {
namespace {

struct SetterCase {
  std::string name;
  std::function<void(TRashi&)> write;
  std::function<bool(const TRashi&)> stored;
  bool repaints;
  bool calculates;
};

const SetterCase kSetterCases[] = {
    {"ZRavi_sign", [](TRashi& c) { c.SetZ(ZField::Ravi, 5); },
     [](const TRashi& c) { return c.Z(ZField::Ravi) == 5; }, true, false},
    {"ZRavi_zero_ignored", [](TRashi& c) { c.SetZ(ZField::Ravi, 0); },
     [](const TRashi& c) { return c.Z(ZField::Ravi) == 3; }, false, false},
    {"ZRavi_13_ignored", [](TRashi& c) { c.SetZ(ZField::Ravi, 13); },
     [](const TRashi& c) { return c.Z(ZField::Ravi) == 3; }, false, false},
    {"ZPluto_12", [](TRashi& c) { c.SetZ(ZField::Pluto, 12); },
     [](const TRashi& c) { return c.Z(ZField::Pluto) == 12; }, true, false},
    {"AspMars2", [](TRashi& c) { c.SetAsp(AspField::Mars2, 9); },
     [](const TRashi& c) { return c.Asp(AspField::Mars2) == 9; }, false, false},
    {"AspWhichOne", [](TRashi& c) { c.SetAspWhichOne(5); },
     [](const TRashi& c) { return c.AspWhichOne() == 5; }, false, false},
    {"TransitLagna", [](TRashi& c) { c.SetTransitLagna(7); },
     [](const TRashi& c) { return c.TransitLagna() == 7; }, false, false},
    {"MouseOver", [](TRashi& c) { c.SetMouseOver(true); },
     [](const TRashi& c) { return c.MouseOver(); }, false, false},
    {"Horoscope_no_copy",
     [](TRashi& c) { c.SetHoroscope(HandMadeHoroscope({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9})); },
     [](const TRashi& c) { return c.Z(ZField::Ravi) == 3 && c.Horoscope()->VargaSigns[1][1] == 9; },
     false, false},
    {"LineColor", [](TRashi& c) { c.SetLineColor(kPureRed); },
     [](const TRashi& c) { return c.LineColor() == kPureRed; }, true, false},
    {"ColorHi", [](TRashi& c) { c.SetColorHi(kWhite); },
     [](const TRashi& c) { return c.ColorHi() == kWhite; }, true, false},
    {"ColorLo", [](TRashi& c) { c.SetColorLo(kWhite); },
     [](const TRashi& c) { return c.ColorLo() == kWhite; }, true, false},
    {"Style", [](TRashi& c) { c.SetStyle(tdNorth); },
     [](const TRashi& c) { return c.Style() == tdNorth; }, true, false},
    {"ShowNumbers", [](TRashi& c) { c.SetShowNumbers(true); },
     [](const TRashi& c) { return c.ShowNumbers(); }, true, false},
    {"ShowPlanets", [](TRashi& c) { c.SetShowPlanets(true); },
     [](const TRashi& c) { return c.ShowPlanets(); }, true, false},
    {"ShowAspects", [](TRashi& c) { c.SetShowAspects(true); },
     [](const TRashi& c) { return c.ShowAspects(); }, true, false},
    {"DoTransits", [](TRashi& c) { c.SetDoTransits(true); },
     [](const TRashi& c) { return c.DoTransits(); }, true, false},
    {"Chart_rereads_horoscope", [](TRashi& c) { c.SetChart(tcD9); },
     [](const TRashi& c) { return c.VargaSlot() == 4 && c.Z(ZField::Ravi) == c.Horoscope()->VargaSigns[1][4]; },
     true, false},
    {"Ayanamsa_only_stored", [](TRashi& c) { c.SetAyanamsa(horoscope::taKP); },
     [](const TRashi& c) { return c.Ayanamsa() == horoscope::taKP && c.AyanamsaCode() == 3; },
     false, false},
    {"HDate", [](TRashi& c) { c.SetHDate(EncodeDate(2001, 2, 3)); },
     [](const TRashi& c) { return c.HYear() == 2001 && c.HMonth() == 2 && c.HDay() == 3; }, true,
     true},
    {"HHour", [](TRashi& c) { c.SetHHour(20); }, [](const TRashi& c) { return c.HHour() == 20; },
     true, true},
    {"HMin", [](TRashi& c) { c.SetHMin(45); }, [](const TRashi& c) { return c.HMin() == 45; },
     true, true},
    {"HSec_calculates_although_unused", [](TRashi& c) { c.SetHSec(30); },
     [](const TRashi& c) { return c.HSec() == 30; }, true, true},
};

class SetterTable : public ChartTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterTable, StoresRepaintsAndCalculatesAsListed) {
  chart.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, true);
  ASSERT_TRUE(chart.Horoscope()->Calculated);
  chart.SetZ(ZField::Ravi, 3);
  const auto before = chart.Horoscope();
  repaints = 0;

  GetParam().write(chart);

  EXPECT_TRUE(GetParam().stored(chart));
  EXPECT_EQ(repaints > 0, GetParam().repaints);
  // A calculation leaves a new horoscope of the chart's own birth data.
  const auto& now = chart.Horoscope();
  const bool calculated = now != before && now->Input().Year == chart.HYear() &&
                          now->Input().Day == chart.HDay();
  EXPECT_EQ(calculated, GetParam().calculates);
}

INSTANTIATE_TEST_SUITE_P(Chart, SetterTable, ::testing::ValuesIn(kSetterCases),
                         [](const auto& param) { return param.param.name; });

TEST_F(ChartTest, NewChartStartsAtZero) {
  EXPECT_EQ(chart.ZLagna(), 0);
  EXPECT_EQ(chart.Asp(AspField::Ravi), 0);
  EXPECT_EQ(chart.LineColor(), kBlack);
  EXPECT_EQ(chart.ColorHi(), kBlack);
  EXPECT_EQ(chart.ColorLo(), kBlack);
  EXPECT_EQ(chart.Style(), tdSouth);
  EXPECT_EQ(chart.Chart(), tcD1);
  EXPECT_EQ(chart.VargaSlot(), 1);
  EXPECT_FALSE(chart.ShowNumbers() || chart.ShowPlanets() || chart.ShowAspects() ||
               chart.DoTransits() || chart.MouseOver());
  EXPECT_EQ(chart.Horoscope(), nullptr);
  EXPECT_EQ(chart.NumberFont(), nullptr);
}

// Slot of each chart choice; D12 shows the twelfth-part column (slot 6).
TEST_F(ChartTest, ChartSelectionShowsItsVargaColumn) {
  auto h = HandMadeHoroscope({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  for (int slot = 1; slot <= 8; ++slot) h->VargaSigns[1][static_cast<std::size_t>(slot)] = slot;
  chart.SetHoroscope(h);
  const struct {
    TChartType choice;
    int slot;
  } cases[] = {{tcD3, 2}, {tcD7, 3}, {tcD9, 4}, {tcD12, 6}, {tcD1, 1}};
  for (const auto& c : cases) {
    chart.SetChart(c.choice);
    EXPECT_EQ(chart.VargaSlot(), c.slot);
    EXPECT_EQ(chart.Z(ZField::Ravi), c.slot);
  }
}

TEST_F(ChartTest, ChartSelectionWithoutHoroscopeOnlyStoresTheChoice) {
  chart.SetZ(ZField::Ravi, 4);
  chart.SetChart(tcD9);
  EXPECT_EQ(chart.Chart(), tcD9);
  EXPECT_EQ(chart.Z(ZField::Ravi), 4);
}

TEST_F(ChartTest, CopySignsFillsEveryFieldFromItsBody) {
  // Body b in sign b + 1 (Lagna in 1, Sun in 2 ... Pluto in 13 -> 1).
  chart.SetHoroscope(HandMadeHoroscope({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
  chart.CopySigns(false);
  const std::pair<ZField, int> expected[] = {
      {ZField::Lagna, 1},   {ZField::Ravi, 2},    {ZField::Mercury, 3}, {ZField::Venus, 4},
      {ZField::Mars, 5},    {ZField::Jupiter, 6}, {ZField::Saturn, 7},  {ZField::Chandra, 8},
      {ZField::Rahu, 9},    {ZField::Ketu, 10},   {ZField::Uranus, 11}, {ZField::Neptune, 12},
      {ZField::Pluto, 1}};
  for (const auto& [field, sign] : expected) EXPECT_EQ(chart.Z(field), sign);
}

TEST_F(ChartTest, UncalculatedHoroscopeLeavesTheSignsAlone) {
  auto h = HandMadeHoroscope({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  h->Calculated = false;
  chart.SetZ(ZField::Lagna, 2);
  chart.SetHoroscope(h);
  chart.CopySigns(true);
  EXPECT_EQ(chart.ZLagna(), 2);
}

TEST_F(ChartTest, TransitRuleTakesTheLagnaFromTransitLagna) {
  chart.SetHoroscope(HandMadeHoroscope({3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
  chart.SetTransitLagna(9);
  chart.CopySigns(true);
  EXPECT_EQ(chart.ZLagna(), 3) << "transit mode off";
  chart.SetDoTransits(true);
  chart.CopySigns(false);
  EXPECT_EQ(chart.ZLagna(), 3) << "rule not asked for";
  chart.CopySigns(true);
  EXPECT_EQ(chart.ZLagna(), 9);
  EXPECT_EQ(chart.Z(ZField::Ravi), 4);
  chart.SetTransitLagna(0);
  chart.CopySigns(true);
  EXPECT_EQ(chart.ZLagna(), 3) << "no sign in TransitLagna: the horoscope's own Lagna";
}

TEST_F(ChartTest, CalcChartInTransitModeShowsOwnLagnaUntilDrawn) {
  chart.SetDoTransits(true);
  chart.SetTransitLagna(12);
  chart.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, true);
  const int ownLagna = chart.Horoscope()->VargaSigns[0][1];
  ASSERT_NE(ownLagna, 12);
  EXPECT_EQ(chart.ZLagna(), ownLagna);
  RecordingCanvas canvas;
  chart.PaintChart(canvas);
  EXPECT_EQ(chart.ZLagna(), 12);
  chart.Recalculate();
  EXPECT_EQ(chart.ZLagna(), 12) << "Recalculate applies the transit rule";
}

TEST_F(ChartTest, CalcChartStoresBirthDataAndCalculates) {
  chart.SetHSec(17);
  chart.SetAyanamsa(horoscope::taLahiri);
  repaints = 0;
  chart.CalcChart(15, 8, 1947, 1, 2, 28.6, 77.2, 5.5, true);
  EXPECT_EQ(chart.HDay(), 15);
  EXPECT_EQ(chart.HMonth(), 8);
  EXPECT_EQ(chart.HYear(), 1947);
  EXPECT_EQ(chart.HHour(), 1);
  EXPECT_EQ(chart.HMin(), 2);
  EXPECT_EQ(chart.HSec(), 17);
  EXPECT_DOUBLE_EQ(chart.HLatitude(), 28.6);
  EXPECT_DOUBLE_EQ(chart.HLongitude(), 77.2);
  EXPECT_DOUBLE_EQ(chart.HZone(), 5.5);
  const auto& h = *chart.Horoscope();
  ASSERT_TRUE(h.Calculated);
  EXPECT_EQ(h.Input().Ayanamsa, horoscope::taLahiri);
  EXPECT_TRUE(h.InputFull());
  EXPECT_EQ(chart.ZLagna(), h.VargaSigns[0][1]);
  EXPECT_EQ(chart.Z(ZField::Chandra), h.VargaSigns[7][1]);
  EXPECT_EQ(repaints, 1);

  chart.Recalculate();
  EXPECT_FALSE(chart.Horoscope()->InputFull()) << "Recalculate is never Full";
}

// The chart of now states zone -5.0, so it takes the present instant on
// that zone's clock, whatever the machine's own zone (here 5:30 ahead).
TEST_F(ChartTest, CalcNowTakesThePresentInstantOnTheClockOfZoneMinusFive) {
  chart.CalcNow();
  EXPECT_EQ(chart.HYear(), 2012);
  EXPECT_EQ(chart.HMonth(), 7);
  EXPECT_EQ(chart.HDay(), 15);
  EXPECT_EQ(chart.HHour(), 23);
  EXPECT_EQ(chart.HMin(), 11);
  EXPECT_EQ(chart.HSec(), 7);
  EXPECT_DOUBLE_EQ(chart.HLatitude(), 40.69847);
  EXPECT_DOUBLE_EQ(chart.HLongitude(), -73.95144);
  EXPECT_DOUBLE_EQ(chart.HZone(), -5.0);
  const auto& input = chart.Horoscope()->Input();
  EXPECT_EQ(input.Hour, 23);
  EXPECT_DOUBLE_EQ(input.Zone, -5.0);
  EXPECT_DOUBLE_EQ(chart.HDate(), 41105.0) << "that day at 00:00";
}

TEST(WallClockAt, ShiftsTheInstantByTheZone) {
  using namespace std::chrono;
  const struct {
    UtcInstant utc;
    minutes offset;
    LocalDateTime wall;
  } cases[] = {
      {FixedNowUtc(), minutes{-300}, {2012, 7, 15, 23, 11, 7, 250}},
      {sys_days{2000y / March / 1} + hours{2}, minutes{-300}, {2000, 2, 29, 21, 0, 0, 0}},
      {sys_days{1999y / December / 31} + hours{20}, minutes{330}, {2000, 1, 1, 1, 30, 0, 0}},
      {sys_days{1969y / December / 31} + hours{23} + milliseconds{999}, minutes{0},
       {1969, 12, 31, 23, 0, 0, 999}},
  };
  for (const auto& c : cases) {
    const LocalDateTime wall = WallClockAt(c.utc, c.offset);
    EXPECT_EQ(std::tie(wall.year, wall.month, wall.day, wall.hour, wall.minute, wall.second,
                       wall.millisecond),
              std::tie(c.wall.year, c.wall.month, c.wall.day, c.wall.hour, c.wall.minute,
                       c.wall.second, c.wall.millisecond))
        << c.wall.year << "-" << c.wall.month << "-" << c.wall.day;
  }
}

TEST_F(ChartTest, HDateWithoutStoredDateIsThePresentMoment) {
  const double now = 41106.0 + (9 * 3600 + 41 * 60 + 7.25) / 86400.0;
  EXPECT_DOUBLE_EQ(chart.HDate(), now) << "new chart";
  chart.CalcChart(1, 1, 1800, 0, 0, 0, 0, 0, false);
  EXPECT_DOUBLE_EQ(chart.HDate(), now) << "year 1800";
  chart.CalcChart(1, 0, 2000, 0, 0, 0, 0, 0, false);
  EXPECT_DOUBLE_EQ(chart.HDate(), now) << "month 0";
  EXPECT_DOUBLE_EQ(chart.HDateValue(), now);
}

TEST_F(ChartTest, HDateOfADayThatDoesNotExistFails) {
  chart.CalcChart(30, 2, 2013, 0, 0, 0, 0, 0, false);
  EXPECT_THROW(chart.HDate(), std::invalid_argument);
}

TEST_F(ChartTest, WritingHDateKeepsTheTimeOfDay) {
  chart.CalcChart(15, 8, 1947, 11, 22, 28.6, 77.2, 5.5, true);
  chart.SetHSec(33);
  chart.SetHDate(41106.75);  // 2012-07-16 18:00: the time is ignored
  EXPECT_EQ(chart.HYear(), 2012);
  EXPECT_EQ(chart.HMonth(), 7);
  EXPECT_EQ(chart.HDay(), 16);
  EXPECT_EQ(chart.HHour(), 11);
  EXPECT_EQ(chart.HMin(), 22);
  EXPECT_EQ(chart.HSec(), 33);
  EXPECT_DOUBLE_EQ(chart.HDateValue(), 41106.75);
  EXPECT_EQ(chart.Horoscope()->Input().Year, 2012);
  EXPECT_EQ(chart.Horoscope()->Input().Hour, 11);
}

TEST_F(ChartTest, WritingAnImpossibleHDateChangesNothing) {
  chart.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, true);
  const auto before = chart.Horoscope();
  for (const double bad : {std::nan(""), 1e300, -1e7}) {
    EXPECT_THROW(chart.SetHDate(bad), std::out_of_range);
    EXPECT_EQ(chart.HYear(), 1947);
    EXPECT_EQ(chart.Horoscope(), before);
  }
}

TEST_F(ChartTest, AyanamsaTakesEffectAtTheNextCalculation) {
  chart.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, true);
  repaints = 0;
  chart.SetAyanamsa(horoscope::taNone);
  EXPECT_EQ(chart.Horoscope()->Input().Ayanamsa, horoscope::taStdAyan);
  EXPECT_EQ(repaints, 0);
  chart.Recalculate();
  EXPECT_EQ(chart.Horoscope()->Input().Ayanamsa, horoscope::taNone);
}

// The window lets a second chart show the first chart's horoscope; the
// first one recalculating must not take it away.
TEST_F(ChartTest, SharedHoroscopeOutlivesTheOwnersRecalculation) {
  TRashi other(clock);
  other.SetSize(353, 249);
  other.SetShowPlanets(true);
  chart.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, true);
  other.SetHoroscope(chart.Horoscope());
  const int sunSign = chart.Horoscope()->VargaSigns[1][1];

  chart.CalcChart(1, 1, 2000, 12, 0, 0, 0, 0, true);
  chart.CalcNow();
  ASSERT_NE(other.Horoscope(), chart.Horoscope());
  RecordingCanvas canvas;
  other.PaintChart(canvas);
  EXPECT_TRUE(other.Horoscope()->Calculated);
  EXPECT_EQ(other.Z(ZField::Ravi), sunSign);
  EXPECT_EQ(other.Horoscope()->Input().Year, 1947);
}

}  // namespace
}  // namespace orvano::chart::testing
