// Names of bodies and signs as the annual tables write them.
#pragma once

#include <string_view>

namespace orvano::analysis::annual {

// "Sun", "Lagna" ... by body index; "Scorpio" ... by sign 1..12 ("" outside).
std::string_view BodyName(int body);
std::string_view SignName(int sign);

}  // namespace orvano::analysis::annual
