// The Moon's geocentric position and velocity and its apparent longitude.
#pragma once

#include "ephemeris/frame_of_date.h"

namespace orvano::ephemeris {

// Geometric geocentric position (AU) and velocity (AU/day) on the mean
// ecliptic and equinox of date.
struct MoonState {
  double Position[3] = {};
  double Velocity[3] = {};
};

MoonState ComputeMoon(const Moment& moment, const FrameOfDate& frame);

// Apparent longitude (light time applied, nutation not), radians in [0, 2π).
double ApparentMoonLongitude(const MoonState& moon);

}  // namespace orvano::ephemeris
