// The whole command line of orvano-cli: the chart and batch commands.
#pragma once

#include <istream>
#include <ostream>

namespace orvano::cli {

// Exit status: 0 success, 1 a failed calculation or bad batch lines, 2 bad
// command-line input (one line on err, nothing on out).
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace orvano::cli
