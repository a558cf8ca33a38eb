/*
 * Declares the image options on a CLI11 command and turns the typed strings into one
 * ImageExportRequest. AddImageOptions ties each option to a field of ImageArgs, which the parser
 * fills later, so that object must outlive parsing, and ReadImageRequest has to run after it. An
 * absent option keeps the default of ImageExportRequest, and the first bad one ends the reading
 * with its message in error.
 */
#include "cli/image_options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <regex>
#include <string_view>
#include <utility>

#include "cli/chart_input.h"
#include "cli/option_reading.h"

namespace orvano::cli {
namespace {

template <typename Choice, std::size_t N>
using ChoiceNames = std::array<std::pair<std::string_view, Choice>, N>;

constexpr ChoiceNames<ImageStyle, 3> kStyles = {{
    {"south", ImageStyle::South}, {"north", ImageStyle::North}, {"east", ImageStyle::East}}};
constexpr ChoiceNames<ImageDivision, 4> kDivisions = {{{"d1", ImageDivision::D1},
                                                       {"d3", ImageDivision::D3},
                                                       {"d7", ImageDivision::D7},
                                                       {"d9", ImageDivision::D9}}};

// Looks the text up exactly, case included: "North" does not match "north". The names passed over
// are gathered on the way, so when nothing matches the list is complete for the message, as in
// "south, north, east".
template <typename Choice, std::size_t N>
bool ReadChoice(std::string_view option, const std::optional<std::string>& text,
                const ChoiceNames<Choice, N>& names, Choice& choice, std::string& error) {
  if (!text) return true;
  std::string list;
  for (const auto& [name, value] : names) {
    if (*text == name) {
      choice = value;
      return true;
    }
    list += (list.empty() ? "" : ", ") + std::string(name);
  }
  return FailNaming(error, option, "'" + *text + "' is not one of " + list);
}

bool ReadSize(const std::optional<std::string>& text, ImageExportRequest& request,
              std::string& error) {
  if (!text) return true;
  // The whole text must match: "353x249" gives 353 and 249, while "353X249" or "353x249px" is
  // refused. Static, so the pattern is compiled once.
  static const std::regex kSizePattern("([0-9]+)x([0-9]+)");
  std::smatch match;
  if (!std::regex_match(*text, match, kSizePattern))
    return FailNaming(error, "--size", "'" + *text + "' is not of the form WxH, such as 353x249");
  // The pattern admits any number of digits, even "0x0", so the limits of 16 to 8192 are passed on
  // for each side.
  constexpr WholeRange kSideRange{kMinImageSide, kMaxImageSide};
  // A failed width skips the height, leaving one message.
  return ReadWholeOption("--size", "width", match[1].str(), kSideRange, request.width, error) &&
         ReadWholeOption("--size", "height", match[2].str(), kSideRange, request.height, error);
}

}  // namespace

void AddImageOptions(CLI::App& command, ImageArgs& args) {
  command.add_option("--svg", args.svg, "also draw the chart into this SVG file")
      ->type_name("FILE");
  command.add_option("--png", args.png, "also draw the chart into this PNG file")
      ->type_name("FILE");
  command.add_option("--style", args.style, "chart style of the image (default south)")
      ->type_name("south|north|east");
  command.add_option("--division", args.division, "division drawn in the image (default d1)")
      ->type_name("d1|d3|d7|d9");
  command.add_option("--size", args.size, "image size in pixels (default 353x249)")
      ->type_name("WxH");
}

bool ReadImageRequest(const ImageArgs& args, std::optional<ImageExportRequest>& request,
                      std::string& error) {
  // Cleared first, so a request left from an earlier call cannot survive a failure or the lack of
  // an image option.
  request.reset();
  if (args.svg && args.png) return FailNaming(error, "--png", "cannot be combined with --svg");
  if (!args.svg && !args.png) {
    if (args.style) return FailNaming(error, "--style", "needs --svg or --png");
    if (args.division) return FailNaming(error, "--division", "needs --svg or --png");
    if (args.size) return FailNaming(error, "--size", "needs --svg or --png");
    return true;
  }
  // Built aside and moved out only after every check has passed, so a failure never leaves a
  // half-filled request.
  ImageExportRequest image;
  image.format = args.svg ? ImageFormat::Svg : ImageFormat::Png;
  image.path = args.svg ? *args.svg : *args.png;
  if (image.path.empty()) return FailNaming(error, args.svg ? "--svg" : "--png", "the file name is empty");
  if (!ReadChoice("--style", args.style, kStyles, image.style, error) ||
      !ReadChoice("--division", args.division, kDivisions, image.division, error) ||
      !ReadSize(args.size, image, error))
    return false;
  request = std::move(image);
  return true;
}

}  // namespace orvano::cli
