// Precise positions for one request: checks the input, then computes the
// bodies, the nodes and the ayanamsa at the moment and one hour later.
#include "ephemeris/precise_positions.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/ayanamsa.h"
#include "ephemeris/frame_of_date.h"
#include "ephemeris/lunar_node.h"
#include "ephemeris/moon.h"
#include "ephemeris/planets.h"

namespace orvano::ephemeris {
namespace {

constexpr double kOneHourInDays = 1.0 / 24.0;

bool IsKnown(PreciseAyanamsa ayanamsa) { return PreciseAyanamsaName(ayanamsa)[0] != '\0'; }

bool IsKnown(NodeKind node) { return node == NodeKind::Mean || node == NodeKind::True; }

bool IsKnown(DeltaTModel model) {
  return model == DeltaTModel::StephensonMorrisonHohenkerk2016 || model == DeltaTModel::EspenakMeeus2006;
}

bool IsAdmitted(const PreciseRequest& request) {
  const double jd = request.JulianDayUT;
  return std::isfinite(jd) && std::isfinite(request.LatitudeDegrees) && std::isfinite(request.LongitudeDegrees) &&
         jd >= kEarliestJulianDayUT && jd + kOneHourInDays <= kLatestJulianDayUT &&
         std::fabs(request.LatitudeDegrees) <= 90.0 && std::fabs(request.LongitudeDegrees) <= 180.0 &&
         IsKnown(request.Ayanamsa) && IsKnown(request.Node) && IsKnown(request.DeltaT);
}

// degrees reduced to [0, 360).
double NormalizedDegrees(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  return reduced < 360.0 ? reduced : 0.0;
}

struct MomentPositions {
  std::array<double, 13> Longitude{};
  double AyanamsaDegrees = 0.0;
};

// Sidereal longitudes of the twelve bodies at one moment. Both the tropical
// longitudes and the ayanamsa are taken from the mean equinox of date: the
// nutation in longitude shifts both alike, so it cancels in the difference.
MomentPositions PositionsAt(const Moment& moment, const FrameOfDate& frame, const PlanetLongitudes& planets,
                            const PreciseRequest& request) {
  MomentPositions result;
  const double meanAyanamsa = MeanAyanamsaDegrees(request.Ayanamsa, moment, frame);
  const auto sidereal = [meanAyanamsa](double meanOfDateRadians) {
    return NormalizedDegrees(meanOfDateRadians * ERFA_DR2D - meanAyanamsa);
  };

  const auto planet = [&planets, &sidereal](Planet body) { return sidereal(planets[static_cast<int>(body)]); };
  const MoonState moon = ComputeMoon(moment, frame);
  const double node =
      request.Node == NodeKind::True ? TrueNodeLongitude(moon) : MeanNodeLongitude(moment);

  result.Longitude = {0.0,
                      planet(Planet::Sun),
                      planet(Planet::Mercury),
                      planet(Planet::Venus),
                      planet(Planet::Mars),
                      planet(Planet::Jupiter),
                      planet(Planet::Saturn),
                      sidereal(ApparentMoonLongitude(moon)),
                      sidereal(node),
                      sidereal(node + ERFA_DPI),
                      planet(Planet::Uranus),
                      planet(Planet::Neptune),
                      planet(Planet::Pluto)};
  result.AyanamsaDegrees = meanAyanamsa + frame.NutationInLongitude * ERFA_DR2D;
  return result;
}

}  // namespace

std::optional<PrecisePositions> ComputePrecise(const PreciseRequest& request) {
  if (!IsAdmitted(request)) return std::nullopt;
  const Moment moment = MomentFromJulianDayUT(request.JulianDayUT, request.DeltaT);
  const Moment momentLater = MomentFromJulianDayUT(request.JulianDayUT + kOneHourInDays, request.DeltaT);
  const FrameOfDate frame = ComputeFrameOfDate(moment);
  const FrameOfDate frameLater = ComputeFrameOfDate(momentLater);
  const PlanetLongitudesAtTwoMoments planets = ApparentPlanetLongitudes(moment, frame, momentLater, frameLater);
  const MomentPositions now = PositionsAt(moment, frame, planets.First, request);
  const MomentPositions hourLater = PositionsAt(momentLater, frameLater, planets.Second, request);

  PrecisePositions positions;
  positions.Longitude = now.Longitude;
  positions.HourLaterLongitude = hourLater.Longitude;
  positions.AyanamsaDegrees = now.AyanamsaDegrees;
  positions.ObliquityDegrees = frame.TrueObliquity * ERFA_DR2D;
  const double localAngle = eraAnp(frame.GreenwichApparentSiderealAngle + request.LongitudeDegrees * ERFA_DD2R);
  positions.SiderealHours = std::fmod(localAngle * 12.0 / ERFA_DPI, 24.0);
  positions.DeltaTSeconds = ((moment.TtA - moment.Ut1A) + (moment.TtB - moment.Ut1B)) * ERFA_DAYSEC;
  positions.PlutoValid =
      request.JulianDayUT >= kPlutoEarliestJulianDayUT && request.JulianDayUT <= kPlutoLatestJulianDayUT;
  return positions;
}

const char* PreciseAyanamsaName(PreciseAyanamsa ayanamsa) {
  switch (ayanamsa) {
    case PreciseAyanamsa::Lahiri: return "lahiri";
    case PreciseAyanamsa::Raman: return "raman";
    case PreciseAyanamsa::Krishnamurti: return "kp";
    case PreciseAyanamsa::FaganBradley: return "fagan-bradley";
    case PreciseAyanamsa::TrueChitra: return "true-chitra";
    case PreciseAyanamsa::Yukteshwar: return "yukteshwar";
    case PreciseAyanamsa::None: return "none";
  }
  return "";
}

}  // namespace orvano::ephemeris
