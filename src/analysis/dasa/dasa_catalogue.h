// Every dasa system the program offers, by its id.
#pragma once

#include <string_view>
#include <vector>

#include "analysis/dasa/dasa_system.h"

namespace orvano::analysis::dasa {

// In the order they are listed; Vimsottari first.
const std::vector<const DasaSystem*>& AllDasaSystems();
// Nothing for an id no system has.
const DasaSystem* DasaSystemNamed(std::string_view id);

}  // namespace orvano::analysis::dasa
