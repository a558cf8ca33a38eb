// Reading the ephemeris, the node and the ayanamsa for that ephemeris.
#include "cli/calculation_options.h"

#include <CLI/CLI.hpp>

#include "cli/profile_expansion.h"

namespace orvano::cli {

using horoscope::EphemerisKind;

void AddEphemerisOptions(CLI::App& command, CalculationArgs& args, const CalculationOptionNames& names) {
  command.add_option(std::string(names.ephemeris), args.ephemeris,
                     "classic (the default) or precise; precise takes the ayanamsas raman, lahiri "
                     "(its default), kp, fagan-bradley, true-chitra, yukteshwar, none or codes 1..7")
      ->type_name("classic|precise");
  command.add_option(std::string(names.node), args.node, "lunar node: mean (the default) or true (precise only)")
      ->type_name("mean|true");
  // A second chart's options (compare's --versus-...) take no profile of their own.
  if (names.ephemeris == CalculationOptionNames{}.ephemeris) AddProfileOption(command);
}

bool ReadClassicAyanamsa(std::string_view option, const std::string& text, horoscope::BirthData& birth,
                         std::string& error) {
  const auto ayanamsa = AyanamsaFromText(text);
  if (!ayanamsa)
    return FailNaming(error, option, "'" + text + "' is not one of " + std::string(kAyanamsaChoices));
  birth.Ayanamsa = *ayanamsa;
  return true;
}

bool ReadCalculationOptions(const CalculationArgs& args, AyanamsaArg ayanamsaArg, ChartInput& input,
                            std::string& error, const CalculationOptionNames& names) {
  const std::string& ayanamsaText = ayanamsaArg.text;
  const auto ephemeris = EphemerisFromText(args.ephemeris);
  if (!ephemeris) return FailNaming(error, names.ephemeris, "'" + args.ephemeris + "' is not classic or precise");
  const auto node = NodeFromText(args.node);
  if (!node) return FailNaming(error, names.node, "'" + args.node + "' is not mean or true");
  const bool precise = *ephemeris == EphemerisKind::Precise;
  if (!precise && *node == ephemeris::NodeKind::True)
    return FailNaming(error, names.node,
                      "the true node needs " + std::string(names.ephemeris) + " precise; classic has the mean node");
  input.settings.Ephemeris = *ephemeris;
  input.settings.Node = *node;

  // A classic chart refuses an ayanamsa in the words it always used.
  if (!precise) return ReadClassicAyanamsa(names.ayanamsa, ayanamsaText, input.birth, error);
  if (!ayanamsaArg.given) return true;  // the settings' default, Lahiri
  const auto ayanamsa = PreciseAyanamsaFromText(ayanamsaText);
  if (!ayanamsa) return FailNaming(error, names.ayanamsa, PreciseAyanamsaRefusal(ayanamsaText));
  input.settings.Ayanamsa = *ayanamsa;
  return true;
}

}  // namespace orvano::cli
