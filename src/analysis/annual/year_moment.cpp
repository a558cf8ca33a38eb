// Returns of the Sun and of the Sun–Moon angle by Newton's method on the
// precise ephemeris. Each evaluation gives the longitude and its motion over
// the next hour. A step is taken as final once it is so short that the
// curvature of the motion over it stays below a tenth of a second (the Sun's
// motion changes by at most 0.0004°/day per day, the Moon's by 0.3), so that
// a first guess within an hour costs two evaluations and the moment is then
// rounded to the second on the birth's clock.
#include "analysis/annual/year_moment.h"

#include <cmath>

#include "analysis/angles.h"
#include "ephemeris/precise_positions.h"
#include "horoscope/steps.h"

namespace orvano::analysis::annual {
namespace {

constexpr double kSecondsPerDay = 86400.0;
// The first guess of each return: the mean sidereal year (IERS Conventions
// (2010), table 1.1) in a sidereal zodiac, the mean tropical year (J. Meeus,
// "Astronomical Algorithms", 2nd ed., chapter 27, at J2000) without an
// ayanamsa. Either keeps the guess within the hour that one step corrects.
constexpr double kSiderealYearDays = 365.256363004;
constexpr double kTropicalYearDays = 365.242189;

double MeanYearDays(const SiderealFrame& frame) {
  return frame.precise == ephemeris::PreciseAyanamsa::None && !frame.classicStandard ? kTropicalYearDays
                                                                                      : kSiderealYearDays;
}
constexpr double kSynodicMonthDays = 29.530588;
constexpr int kMaxSteps = 12;

// x wrapped into [-180, 180).
double Signed(double x) { return Reduce360(x + 180.0) - 180.0; }

double SpeedPerDay(double now, double hourLater) { return Signed(hourLater - now) * 24.0; }

struct Quantity {
  double (*of)(const SunAndMoon&, double& speed);
  double finalStepDays;  // a step this short is exact to 0.1 s
};

double SunOf(const SunAndMoon& p, double& speed) {
  speed = p.sunSpeed;
  return p.sun;
}

double ElongationOf(const SunAndMoon& p, double& speed) {
  speed = p.moonSpeed - p.sunSpeed;
  return Reduce360(p.moon - p.sun);
}

// Error of a step δ ≈ (acceleration / speed) δ² / 2: the Sun 2e-4 δ², the
// elongation 0.015 δ² (days); held below 1e-6 day.
constexpr Quantity kSun{SunOf, 0.07};
constexpr Quantity kElongation{ElongationOf, 0.008};

struct Root {
  double julianDay;
  SunAndMoon last;     // the positions of the last evaluation
  double lastJulianDay;
};

std::optional<Root> Solve(const Quantity& quantity, double target, double guess, const SiderealFrame& frame) {
  double jd = guess;
  for (int step = 0; step < kMaxSteps; ++step) {
    const auto positions = SunAndMoonAt(jd, frame);
    if (!positions) return std::nullopt;
    double speed = 0.0;
    const double miss = Signed(quantity.of(*positions, speed) - target);
    if (!(speed > 0.0)) return std::nullopt;  // the Sun and the elongation always advance
    const double delta = -miss / speed;
    if (std::fabs(delta) < quantity.finalStepDays) return Root{jd + delta, *positions, jd};
    jd += delta;
  }
  return std::nullopt;
}

}  // namespace

SiderealFrame FrameOf(const horoscope::BirthData& birth, const horoscope::CalculationSettings& settings) {
  if (settings.Ephemeris == horoscope::EphemerisKind::Precise) return {settings.Ayanamsa, false};
  if (const auto twin = horoscope::PreciseCounterpart(birth.Ayanamsa)) return {*twin, false};
  return {ephemeris::PreciseAyanamsa::None, true};
}

std::optional<SunAndMoon> SunAndMoonAt(double julianDayUT, const SiderealFrame& frame) {
  const auto p = ephemeris::ComputePrecise({julianDayUT, 0.0, 0.0, frame.precise, ephemeris::NodeKind::Mean});
  if (!p) return std::nullopt;
  // The classic standard ayanamsa of the same moment (its own time base,
  // centuries from 1899-12-31 12:00 UT); over one hour it moves 0.006″, so
  // the motions need no correction.
  const double ayanamsa =
      frame.classicStandard ? horoscope::StandardAyanamsa((julianDayUT - 2415020.0) / 36525.0) : 0.0;
  SunAndMoon result;
  result.sun = Reduce360(p->Longitude[horoscope::kSun] - ayanamsa);
  result.moon = Reduce360(p->Longitude[horoscope::kMoon] - ayanamsa);
  result.sunSpeed = SpeedPerDay(p->Longitude[horoscope::kSun], p->HourLaterLongitude[horoscope::kSun]);
  result.moonSpeed = SpeedPerDay(p->Longitude[horoscope::kMoon], p->HourLaterLongitude[horoscope::kMoon]);
  return result;
}

std::optional<ReturnFinder> ReturnFinder::For(const horoscope::BirthData& birth,
                                              const horoscope::CalculationSettings& settings) {
  const SiderealFrame frame = FrameOf(birth, settings);
  const double jd = horoscope::JulianDayUT(birth);
  const auto natal = SunAndMoonAt(jd, frame);
  if (!natal) return std::nullopt;
  return ReturnFinder(birth, frame, jd, *natal);
}

std::optional<ReturnFinder> ReturnFinder::For(const horoscope::THorosVCL& natal) {
  const horoscope::CalculationSettings& settings = natal.Settings();
  if (!natal.Calculated || settings.Ephemeris != horoscope::EphemerisKind::Precise)
    return For(natal.Input(), settings);
  // The chart's Sun and Moon are the precise ones in its ayanamsa, at the
  // same moment, with their motion over the next hour.
  const auto& now = natal.BodyLongitude;
  const auto& later = natal.Working().HourLaterLongitude;
  SunAndMoon positions;
  positions.sun = now[horoscope::kSun];
  positions.moon = now[horoscope::kMoon];
  positions.sunSpeed = SpeedPerDay(now[horoscope::kSun], later[horoscope::kSun]);
  positions.moonSpeed = SpeedPerDay(now[horoscope::kMoon], later[horoscope::kMoon]);
  return ReturnFinder(natal.Input(), FrameOf(natal.Input(), settings), horoscope::JulianDayUT(natal.Input()),
                      positions);
}

namespace {

std::optional<FoundMoment> Found(const horoscope::BirthData& birth, double birthJd, const Quantity& quantity,
                                 double target, double guess, const SiderealFrame& frame) {
  const auto root = Solve(quantity, target, guess, frame);
  if (!root) return std::nullopt;
  const double seconds = std::round((root->julianDay - birthJd) * kSecondsPerDay);
  if (!(std::fabs(seconds) < 9e15)) return std::nullopt;
  FoundMoment found;
  found.julianDayUT = root->julianDay;
  found.clock = Shifted(ClockOf(birth), static_cast<long long>(seconds));
  // From the last evaluation to the rounded second, by its motion.
  const double sinceLast = (birthJd - root->lastJulianDay) + seconds / kSecondsPerDay;
  found.sunLongitude = Reduce360(root->last.sun + root->last.sunSpeed * sinceLast);
  found.moonLongitude = Reduce360(root->last.moon + root->last.moonSpeed * sinceLast);
  return found;
}

}  // namespace

std::optional<FoundMoment> ReturnFinder::Month(int age, int month) const {
  if (age < 0 || month < 0 || month > 11) return std::nullopt;
  const double year = MeanYearDays(frame_);
  const double guess = julianDay_ + age * year + month * year / 12.0;
  return Found(birth_, julianDay_, kSun, Reduce360(natal_.sun + 30.0 * month), guess, frame_);
}

std::optional<FoundMoment> ReturnFinder::TithiPravesha(int age) const {
  const auto year = Year(age);
  if (!year) return std::nullopt;
  const double natalAngle = Reduce360(natal_.moon - natal_.sun);
  // From the Sun's return, moved by the angle still to go at the mean
  // synodic rate: the nearest return of the angle.
  const double angleThen = Reduce360(year->moonLongitude - year->sunLongitude);
  const double guess = year->julianDayUT + Signed(natalAngle - angleThen) / 360.0 * kSynodicMonthDays;
  return Found(birth_, julianDay_, kElongation, natalAngle, guess, frame_);
}

}  // namespace orvano::analysis::annual
