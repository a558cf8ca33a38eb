// A match from two horoscopes: each reduced to its birth star and the signs
// of the Lagna, Moon, Venus, Mars and Jupiter, then scored.
#include "analysis/match.h"

namespace orvano::analysis {
namespace {

using horoscope::THorosVCL;

std::optional<MatchPerson> PersonOf(const THorosVCL& horoscope) {
  if (!horoscope.Calculated) return std::nullopt;
  const auto& longitude = horoscope.BodyLongitude;
  const auto star = BirthStarFromMoonLongitude(longitude[horoscope::kMoon]);
  if (!star) return std::nullopt;
  MatchPerson person;
  person.star = *star;
  person.signs.lagna = SignOfLongitude(longitude[horoscope::kLagna]);
  person.signs.moon = star->sign;
  person.signs.venus = SignOfLongitude(longitude[horoscope::kVenus]);
  person.signs.mars = SignOfLongitude(longitude[horoscope::kMars]);
  person.signs.jupiter = SignOfLongitude(longitude[horoscope::kJupiter]);
  return person;
}

}  // namespace

HoroscopeMatch MatchPersons(const MatchPerson& bride, const MatchPerson& groom) {
  HoroscopeMatch match;
  match.bride = bride;
  match.groom = groom;
  match.bride.mars = CheckMars(bride.signs);
  match.groom.mars = CheckMars(groom.signs);
  match.ashtakoota = ScoreAshtakoota(bride.star, groom.star);
  match.poruthams = MatchPoruthams(bride.star, groom.star);
  match.marsBalance = BalanceMars(match.bride.mars, match.groom.mars);
  return match;
}

std::optional<HoroscopeMatch> MatchHoroscopes(const THorosVCL& bride, const THorosVCL& groom) {
  const auto bridePerson = PersonOf(bride);
  const auto groomPerson = PersonOf(groom);
  if (!bridePerson || !groomPerson) return std::nullopt;
  return MatchPersons(*bridePerson, *groomPerson);
}

}  // namespace orvano::analysis
