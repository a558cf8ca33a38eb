// Where a calculation takes its positions from: the classic formulas (the
// default) or the precise ephemeris, with the node and the ayanamsa that the
// precise ephemeris uses.
#pragma once

#include <cstdint>

#include "ephemeris/precise_positions.h"

namespace orvano::horoscope {

enum class EphemerisKind : std::uint8_t { Classic, Precise };

struct CalculationSettings {
  EphemerisKind Ephemeris = EphemerisKind::Classic;
  // Precise only: Classic has the mean node and BirthData's own ayanamsa.
  // With Precise, BirthData's TAyanType is not used.
  ephemeris::NodeKind Node = ephemeris::NodeKind::Mean;
  ephemeris::PreciseAyanamsa Ayanamsa = ephemeris::PreciseAyanamsa::Lahiri;
};

}  // namespace orvano::horoscope
