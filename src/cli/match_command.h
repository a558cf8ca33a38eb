// The match command once its options are checked: calculate both charts and
// write the match as text or JSON.
#pragma once

#include <ostream>

#include "cli/match_options.h"

namespace orvano::cli {

// Exit status: 0 done, 1 when a calculation failed.
int RunMatchCommand(const MatchRequest& request, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli
