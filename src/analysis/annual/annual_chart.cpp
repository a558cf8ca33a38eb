#include "analysis/annual/annual_chart.h"

#include <cstddef>

#include "analysis/angles.h"
#include "analysis/annual/tajaka_aspects.h"
#include "analysis/dignity.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

int SignOf(double longitude) { return static_cast<int>(Reduce360(longitude) / 30.0) % 12 + 1; }

// The chart's first bodies: 8 the Lagna and the seven planets, 10 with the nodes.
template <std::size_t kCount>
std::array<double, kCount> FirstLongitudes(const THorosVCL& chart) {
  std::array<double, kCount> longitudes{};
  for (std::size_t body = 0; body < kCount; ++body) longitudes[body] = chart.BodyLongitude[body];
  return longitudes;
}

// The chart for a moment on the birth's clock, at the birth place or on the
// residence's clock at the residence.
bool CastAt(const THorosVCL& natal, const FoundMoment& moment, const std::optional<Residence>& residence,
            THorosVCL& chart) {
  BirthData birth = natal.Input();
  ClockTime clock = moment.clock;
  if (residence) {
    clock = Shifted(clock, ZoneShiftSeconds(birth.Zone, residence->zone));
    birth.Latitude = residence->latitude;
    birth.Longitude = residence->longitude;
    birth.Zone = residence->zone;
  }
  if (clock.year < -100000 || clock.year > 100000) return false;
  chart.Calculate(WithClock(birth, clock), natal.InputFull(), natal.Settings());
  return chart.Calculated;
}

// The lord of the year (Narasimha Rao, chapter 28, pp. 391-393, after Tajaka
// Neelakanthi): of the office-bearers strong by their Pancha-vargeeya bala
// (10 or more), the strongest with a friendly aspect on the annual Lagna;
// failing one, the strongest with an inimical aspect; failing that, the
// strongest of those of 15 or more; failing all, the day-night lord (the
// lord of the Sun's sign by day, of the Moon's by night). On equal strength
// the earlier office wins.
int YearLordOf(const std::array<OfficeBearer, kOfficeCount>& bearers, const std::array<PanchaVargeeya, 8>& strength,
               const std::array<double, 8>& longitudes) {
  constexpr double kStrong = 10.0;
  constexpr double kVeryStrong = 15.0;
  const int lagnaSign = SignOf(longitudes[0]);
  const auto strongest = [&](auto admits) {
    int best = 0;
    for (const OfficeBearer& bearer : bearers) {
      const auto body = static_cast<std::size_t>(bearer.body);
      if (!admits(bearer.body, strength[body].Total())) continue;
      if (best == 0 || strength[body].Total() > strength[static_cast<std::size_t>(best)].Total()) best = bearer.body;
    }
    return best;
  };
  const auto aspect = [&](int body) {
    return AspectBetween(SignOf(longitudes[static_cast<std::size_t>(body)]), lagnaSign);
  };
  const auto friendly = [](TajakaAspect a) { return a == TajakaAspect::OpenFriendly || a == TajakaAspect::SecretFriendly; };
  const auto inimical = [](TajakaAspect a) { return a == TajakaAspect::OpenInimical || a == TajakaAspect::SecretInimical; };
  if (const int lord = strongest([&](int body, double bala) { return bala >= kStrong && friendly(aspect(body)); }))
    return lord;
  if (const int lord = strongest([&](int body, double bala) { return bala >= kStrong && inimical(aspect(body)); }))
    return lord;
  if (const int lord = strongest([](int, double bala) { return bala >= kVeryStrong; })) return lord;
  return bearers[static_cast<std::size_t>(Office::DayNightLord)].body;
}

}  // namespace

std::string_view OfficeName(Office office) {
  switch (office) {
    case Office::MunthaLord: return "Muntha lord";
    case Office::NatalLagnaLord: return "Natal Lagna lord";
    case Office::AnnualLagnaLord: return "Annual Lagna lord";
    case Office::TriRashiLord: return "Tri-rashi lord";
    case Office::DayNightLord: return "Day-night lord";
  }
  return "";
}

int TriRashiLord(int sign, bool day) {
  // Aries..Pisces: by day, by night.
  constexpr std::array<std::array<int, 2>, 12> kLords = {{{kSun, kJupiter},
                                                          {kVenus, kMoon},
                                                          {kSaturn, kMercury},
                                                          {kVenus, kMars},
                                                          {kJupiter, kSun},
                                                          {kMoon, kVenus},
                                                          {kMercury, kSaturn},
                                                          {kMars, kVenus},
                                                          {kSaturn, kSaturn},
                                                          {kMars, kMoon},
                                                          {kJupiter, kMercury},
                                                          {kMoon, kMars}}};
  if (sign < 1 || sign > 12) return 0;
  return kLords[static_cast<std::size_t>(sign - 1)][day ? 0 : 1];
}

