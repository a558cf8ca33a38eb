// The moments that open a Tajaka year and its months, found with the precise
// ephemeris whatever the chart's own ephemeris: the instant the Sun's apparent
// sidereal longitude returns to its natal value (or that value plus k × 30°),
// and the Tithi Pravesha, the return of the natal Sun–Moon angle nearest to
// the Sun's return. Longitudes are in the natal chart's ayanamsa.
#pragma once

#include <optional>

#include "analysis/clock_time.h"
#include "horoscope/calculation_settings.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {

// The natal chart's zodiac as the precise ephemeris follows it: a precise
// ayanamsa, or the classic "standard" formula (which has no precise twin)
// taken from the tropical longitude.
struct SiderealFrame {
  ephemeris::PreciseAyanamsa precise = ephemeris::PreciseAyanamsa::Lahiri;
  bool classicStandard = false;
};

SiderealFrame FrameOf(const horoscope::BirthData& birth, const horoscope::CalculationSettings& settings);

struct SunAndMoon {
  double sun = 0.0;        // apparent sidereal longitude, degrees [0, 360)
  double sunSpeed = 0.0;   // degrees per day over the next hour
  double moon = 0.0;
  double moonSpeed = 0.0;
};

// Positions at a UT Julian day; nothing outside the precise ephemeris's span.
std::optional<SunAndMoon> SunAndMoonAt(double julianDayUT, const SiderealFrame& frame);

struct FoundMoment {
  double julianDayUT = 0.0;   // the root, unrounded
  ClockTime clock;            // on the birth's clock, to the nearest second
  double sunLongitude = 0.0;  // the precise Sun at the rounded second
  double moonLongitude = 0.0;
};

// The returns of one birth: the natal positions are computed once.
class ReturnFinder {
 public:
  // Nothing when the birth moment lies outside the precise ephemeris.
  static std::optional<ReturnFinder> For(const horoscope::BirthData& birth,
                                         const horoscope::CalculationSettings& settings);
  // The same for a calculated natal chart; one cast with the precise
  // ephemeris lends its own Sun and Moon, saving an evaluation.
  static std::optional<ReturnFinder> For(const horoscope::THorosVCL& natal);

  // The year that begins at the age-th return of the Sun (age 0: the birth).
  std::optional<FoundMoment> Year(int age) const { return Month(age, 0); }
  // The month-th month (0..11) of that year: the Sun at natal + month × 30°.
  std::optional<FoundMoment> Month(int age, int month) const;
  // The return of the natal Moon − Sun angle nearest to the age-th return of the Sun.
  std::optional<FoundMoment> TithiPravesha(int age) const;

  double NatalSun() const { return natal_.sun; }

 private:
  ReturnFinder(const horoscope::BirthData& birth, const SiderealFrame& frame, double julianDay,
               const SunAndMoon& natal)
      : birth_(birth), frame_(frame), julianDay_(julianDay), natal_(natal) {}

  horoscope::BirthData birth_;
  SiderealFrame frame_;
  double julianDay_;
  SunAndMoon natal_;
};

}  // namespace orvano::analysis::annual
