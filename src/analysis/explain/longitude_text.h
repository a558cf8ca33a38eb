// Longitudes as other programs print them, typed or pasted by a user:
// "252.5823" (degrees), "Sg 12°34'56\"", "12 Sag 34", "12°34' Sagittarius",
// "Dhanu 12:34:56". A sign is named by its English or Sanskrit name, the
// first three letters of the English one or the usual two-letter
// abbreviation (Ar Ta Ge Cn Le Vi Li Sc Sg Cp Aq Pi); the numbers are
// degrees within the sign, then minutes and seconds, in that order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvano::analysis::explain {

// The longitude in [0, 360); nothing when the text is none of the forms,
// error then says why.
std::optional<double> ParseLongitudeText(std::string_view text, std::string& error);

// Body index (0 Lagna, 1 Sun ... 12 Pluto) of a body's name as programs
// label it: "Lagna", "Ascendant", "Asc", "Sun", "Su", "Rahu", "North Node" ...
std::optional<int> BodyFromName(std::string_view name);

}  // namespace orvano::analysis::explain
