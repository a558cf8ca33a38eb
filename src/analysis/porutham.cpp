// The ten poruthams. Counts run from the bride's star (or sign), counted as
// the first, to the groom's. Sources: the dina counts, mahendra, stree
// deergha, rasi and rajju rules of tirumanaporutham.blogspot.com and scribd
// "10 Porutham"; one star for both after astrologysikho.online (see below);
// gana after yoginataraj.com/gana-kootam.
#include "analysis/porutham.h"

#include <algorithm>

#include "analysis/matching_tables.h"

namespace orvano::analysis {
namespace {

// Stars that agree with themselves, after the list of one birth star for
// both (astrologysikho.online, ?p=4901, the three classes of a shared star):
// Rohini, Ardra, Magha, Hastha, Vishakha, Shravana, Uttara Bhadrapada and
// Revati best; Aswini, Krittika, Mrigashira, Punarvasu, Purva Phalguni,
// Uttara Phalguni, Chitra, Anuradha, Purvashada and Uttarashada middling;
// the other nine (Bharani, Pushya, Aslesha, Swati, Jyestha, Moola,
// Dhanistha, Shatha Bhishag, Purva Bhadrapada) rejected.
constexpr std::array<int, 18> kSelfAgreeingStars = {
    3, 5, 9, 12, 15, 21, 25, 26,           // best
    0, 2, 4, 6, 10, 11, 13, 16, 19, 20};  // middling

bool Contains(const auto& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool DinaAgrees(const BirthStar& bride, const BirthStar& groom) {
  constexpr std::array<int, 12> kGoodCounts = {2, 4, 6, 8, 9, 11, 13, 15, 18, 20, 24, 26};
  const int count = NakshatraCount(bride.nakshatra, groom.nakshatra);
  if (count == 1) return Contains(kSelfAgreeingStars, bride.nakshatra);
  if (count == 27) return bride.sign == groom.sign;  // the star before hers, in her sign
  return Contains(kGoodCounts, count);
}

// One gana, or a Deva and a Manushya star; a Rakshasa star agrees only with
// another.
bool GanaAgrees(Gana bride, Gana groom) {
  return bride == groom || (bride != Gana::Rakshasa && groom != Gana::Rakshasa);
}

bool MahendraAgrees(int count) { return count % 3 == 1 && count > 1; }

// The groom's star well beyond the bride's: more than 13 places.
bool StreeDeerghaAgrees(int count) { return count > 13; }

// The groom's sign the bride's own, or 7th, 9th, 10th, 11th or 12th from it.
bool RasiAgrees(int count) { return count == 1 || count == 7 || count >= 9; }

// No enmity either way between the two lords.
bool RasiyathipathiAgrees(Lord bride, Lord groom) {
  return NaturalRelation(bride, groom) != Regard::Enemy &&
         NaturalRelation(groom, bride) != Regard::Enemy;
}

PoruthamVerdict VerdictOf(const PoruthamMatch& match) {
  // Rajju and vedha are indispensable; beyond them, most of the ten should
  // agree.
  const bool essentialsAgree = match.poruthams[8].agrees && match.poruthams[9].agrees;
  if (!essentialsAgree || match.agreeing < 5) return PoruthamVerdict::NotRecommended;
  return match.agreeing >= 7 ? PoruthamVerdict::Good : PoruthamVerdict::Acceptable;
}

}  // namespace

PoruthamMatch MatchPoruthams(const BirthStar& bride, const BirthStar& groom) {
  const NakshatraClasses& brideClasses = ClassesOfNakshatra(bride.nakshatra);
  const NakshatraClasses& groomClasses = ClassesOfNakshatra(groom.nakshatra);
  const int starCount = NakshatraCount(bride.nakshatra, groom.nakshatra);

  PoruthamMatch match;
  match.poruthams = {{
      {Porutham::Dina, DinaAgrees(bride, groom)},
      {Porutham::Gana, GanaAgrees(brideClasses.gana, groomClasses.gana)},
      {Porutham::Mahendra, MahendraAgrees(starCount)},
      {Porutham::StreeDeergha, StreeDeerghaAgrees(starCount)},
      {Porutham::Yoni, !AreEnemyYonis(brideClasses.yoni, groomClasses.yoni)},
      {Porutham::Rasi, RasiAgrees(SignCount(bride.sign, groom.sign))},
      {Porutham::Rasiyathipathi, RasiyathipathiAgrees(LordOfSign(bride.sign), LordOfSign(groom.sign))},
      {Porutham::Vasya, IsVasyaSign(bride.sign, groom.sign) || IsVasyaSign(groom.sign, bride.sign)},
      {Porutham::Rajju, brideClasses.rajju != groomClasses.rajju},
      {Porutham::Vedha, !AreVedhaPair(bride.nakshatra, groom.nakshatra)},
  }};
  match.agreeing = static_cast<int>(std::count_if(match.poruthams.begin(), match.poruthams.end(),
                                                  [](const PoruthamResult& p) { return p.agrees; }));
  match.verdict = VerdictOf(match);
  return match;
}

}  // namespace orvano::analysis
