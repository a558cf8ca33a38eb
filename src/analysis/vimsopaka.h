// Vimsopaka strength: a planet's dignity over the sixteen divisions, out of 20.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "analysis/varga_table.h"

namespace orvano::analysis {

// The weights of the sixteen-division scheme (shodasavarga) of Brihat
// Parashara Hora Shastra, chapter 7, in the order of kDivisionNumbers; they
// add up to 20.
inline constexpr std::array<double, kDivisionCount> kShodasavargaWeights = {
    3.5,  // D1
    1,    // D2
    1,    // D3
    0.5,  // D4
    0.5,  // D7
    3,    // D9
    0.5,  // D10
    0.5,  // D12
    2,    // D16
    0.5,  // D20
    0.5,  // D24
    0.5,  // D27
    1,    // D30
    0.5,  // D40
    0.5,  // D45
    4,    // D60
};

// Points of a division by the planet's relation to the lord of its sign
// there, same chapter: own sign 20, great friend 18, friend 15, neutral 10,
// enemy 7, great enemy 5.
int VimsopakaPoints(int planet, int vargaSign, const VargaTable& table);

// Σ weight × points / 20 for the seven planets Sun..Saturn and the Moon;
// nothing for the Lagna, the nodes and the outer planets.
std::array<std::optional<double>, horoscope::kBodyCount> VimsopakaOf(const VargaTable& table);

// The cells of a varga table row as the window and orvano-cli both show
// them: the sign's short name with "+" exalted, "-" debilitated, "*" own
// sign; the strength to two decimals by the C library's rounding of the
// exact binary value, whose halves go to the even digit (16.125 is 16.12),
// and empty where there is none.
std::string VargaCellText(const VargaCell& cell);
std::string VimsopakaText(const std::optional<double>& strength);

}  // namespace orvano::analysis
