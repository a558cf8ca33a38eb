// Where a calculation takes its positions from: the classic formulas (the
// default) or the precise ephemeris, with the node and the ayanamsa that the
// precise ephemeris uses.
#pragma once

#include <cstdint>
#include <optional>

#include "ephemeris/precise_positions.h"
#include "horoscope/types.h"

namespace orvano::horoscope {

enum class EphemerisKind : std::uint8_t { Classic, Precise };

struct CalculationSettings {
  EphemerisKind Ephemeris = EphemerisKind::Classic;
  // Precise only: Classic has the mean node and BirthData's own ayanamsa.
  // With Precise, BirthData's TAyanType is not used.
  ephemeris::NodeKind Node = ephemeris::NodeKind::Mean;
  ephemeris::PreciseAyanamsa Ayanamsa = ephemeris::PreciseAyanamsa::Lahiri;
};

// The precise ayanamsa of the same name as a classic one. The classic
// "standard" formula belongs to the classic frame and has no published
// definition, so it has no precise counterpart.
constexpr std::optional<ephemeris::PreciseAyanamsa> PreciseCounterpart(TAyanType classic) {
  switch (classic) {
    case taRaman: return ephemeris::PreciseAyanamsa::Raman;
    case taLahiri: return ephemeris::PreciseAyanamsa::Lahiri;
    case taKP: return ephemeris::PreciseAyanamsa::Krishnamurti;
    case taNone: return ephemeris::PreciseAyanamsa::None;
    case taStdAyan: break;
  }
  return std::nullopt;
}

}  // namespace orvano::horoscope
