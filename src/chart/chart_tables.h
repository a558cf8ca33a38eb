// Constant tables of the chart: which Z field holds which body, the
// abbreviations of the South and East styles, and the sign labels.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "chart/rashi.h"

namespace orvano::chart {

// Z field of each body, body-index order (0 Lagna, 1 Sun, 2 Mercury ...).
constexpr std::array<ZField, 13> kZFieldOfBody = {
    ZField::Lagna, ZField::Ravi,  ZField::Mercury, ZField::Venus,  ZField::Mars,
    ZField::Jupiter, ZField::Saturn, ZField::Chandra, ZField::Rahu, ZField::Ketu,
    ZField::Uranus, ZField::Neptune, ZField::Pluto};

struct BodyTag {
  ZField field;
  std::string_view text;  // with its trailing space
};

// The South and East styles write the bodies in this order.
constexpr std::array<BodyTag, 13> kSouthEastBodyTags = {{
    {ZField::Lagna, "La "},   {ZField::Ravi, "Su "},    {ZField::Chandra, "Mo "},
    {ZField::Jupiter, "Ju "}, {ZField::Mercury, "Me "}, {ZField::Saturn, "Sa "},
    {ZField::Venus, "Ve "},   {ZField::Mars, "Ma "},    {ZField::Rahu, "Ra "},
    {ZField::Ketu, "Ke "},    {ZField::Uranus, "Ur "},  {ZField::Neptune, "Ne "},
    {ZField::Pluto, "Pl "}}};

// A body's abbreviation as the chart writes it: "Ju " or, highlighted, "[Ju] ".
std::string BodyText(const TRashi& chart, std::size_t body, std::string_view abbreviation);

constexpr bool IsSign(int value) { return value >= 1 && value <= 12; }

// The first three letters of the English name of sign 1..12.
std::string SignLabel(int sign);

}  // namespace orvano::chart
