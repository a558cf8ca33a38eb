// The choice of ephemeris, node and ayanamsa as options: --ephemeris, --node
// and --ayanamsa for one chart, under other names for the second chart of a
// comparison.
#pragma once

#include <string>
#include <string_view>

#include "cli/chart_input.h"

namespace CLI {
class App;
}

namespace orvano::cli {

// The texts as typed.
struct CalculationArgs {
  std::string ephemeris = "classic";
  std::string node = "mean";
};

// The ayanamsa as typed; given tells an omitted option (Classic: standard,
// Precise: lahiri) from one typed.
struct AyanamsaArg {
  const std::string& text;
  bool given;
};

// The option names that the messages use.
struct CalculationOptionNames {
  std::string_view ephemeris = "--ephemeris";
  std::string_view node = "--node";
  std::string_view ayanamsa = "--ayanamsa";
};

// Adds the ephemeris and node options (the ayanamsa option belongs to the
// birth options).
void AddEphemerisOptions(CLI::App& command, CalculationArgs& args, const CalculationOptionNames& names = {});

// Sets the input's settings and ayanamsa. False on a choice the ephemeris does
// not offer, with error naming the option and the reason, such as
// "--node: the true node needs --ephemeris precise".
bool ReadCalculationOptions(const CalculationArgs& args, AyanamsaArg ayanamsa, ChartInput& input,
                            std::string& error, const CalculationOptionNames& names = {});

// A classic ayanamsa name or code 0..4 into birth; false with the error.
bool ReadClassicAyanamsa(std::string_view option, const std::string& text, horoscope::BirthData& birth,
                         std::string& error);

}  // namespace orvano::cli