std::optional<AnnualChart> CastAnnual(const THorosVCL& natal, const AnnualRequest& request, std::string& error) {
  if (request.age < 0 || request.month < 0 || request.month > 12) {
    error = "the age must be 0 or more and the month 0 (the year's chart) to 12";
    return std::nullopt;
  }
  const auto finder = ReturnFinder::For(natal);
  const auto year = finder ? finder->Year(request.age) : std::nullopt;
  const auto next = finder ? finder->Year(request.age + 1) : std::nullopt;
  if (!year || !next) {
    error = "the year lies outside the precise ephemeris (1000 to 2999)";
    return std::nullopt;
  }
  std::optional<FoundMoment> moment = year;
  if (request.tithiPravesha) moment = finder->TithiPravesha(request.age);
  else if (request.month > 0) moment = finder->Month(request.age, request.month - 1);
  if (!moment) {
    error = "the moment lies outside the precise ephemeris (1000 to 2999)";
    return std::nullopt;
  }

  std::optional<AnnualChart> result(std::in_place);
  AnnualChart& a = *result;
  a.moment = *moment;
  a.yearStart = *year;
  a.yearDays = next->julianDayUT - year->julianDayUT;
  if (!CastAt(natal, a.moment, request.residence, a.chart)) {
    error = "the annual chart could not be calculated: " + a.chart.FailureReason;
    return std::nullopt;
  }
  const std::array<double, 8> longitudes = FirstLongitudes<8>(a.chart);
  const int lagnaSign = SignOf(longitudes[0]);
  a.day = Reduce360(longitudes[kSun] - longitudes[0]) >= 180.0;

  // Muntha: one sign a year from the natal Lagna (Tajaka Neelakanthi).
  const int natalLagnaSign = SignOf(natal.BodyLongitude[kLagna]);
  a.munthaSign = (natalLagnaSign - 1 + request.age % 12) % 12 + 1;
  a.munthaLord = SignLordOf(a.munthaSign);

  a.officeBearers = {{{Office::MunthaLord, a.munthaLord},
                      {Office::NatalLagnaLord, SignLordOf(natalLagnaSign)},
                      {Office::AnnualLagnaLord, SignLordOf(lagnaSign)},
                      {Office::TriRashiLord, TriRashiLord(lagnaSign, a.day)},
                      {Office::DayNightLord, SignLordOf(SignOf(longitudes[a.day ? kSun : kMoon]))}}};
  for (int body : kTajakaPlanets)
    a.strength[static_cast<std::size_t>(body)] =
        PanchaVargeeyaOf(body, longitudes[static_cast<std::size_t>(body)], request.strengthScheme);
  a.yearLord = YearLordOf(a.officeBearers, a.strength, longitudes);

  SahamChart sahamChart;
  sahamChart.longitude = longitudes;
  sahamChart.cusp = a.chart.Working().HouseCusp;
  sahamChart.day = a.day;
  a.sahams = SahamsOf(sahamChart, request.sahams);

  YogaChart yogaChart;
  yogaChart.longitude = longitudes;
  for (int body : kTajakaPlanets) {
    const auto b = static_cast<std::size_t>(body);
    yogaChart.strength[b] = a.strength[b].Total();
    const double motion = Reduce360(a.chart.Working().HourLaterLongitude[b] - longitudes[b] + 180.0) - 180.0;
    yogaChart.retrograde[b] = motion < 0.0;
  }
  a.yogas = TajakaYogasOf(yogaChart);

  // The dasas belong to the year: a month's chart or the Tithi Pravesha
  // reads them from the year's own chart.
  const YearSpan span{year->clock, a.yearDays};
  const YearSpan patyayiniSpan{year->clock, kPatyayiniYearDays};
  a.mudda = MuddaDasa(natal.BodyLongitude[kMoon], request.age, span);
  if (request.tithiPravesha || request.month > 1) {
    THorosVCL yearChart;
    if (!CastAt(natal, *year, request.residence, yearChart)) {
      error = "the year's chart could not be calculated: " + yearChart.FailureReason;
      return std::nullopt;
    }
    a.patyayini = PatyayiniDasa(FirstLongitudes<8>(yearChart), patyayiniSpan);
    a.narayana = NarayanaOfYear(FirstLongitudes<10>(yearChart), span);
  } else {
    a.patyayini = PatyayiniDasa(longitudes, patyayiniSpan);
    a.narayana = NarayanaOfYear(FirstLongitudes<10>(a.chart), span);
  }
  return result;
}

}  // namespace orvano::analysis::annual
