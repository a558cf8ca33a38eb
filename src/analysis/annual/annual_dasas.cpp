#include "analysis/annual/annual_dasas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "analysis/angles.h"
#include "analysis/annual/annual_names.h"
#include "analysis/dasa/sign_dasas.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

constexpr double kSecondsPerDay = 86400.0;

// The Vimsottari order from Ketu (Ashwini's lord) with the years of each lord.
struct VimsottariLord {
  int body;
  double years;
};
constexpr std::array<VimsottariLord, 9> kVimsottari = {{{kKetu, 7},
                                                        {kVenus, 20},
                                                        {kSun, 6},
                                                        {kMoon, 10},
                                                        {kMars, 7},
                                                        {kRahu, 18},
                                                        {kJupiter, 16},
                                                        {kSaturn, 19},
                                                        {kMercury, 17}}};
constexpr double kVimsottariYears = 120.0;

// A period placed by its notional start and length (days from the year's
// start), held to the year; nothing when it falls outside it.
bool Place(DasaPeriod& period, double from, double length, const YearSpan& year) {
  const double start = std::max(from, 0.0);
  const double end = std::min(from + length, year.days);
  if (!(end > start)) return false;
  period.start = Shifted(year.start, static_cast<long long>(std::llround(start * kSecondsPerDay)));
  period.end = Shifted(year.start, static_cast<long long>(std::llround(end * kSecondsPerDay)));
  period.days = end - start;
  return true;
}

}  // namespace

std::vector<DasaPeriod> MuddaDasa(double natalMoon, int age, const YearSpan& year) {
  constexpr double kNakshatra = 360.0 / 27.0;
  const double moon = Reduce360(natalMoon);
  const double nakshatra = std::floor(moon / kNakshatra);
  const double elapsedFraction = moon / kNakshatra - nakshatra;
  const auto first = static_cast<std::size_t>((static_cast<long long>(nakshatra) + std::max(age, 0)) % 9);
  const double daysPerYear = year.days / kVimsottariYears;

  std::vector<DasaPeriod> periods;
  double from = -elapsedFraction * kVimsottari[first].years * daysPerYear;
  for (std::size_t step = 0; step <= kVimsottari.size(); ++step) {
    const VimsottariLord& lord = kVimsottari[(first + step) % kVimsottari.size()];
    const double length = lord.years * daysPerYear;
    DasaPeriod period;
    period.lord = lord.body;
    period.name = BodyName(lord.body);
    if (Place(period, from, length, year)) {
      double subFrom = from;
      for (std::size_t s = 0; s < kVimsottari.size(); ++s) {
        const VimsottariLord& subLord = kVimsottari[(first + step + s) % kVimsottari.size()];
        const double subLength = length * subLord.years / kVimsottariYears;
        DasaPeriod sub;
        sub.lord = subLord.body;
        sub.name = BodyName(subLord.body);
        if (Place(sub, subFrom, subLength, year)) period.sub.push_back(sub);
        subFrom += subLength;
      }
      periods.push_back(std::move(period));
    }
    from += length;
  }
  return periods;
}

std::vector<DasaPeriod> PatyayiniDasa(const std::array<double, 8>& longitudes, const YearSpan& year) {
  struct Share {
    int body;
    double krishamsa;
    double patyamsa;
  };
  std::array<Share, 8> shares{};
  for (std::size_t i = 0; i < shares.size(); ++i)
    shares[i] = {static_cast<int>(i), std::fmod(Reduce360(longitudes[i]), 30.0), 0.0};
  std::stable_sort(shares.begin(), shares.end(),
                   [](const Share& a, const Share& b) { return a.krishamsa < b.krishamsa; });
  double previous = 0.0;
  for (Share& share : shares) {
    share.patyamsa = share.krishamsa - previous;
    previous = share.krishamsa;
  }
  const double largest = shares.back().krishamsa;
  std::vector<DasaPeriod> periods;
  if (!(largest > 0.0)) return periods;

  double from = 0.0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const double length = year.days * shares[i].patyamsa / largest;
    DasaPeriod period;
    period.lord = shares[i].body;
    period.name = BodyName(shares[i].body);
    if (Place(period, from, length, year)) {
      double subFrom = from;
      for (std::size_t s = 0; s < shares.size(); ++s) {
        const Share& subShare = shares[(i + s) % shares.size()];
        const double subLength = length * subShare.patyamsa / largest;
        DasaPeriod sub;
        sub.lord = subShare.body;
        sub.name = BodyName(subShare.body);
        if (Place(sub, subFrom, subLength, year)) period.sub.push_back(sub);
        subFrom += subLength;
      }
      periods.push_back(std::move(period));
    }
    from += length;
  }
  return periods;
}

std::vector<DasaPeriod> NarayanaOfYear(const std::array<double, 10>& longitudes, const YearSpan& year) {
  dasa::ChartFacts facts;
  facts.longitude = longitudes;
  const std::vector<dasa::DasaPeriod> life = dasa::NarayanaDasaPeriods(facts, 2);
  const std::size_t round = std::min<std::size_t>(life.size(), 12);
  double total = 0.0;
  for (std::size_t i = 0; i < round; ++i) total += life[i].Years();
  std::vector<DasaPeriod> periods;
  if (!(total > 0.0)) return periods;
  const double daysPerYear = year.days / total;
  const double origin = life.front().start;
  for (std::size_t i = 0; i < round; ++i) {
    DasaPeriod period;
    period.lord = life[i].lord + 1;
    period.name = life[i].lordName;
    if (!Place(period, (life[i].start - origin) * daysPerYear, life[i].Years() * daysPerYear, year)) continue;
    for (const dasa::DasaPeriod& antar : life[i].periods) {
      DasaPeriod sub;
      sub.lord = antar.lord + 1;
      sub.name = antar.lordName;
      if (Place(sub, (antar.start - origin) * daysPerYear, antar.Years() * daysPerYear, year))
        period.sub.push_back(sub);
    }
    periods.push_back(std::move(period));
  }
  return periods;
}

}  // namespace orvano::analysis::annual
