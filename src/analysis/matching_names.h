// The English names of the matching classes, kutas, poruthams, rules and
// verdicts, and a one-line meaning of each kuta, for the window and the
// command line.
#pragma once

#include <string_view>

#include "analysis/ashtakoota.h"
#include "analysis/birth_star.h"
#include "analysis/kuja_dosha.h"
#include "analysis/matching_tables.h"
#include "analysis/porutham.h"

namespace orvano::analysis {

std::string_view NameOf(Gana gana);
std::string_view NameOf(Yoni yoni);
std::string_view NameOf(Nadi nadi);
std::string_view NameOf(Rajju rajju);
std::string_view NameOf(Varna varna);
std::string_view NameOf(Vashya vashya);
std::string_view NameOf(Lord lord);
std::string_view NameOf(Kuta kuta);
std::string_view MeaningOf(Kuta kuta);
// What a kuta reads from one person: the varna, vashya, birth star, yoni,
// Moon-sign lord, gana, Moon sign or nadi.
std::string_view KutaValueOf(Kuta kuta, const BirthStar& star);
std::string_view NameOf(DoshaCancellation rule);
std::string_view NameOf(Porutham porutham);
std::string_view NameOf(PoruthamVerdict verdict);
std::string_view NameOf(MarsReference reference);
std::string_view NameOf(MarsException exception);
std::string_view NameOf(MarsBalance balance);

}  // namespace orvano::analysis
