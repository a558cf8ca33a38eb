// The dasas reckoned from the Moon's nakshatra: Vimsottari, the conditional
// dasas of Brihat Parasara Hora Sastra (Ashtottari, Shodasottari,
// Dwadasottari, Panchottari, Shatabdika, Chaturashiti-sama, Dwisaptati-sama,
// Shashtihayani, Shat-trimsa-sama) and Yogini. Each is a table: its lords and
// years in order, how the Moon's nakshatra picks the lord at birth, and the
// chart condition under which the book applies it.
#pragma once

#include <vector>

#include "analysis/dasa/dasa_system.h"

namespace orvano::analysis::dasa {

// The systems in the order they are listed, Vimsottari first.
const std::vector<const DasaSystem*>& NakshatraDasaSystems();

// The Moon's nakshatra and the part of it traversed, [0, 1). With Abhijit
// the list has 28 stars, Abhijit (21) between Uttara Ashadha and Shravana.
struct StarPlace {
  int star = 0;
  double traversed = 0.0;
};
StarPlace StarOf(double moonLongitude, bool withAbhijit);

}  // namespace orvano::analysis::dasa
