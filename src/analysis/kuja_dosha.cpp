// The Mars check. The exceptions are those given by B. V. Raman as quoted at
// jyothishi-pandit.blogspot.com (kuja dosham, part 7): Mars in the 2nd in
// Gemini or Virgo, in the 4th in Aries or Scorpio, in the 7th in Cancer or
// Capricorn, in the 8th in Sagittarius or Pisces, in the 12th in Taurus or
// Libra, in Leo or Aquarius anywhere; with those of poorvapunya.com
// (kuja dosha): Mars with Jupiter or the Moon, Jupiter or Venus in the
// Lagna. Two charts that are both afflicted cancel each other
// (horasarvam.blogspot.com, exceptions to kuja dosha).
#include "analysis/kuja_dosha.h"

#include <algorithm>
#include <utility>

#include "analysis/birth_star.h"

namespace orvano::analysis {
namespace {

constexpr std::array<int, 6> kAfflictingHouses = {1, 2, 4, 7, 8, 12};

bool SignIsOneOf(int sign, int first, int second) { return sign == first || sign == second; }

// The house exception that lifts Mars in this house in this sign, if any.
bool HouseException(int house, int marsSign, MarsException& exception) {
  struct HouseRule {
    int house;
    int firstSign;
    int secondSign;
    MarsException exception;
  };
  constexpr std::array<HouseRule, 5> kRules = {{
      {2, 3, 6, MarsException::SecondInMercurySign},
      {4, 1, 8, MarsException::FourthInOwnSign},
      {7, 4, 10, MarsException::SeventhInCancerOrCapricorn},
      {8, 9, 12, MarsException::EighthInJupiterSign},
      {12, 2, 7, MarsException::TwelfthInVenusSign},
  }};
  for (const HouseRule& rule : kRules) {
    if (rule.house == house && SignIsOneOf(marsSign, rule.firstSign, rule.secondSign)) {
      exception = rule.exception;
      return true;
    }
  }
  return false;
}

void AddOnce(std::vector<MarsException>& exceptions, MarsException exception) {
  if (std::find(exceptions.begin(), exceptions.end(), exception) == exceptions.end())
    exceptions.push_back(exception);
}

}  // namespace

MarsCheck CheckMars(const MarsCheckSigns& signs) {
  MarsCheck check;
  const std::array<std::pair<MarsReference, int>, kMarsReferenceCount> references = {{
      {MarsReference::Lagna, signs.lagna}, {MarsReference::Moon, signs.moon}, {MarsReference::Venus, signs.venus},
  }};
  bool afflictedAfterHouseExceptions = false;
  for (std::size_t i = 0; i < references.size(); ++i) {
    MarsFromReference& from = check.fromReference[i];
    from.reference = references[i].first;
    from.house = SignCount(references[i].second, signs.mars);
    from.afflicting = std::find(kAfflictingHouses.begin(), kAfflictingHouses.end(), from.house) !=
                      kAfflictingHouses.end();
    MarsException exception{};
    from.exempt = from.afflicting && HouseException(from.house, signs.mars, exception);
    if (from.exempt) AddOnce(check.exceptions, exception);
    check.afflictedBeforeExceptions = check.afflictedBeforeExceptions || from.afflicting;
    afflictedAfterHouseExceptions = afflictedAfterHouseExceptions || (from.afflicting && !from.exempt);
  }

  // The chart-wide exceptions are listed only where there is something to lift.
  if (check.afflictedBeforeExceptions) {
    if (SignIsOneOf(signs.mars, 5, 11)) AddOnce(check.exceptions, MarsException::InLeoOrAquarius);
    if (signs.mars == signs.jupiter || signs.mars == signs.moon)
      AddOnce(check.exceptions, MarsException::WithJupiterOrMoon);
    if (signs.jupiter == signs.lagna || signs.venus == signs.lagna)
      AddOnce(check.exceptions, MarsException::JupiterOrVenusInLagna);
  }

  const bool chartWideException =
      std::any_of(check.exceptions.begin(), check.exceptions.end(), [](MarsException e) {
        return e == MarsException::InLeoOrAquarius || e == MarsException::WithJupiterOrMoon ||
               e == MarsException::JupiterOrVenusInLagna;
      });
  check.afflicted = afflictedAfterHouseExceptions && !chartWideException;
  return check;
}

MarsBalance BalanceMars(const MarsCheck& bride, const MarsCheck& groom) {
  if (bride.afflicted && groom.afflicted) return MarsBalance::BothCancel;
  if (bride.afflicted) return MarsBalance::BrideOnly;
  if (groom.afflicted) return MarsBalance::GroomOnly;
  return MarsBalance::Neither;
}

}  // namespace orvano::analysis
