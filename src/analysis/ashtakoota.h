// The eight kutas of two birth stars (36 points), read from the bride's star
// to the groom's, and the usual cancellations of the nadi and bhakoot doshas
// kept apart from the raw score.
#pragma once

#include <array>
#include <vector>

#include "analysis/birth_star.h"

namespace orvano::analysis {

enum class Kuta { Varna, Vashya, Tara, Yoni, GrahaMaitri, Gana, Bhakoot, Nadi };
constexpr int kKutaCount = 8;
constexpr double kAshtakootaMaximum = 36.0;

struct KutaScore {
  Kuta kuta;
  double points;
  double maximum;
};

// Why a dosha does not count. Each rule is tested on its own.
enum class DoshaCancellation {
  SameSignOtherNakshatra,     // nadi: one Moon sign, two nakshatras
  SameNakshatraOtherSign,     // nadi: one nakshatra across two signs
  SameNakshatraOtherPada,     // nadi: one nakshatra and sign, two padas
  SameSignLord,               // nadi and bhakoot: two signs of one lord
  FriendlySignLords,          // bhakoot: the two lords are mutual friends
};

struct DoshaAdjustment {
  bool dosha = false;                             // the kuta scored nothing
  std::vector<DoshaCancellation> cancelledBy;     // empty: the dosha stands
  bool Cancelled() const { return dosha && !cancelledBy.empty(); }
};

struct AshtakootaResult {
  std::array<KutaScore, kKutaCount> kutas;
  double total = 0.0;  // the raw score
  DoshaAdjustment nadi;
  DoshaAdjustment bhakoot;
  // The raw score with the points of each cancelled dosha given back.
  double adjustedTotal = 0.0;
};

AshtakootaResult ScoreAshtakoota(const BirthStar& bride, const BirthStar& groom);

// The tara of a count of nakshatras (1..27) is auspicious unless its place in
// the cycle of nine is the third, fifth or seventh.
bool IsGoodTara(int count);
// The two signs stand 2/12, 5/9 or 6/8 from each other.
bool IsBhakootDosha(int brideSign, int groomSign);

}  // namespace orvano::analysis
