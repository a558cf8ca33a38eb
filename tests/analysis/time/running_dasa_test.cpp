// The dasa running on a date against the horoscope's own dasa list: at every
// row's date, the day before it, exact boundary instants and random dates over
// the whole list, for charts whose birth lords cover the nine maha dasas.
#include "analysis/running_dasa.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>
#include <vector>

#include "horoscope/vimsottari.h"
#include "time/random_charts.h"

namespace orvano::analysis {
namespace {

using horoscope::BirthData;
using horoscope::THorosVCL;

// A date of the dasa's 360-day calendar: day 1..30 of months 1..12.
struct ListDate {
  long long year;
  int month, day;
  auto Key() const { return std::tie(year, month, day); }
  bool operator<(const ListDate& o) const { return Key() < o.Key(); }
  bool operator<=(const ListDate& o) const { return Key() <= o.Key(); }
};

// The list writes month/day/year.
ListDate ParseListDate(const std::string& text) {
  int month = 0, day = 0;
  long long year = 0;
  EXPECT_EQ(std::sscanf(text.c_str(), "%d/%d/%lld", &month, &day, &year), 3) << text;
  return {year, month, day};
}

// The day before a list date. The list writes the 360-day calendar's 29 and
// 30 February as 1 and 2 March, so before those two texts comes 28 February.
ListDate DayBefore(const ListDate& d) {
  if (d.month == 3 && d.day <= 2) return {d.year, 2, 28};
  if (d.day > 1) return {d.year, d.month, d.day - 1};
  if (d.month > 1) return {d.year, d.month - 1, 30};
  return {d.year - 1, 12, 30};
}

std::optional<RunningDasa> On(const THorosVCL& natal, const ListDate& d) {
  return RunningDasaOn(natal, d.year, d.month, d.day);
}

// Nine antar dasas in each of the nine maha dasas of the 120-year cycle.
constexpr int kCycleRows = horoscope::kVimsottariLordCount * horoscope::kVimsottariLordCount;

// The list's lord text of a Vimsottari lord: "Sa".
std::string ListLord(int lord) { return std::string(horoscope::kVimsottariName[static_cast<std::size_t>(lord)].substr(0, 2)); }

class RunningDasaTest : public ::testing::Test {
 protected:
  static std::vector<BirthData> Births() {
    std::vector<BirthData> births = {
        {15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri},  // Saturn at birth, 54 rows
        {1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, horoscope::taNone},       // Saturn three quarters gone
    };
    testing::RandomCharts random(1717);
    for (int i = 0; i < 60; ++i) births.push_back(random.Next());
    return births;
  }

