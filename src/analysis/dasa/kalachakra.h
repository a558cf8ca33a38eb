// Kalachakra dasa (BPHS ch. 46, Kalachakra): the 108 padas of the zodiac,
// each with nine signs and their years, in the savya (direct) and apasavya
// (reverse) chakras.
#pragma once

#include <array>

#include "analysis/dasa/dasa_system.h"

namespace orvano::analysis::dasa {

const DasaSystem& KalachakraDasa();

// The pada (0..107 from the start of Ashwini) of a Moon, its nine signs, their
// years summed (the pada's paramayus), and whether its chakra is savya.
struct KalachakraPada {
  int pada = 0;
  bool savya = true;
  std::array<int, 9> signs{};
  int paramayus = 0;
};
KalachakraPada KalachakraPadaOf(int pada);

}  // namespace orvano::analysis::dasa
