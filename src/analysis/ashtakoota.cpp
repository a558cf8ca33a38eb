// Ashtakoota: varna 1, vashya 2, tara 3, yoni 4, graha maitri 5, gana 6,
// bhakoot 7 and nadi 8 points, from the Moon's nakshatra and sign.
// Tara: the count of nakshatras divided by nine is inauspicious with the
// remainder 3, 5 or 7 (rajaramaneb.blogspot.com, dina porutham); it is
// counted from the bride's star and from the groom's, 1 1/2 points each way.
// Bhakoot: nothing for signs 2/12, 5/9 or 6/8 apart
// (saravali.de/articles/koota_rasi.html).
#include "analysis/ashtakoota.h"

#include "analysis/matching_tables.h"

namespace orvano::analysis {
namespace {

double VarnaPoints(const BirthStar& bride, const BirthStar& groom) {
  // A lower enumerator is a higher varna.
  return VarnaOfSign(groom.sign) <= VarnaOfSign(bride.sign) ? 1.0 : 0.0;
}

double TaraPoints(const BirthStar& bride, const BirthStar& groom) {
  return (IsGoodTara(NakshatraCount(bride.nakshatra, groom.nakshatra)) ? 1.5 : 0.0) +
         (IsGoodTara(NakshatraCount(groom.nakshatra, bride.nakshatra)) ? 1.5 : 0.0);
}

// Nadi dosha is lifted when the two stars differ in sign or nakshatra or pada
// while sharing the nadi, or when two signs share a lord
// (agastyanadiastro.com, kundali matching; sites.google.com/site/gujjujyotish,
// exceptions).
std::vector<DoshaCancellation> NadiCancellations(const BirthStar& bride, const BirthStar& groom) {
  std::vector<DoshaCancellation> rules;
  const bool sameNakshatra = bride.nakshatra == groom.nakshatra;
  const bool sameSign = bride.sign == groom.sign;
  if (sameSign && !sameNakshatra) rules.push_back(DoshaCancellation::SameSignOtherNakshatra);
  if (sameNakshatra && !sameSign) rules.push_back(DoshaCancellation::SameNakshatraOtherSign);
  if (sameNakshatra && sameSign && bride.pada != groom.pada)
    rules.push_back(DoshaCancellation::SameNakshatraOtherPada);
  if (!sameSign && LordOfSign(bride.sign) == LordOfSign(groom.sign))
    rules.push_back(DoshaCancellation::SameSignLord);
  return rules;
}

// Bhakoot dosha is lifted when both signs have one lord or the two lords are
// mutual friends (dharmpujapath.blogspot.com, gun milan table: friendship of
// the sign lords resolves bhakoot).
std::vector<DoshaCancellation> BhakootCancellations(const BirthStar& bride, const BirthStar& groom) {
  std::vector<DoshaCancellation> rules;
  const Lord brideLord = LordOfSign(bride.sign);
  const Lord groomLord = LordOfSign(groom.sign);
  if (brideLord == groomLord) {
    rules.push_back(DoshaCancellation::SameSignLord);
  } else if (NaturalRelation(brideLord, groomLord) == Regard::Friend &&
             NaturalRelation(groomLord, brideLord) == Regard::Friend) {
    rules.push_back(DoshaCancellation::FriendlySignLords);
  }
  return rules;
}

}  // namespace

bool IsGoodTara(int count) {
  const int place = count % 9;
  return place != 3 && place != 5 && place != 7;
}

bool IsBhakootDosha(int brideSign, int groomSign) {
  const int count = SignCount(brideSign, groomSign);
  return count == 2 || count == 12 || count == 5 || count == 9 || count == 6 || count == 8;
}

AshtakootaResult ScoreAshtakoota(const BirthStar& bride, const BirthStar& groom) {
  const NakshatraClasses& brideClasses = ClassesOfNakshatra(bride.nakshatra);
  const NakshatraClasses& groomClasses = ClassesOfNakshatra(groom.nakshatra);
  const bool bhakootDosha = IsBhakootDosha(bride.sign, groom.sign);
  const bool nadiDosha = brideClasses.nadi == groomClasses.nadi;

  AshtakootaResult result;
  result.kutas = {{
      {Kuta::Varna, VarnaPoints(bride, groom), 1.0},
      {Kuta::Vashya,
       VashyaPoints(VashyaOfSign(bride.sign, bride.degreesInSign),
                    VashyaOfSign(groom.sign, groom.degreesInSign)),
       2.0},
      {Kuta::Tara, TaraPoints(bride, groom), 3.0},
      {Kuta::Yoni, static_cast<double>(YoniPoints(brideClasses.yoni, groomClasses.yoni)), 4.0},
      {Kuta::GrahaMaitri, LordFriendshipPoints(LordOfSign(bride.sign), LordOfSign(groom.sign)), 5.0},
      {Kuta::Gana, static_cast<double>(GanaPoints(brideClasses.gana, groomClasses.gana)), 6.0},
      {Kuta::Bhakoot, bhakootDosha ? 0.0 : 7.0, 7.0},
      {Kuta::Nadi, nadiDosha ? 0.0 : 8.0, 8.0},
  }};
  for (const KutaScore& kuta : result.kutas) result.total += kuta.points;

  result.nadi.dosha = nadiDosha;
  if (nadiDosha) result.nadi.cancelledBy = NadiCancellations(bride, groom);
  result.bhakoot.dosha = bhakootDosha;
  if (bhakootDosha) result.bhakoot.cancelledBy = BhakootCancellations(bride, groom);
  result.adjustedTotal = result.total + (result.nadi.Cancelled() ? 8.0 : 0.0) +
                         (result.bhakoot.Cancelled() ? 7.0 : 0.0);
  return result;
}

}  // namespace orvano::analysis