  // The rows whose dates are their own, not the birth date that rows ending
  // before the birth show.
  static int FirstRowAfterBirth(const THorosVCL& natal) {
    const BirthData& b = natal.Input();
    const ListDate birth{b.Year, b.Month, b.Day};
    for (int row = 1; row <= natal.BhimFinal; ++row)
      if (birth < ParseListDate(natal.DasaEndDate[row].str())) return row;
    return natal.BhimFinal + 1;
  }
};

TEST_F(RunningDasaTest, EachRowRunsUntilItsDateAndTheNextFromIt) {
  std::set<int> birthLords;
  for (const BirthData& b : Births()) {
    THorosVCL natal;
    natal.Calculate(b, true);
    ASSERT_TRUE(natal.Calculated);
    const auto atBirth = RunningDasaOn(natal, b.Year, b.Month, b.Day);
    ASSERT_TRUE(atBirth);
    EXPECT_EQ(DasaLordName(atBirth->maha.lord), natal.DasaBorn.str());
    birthLords.insert(atBirth->maha.lord);

    for (int row = FirstRowAfterBirth(natal); row <= natal.BhimFinal; ++row) {
      SCOPED_TRACE(::testing::Message() << b.Year << '-' << b.Month << '-' << b.Day << " row " << row);
      const ListDate end = ParseListDate(natal.DasaEndDate[row].str());
      const auto before = On(natal, DayBefore(end));
      ASSERT_TRUE(before);
      EXPECT_EQ(before->row, row);
      EXPECT_EQ(ListLord(before->maha.lord), natal.DasaMahaLord[row].str());
      EXPECT_EQ(ListLord(before->antar.lord), natal.DasaAntarLord[row].str());
      EXPECT_EQ(horoscope::DasaDateText(before->antar.end).str(), natal.DasaEndDate[row].str());

      const auto from = On(natal, end);
      ASSERT_TRUE(from) << "the cycle goes on after the list's last row";
      EXPECT_EQ(from->row, row + 1);
    }
  }
  EXPECT_EQ(birthLords.size(), 9u);
}

TEST_F(RunningDasaTest, ABoundaryInstantBelongsToThePeriodThatBegins) {
  const std::vector<BirthData> births = Births();
  // Some 700 pratyantars a chart: a dozen charts are plenty.
  for (const BirthData& b : std::vector<BirthData>(births.begin(), births.begin() + 12)) {
    THorosVCL natal;
    natal.Calculate(b, true);
    const auto first = RunningDasaOn(natal, b.Year, b.Month, b.Day);
    ASSERT_TRUE(first);
    // Walk the list pratyantar by pratyantar, each step at the exact end of the last.
    for (auto now = first; now; now = RunningDasaAt(natal, now->pratyantar.end)) {
      const auto justBefore = RunningDasaAt(natal, std::nextafter(now->pratyantar.end, 0.0));
      ASSERT_TRUE(justBefore);
      EXPECT_EQ(justBefore->pratyantar.start, now->pratyantar.start);
      const auto next = RunningDasaAt(natal, now->pratyantar.end);
      if (!next) {
        EXPECT_EQ(now->row, kCycleRows) << "the walk ends with the cycle's last antar dasa";
        break;
      }
      ASSERT_EQ(next->pratyantar.start, now->pratyantar.end);  // also keeps the walk moving
      const bool antarEnds = now->pratyantar.end == now->antar.end;
      EXPECT_EQ(next->row, now->row + (antarEnds ? 1 : 0));
      EXPECT_EQ(next->pratyantar.lord, antarEnds ? next->antar.lord : horoscope::NextVimsottariLord(now->pratyantar.lord));
    }
  }
}

TEST_F(RunningDasaTest, RandomDatesFallInTheRowWhosePeriodHoldsThem) {
  std::mt19937_64 random(99);
  for (const BirthData& b : Births()) {
    THorosVCL natal;
    natal.Calculate(b, true);
    const ListDate birth{b.Year, b.Month, b.Day};
    const ListDate last = ParseListDate(natal.DasaEndDate[natal.BhimFinal].str());
    std::uniform_int_distribution<long long> year(b.Year, last.year);
    std::uniform_int_distribution<int> month(1, 12), day(1, 30);
    for (int i = 0; i < 200; ++i) {
      const ListDate date{year(random), month(random), day(random)};
      if (date < birth || last <= date) continue;
      const auto running = On(natal, date);
      ASSERT_TRUE(running) << date.year << '-' << date.month << '-' << date.day;
      const int row = running->row;
      const ListDate end = ParseListDate(natal.DasaEndDate[row].str());
      EXPECT_TRUE(date < end) << "row " << row << " ends " << natal.DasaEndDate[row].str();
      if (row > 1 && birth < ParseListDate(natal.DasaEndDate[row - 1].str())) {
        EXPECT_TRUE(ParseListDate(natal.DasaEndDate[row - 1].str()) <= date) << "row " << row;
      }
      EXPECT_LE(running->maha.start, running->antar.start);
      EXPECT_LE(running->antar.start, running->pratyantar.start);
      EXPECT_LE(running->pratyantar.end, running->antar.end);
      EXPECT_LE(running->antar.end, running->maha.end);
    }
  }
}

// A civil date is compared with the end as the list prints it: the 31st of a
// month is the day before a printed 1st of the next, and 1 March the day
// before a printed 03/02 (the 360-day calendar's 30 February). Each printed
// pratyantar end of these charts, and the civil day before it, with the
// month lengths of the civil calendar.
TEST_F(RunningDasaTest, ThePeriodEndingOnAPrintedDateRunsUntilTheCivilDayBefore) {
  const auto civilDayBefore = [](const ListDate& d) -> ListDate {
    if (d.month == 3 && d.day <= 2) return {d.year, d.day == 1 ? 2 : 3, d.day == 1 ? 28 : 1};
    if (d.day > 1) return {d.year, d.month, d.day - 1};
    constexpr int kLastDay[] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};  // of the month before
    return d.month == 1 ? ListDate{d.year - 1, 12, 31} : ListDate{d.year, d.month - 1, kLastDay[d.month - 1]};
  };
  int thirtyFirsts = 0, marchFirsts = 0;
  const std::vector<BirthData> births = Births();
  for (const BirthData& b : std::vector<BirthData>(births.begin(), births.begin() + 12)) {
    THorosVCL natal;
    natal.Calculate(b, true);
    for (auto now = RunningDasaOn(natal, b.Year, b.Month, b.Day); now;
         now = RunningDasaAt(natal, now->pratyantar.end)) {
      const ListDate end = ParseListDate(horoscope::DasaDateText(now->pratyantar.end).str());
      const ListDate before = civilDayBefore(end);
      if (before.day == 31) ++thirtyFirsts;
      if (before.month == 3 && before.day == 1) ++marchFirsts;
      if (!(ListDate{b.Year, b.Month, b.Day} < before)) continue;
      const auto running = On(natal, before);
      ASSERT_TRUE(running);
      EXPECT_EQ(running->pratyantar.start, now->pratyantar.start)
          << before.year << '-' << before.month << '-' << before.day << ", printed end "
          << horoscope::DasaDateText(now->pratyantar.end).str();
    }
  }
  EXPECT_GT(thirtyFirsts, 100);
  EXPECT_GT(marchFirsts, 0);
}

// The example of a user's report: on 31 December 2008 the Moon's pratyantar,
// printed as ending 01/01/2009, still runs; on 1 January Mars's begins.
TEST(RunningDasa, OnTheThirtyFirstThePeriodEndingOnTheFirstStillRuns) {
  THorosVCL natal;
  natal.Calculate(BirthData{8, 11, 2005, 2, 48, -2.159, 106.846, 7.0, horoscope::taNone}, true);
  const auto lastDay = RunningDasaOn(natal, 2008, 12, 31);
  ASSERT_TRUE(lastDay);
  EXPECT_EQ(DasaLordName(lastDay->pratyantar.lord), "Moon");
  EXPECT_EQ(horoscope::DasaDateText(lastDay->pratyantar.end).str(), "01/01/2009");
  const auto next = RunningDasaOn(natal, 2009, 1, 1);
  ASSERT_TRUE(next);
  EXPECT_EQ(DasaLordName(next->pratyantar.lord), "Mars");
}

// The list stops with the first maha dasa ending 75 years after the birth;
// the running dasa goes on through the nine maha dasas of the cycle, 120
// years from the start of the birth lord's, and ends there.
TEST(RunningDasa, RunsThroughTheWhole120YearCycle) {
  THorosVCL natal;
  natal.Calculate(BirthData{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri}, true);
  const auto atEighty = RunningDasaOn(natal, 2027, 8, 15);
  ASSERT_TRUE(atEighty) << "an 80-year-old has a dasa";
  EXPECT_GT(atEighty->row, natal.BhimFinal);
  const auto atBirth = RunningDasaOn(natal, 1947, 8, 15);
  ASSERT_TRUE(atBirth);
  const double cycleEnd = atBirth->maha.start + 120;
  const auto last = RunningDasaAt(natal, std::nextafter(cycleEnd, 0.0));
  ASSERT_TRUE(last);
  EXPECT_EQ(last->row, kCycleRows);
  EXPECT_NEAR(last->maha.end, cycleEnd, 1e-9);
  EXPECT_EQ(horoscope::NextVimsottariLord(last->maha.lord), atBirth->maha.lord) << "the lord before the birth lord's";
  EXPECT_FALSE(RunningDasaAt(natal, cycleEnd + 1e-6));
}

TEST(RunningDasa, NothingBeforeTheBirthOrBeforeACalculation) {
  THorosVCL natal;
  EXPECT_FALSE(RunningDasaOn(natal, 2000, 1, 1));
  natal.Calculate(BirthData{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri}, false);
  EXPECT_FALSE(RunningDasaOn(natal, 1947, 8, 14));
  EXPECT_FALSE(RunningDasaAt(natal, std::nan("")));
  const auto atBirth = RunningDasaOn(natal, 1947, 8, 15);
  ASSERT_TRUE(atBirth);  // the list itself is not needed
  EXPECT_EQ(DasaLordName(atBirth->maha.lord), "Saturn");
  EXPECT_EQ(DasaLordName(atBirth->antar.lord), "Saturn");
  EXPECT_EQ(DasaLordName(-1), "");
}

}  // namespace
}  // namespace orvano::analysis
