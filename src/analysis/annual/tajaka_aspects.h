// Tajaka aspects between the seven planets and the applying and separating
// contacts (Ithasala, Ishrafa) within their orbs. Bodies are body indices
// 1..7 (Sun, Mercury, Venus, Mars, Jupiter, Saturn, Moon); longitudes are
// sidereal degrees.
//
// Aspects by sign, Tajaka Neelakanthi, Samjna Tantra, as P.V.R. Narasimha Rao,
// "Vedic Astrology: An Integrated Approach", chapter 28 (Tajaka annual charts), tabulates
// them: the 3rd and 11th sign a secret friendly aspect, the 5th and 9th an
// open friendly one, the 4th and 10th a secret inimical one, the 1st and 7th
// an open inimical one; the 2nd, 6th, 8th and 12th none.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvano::analysis::annual {

inline constexpr std::array<int, 7> kTajakaPlanets = {1, 2, 3, 4, 5, 6, 7};

enum class TajakaAspect : std::uint8_t { None, OpenFriendly, SecretFriendly, SecretInimical, OpenInimical };

// The aspect between planets in signs a and b (1..12); it is mutual.
TajakaAspect AspectBetween(int signA, int signB);
std::string_view AspectName(TajakaAspect aspect);

// Deeptamsa, the orb of light, in degrees (same source): Sun 15, Moon 12,
// Mars 8, Mercury 7, Jupiter 9, Venus 7, Saturn 9; 0 for other bodies.
double Deeptamsa(int body);

// Rank by mean daily motion, fastest first: Moon, Mercury, Venus, Sun, Mars,
// Jupiter, Saturn (same source); a lower rank is faster.
int SpeedRank(int body);

enum class Contact : std::uint8_t { None, Ithasala, Ishrafa };

// Two planets in aspect whose degrees within their signs lie within half the
// sum of their deeptamsas: Ithasala while the faster one has fewer degrees
// (it applies), Ishrafa once it has more (it separates). Mean motions decide
// which is faster; retrogression is not read.
Contact ContactBetween(int bodyA, double longitudeA, int bodyB, double longitudeB);

}  // namespace orvano::analysis::annual
