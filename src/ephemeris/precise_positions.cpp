// Precise positions for one request: validation and assembly of the
// moment's and the hour-later positions.
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {

std::optional<PrecisePositions> ComputePrecise(const PreciseRequest&) { return std::nullopt; }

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
