// The twelve bodies' sidereal longitudes at one moment, as a pure step: a
// plain record in, a plain record out. The calculation calls it for the birth
// moment and for one hour later.
#pragma once

#include <array>

#include "horoscope/types.h"

namespace orvano::horoscope {

// Jupiter's and Saturn's periodic terms, each dL (degrees, added to the mean
// longitude), dP (degrees, divided by the eccentricity and added to the
// perihelion), de (added to the eccentricity) and da (AU, added to the axis).
struct PerturbationTerms {
  std::array<double, 4> Jupiter{};
  std::array<double, 4> Saturn{};
};

struct BodyMoment {
  double JulianCenturies = 0.0;  // T of the moment evaluated
  double AyanamsaDegrees = 0.0;  // the chosen ayanamsa
  PerturbationTerms Perturbations;
};

struct BodyLongitudes {
  std::array<double, kBodyCount> Longitude{};  // bodies 1..12, [0, 360); entry 0 unused
};

// The perturbation terms of time T. A calculation takes them at the birth
// moment and uses them for the hour later too.
PerturbationTerms PerturbationsAt(double T);

// Sun, planets, Moon and nodes at the moment. An arithmetic failure names the
// body at fault.
BodyLongitudes BodyLongitudesAt(const BodyMoment& moment);

}  // namespace orvano::horoscope
