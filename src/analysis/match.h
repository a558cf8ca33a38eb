// The whole match of two calculated horoscopes: the birth stars, the eight
// kutas, the ten poruthams and the Mars check of both. The first horoscope is
// the bride's, the second the groom's.
#pragma once

#include <optional>

#include "analysis/ashtakoota.h"
#include "analysis/birth_star.h"
#include "analysis/kuja_dosha.h"
#include "analysis/porutham.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

struct MatchPerson {
  BirthStar star;
  MarsCheckSigns signs;
  MarsCheck mars;
};

struct HoroscopeMatch {
  MatchPerson bride;
  MatchPerson groom;
  AshtakootaResult ashtakoota;
  PoruthamMatch poruthams;
  MarsBalance marsBalance = MarsBalance::Neither;
};

// Nothing when either horoscope is not calculated.
std::optional<HoroscopeMatch> MatchHoroscopes(const horoscope::THorosVCL& bride,
                                              const horoscope::THorosVCL& groom);

// The match of two persons given by their stars and signs; their Mars checks
// are made here.
HoroscopeMatch MatchPersons(const MatchPerson& bride, const MatchPerson& groom);

}  // namespace orvano::analysis
