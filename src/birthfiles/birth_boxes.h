// The eleven entry boxes of the "Data" page as texts (UTF-8), the common form
// every birth-data file is read into: the window shows them in its boxes and
// the command line checks them exactly as it checks typed options, so a chart
// read from any file and the same chart typed by hand give the same results.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvano::birthfiles {

struct BirthBoxes {
  std::string name;
  std::string address;
  std::string latitude;   // degrees, north positive
  std::string longitude;  // degrees, east positive
  std::string year;
  std::string month;
  std::string day;
  std::string hour;
  std::string minute;
  std::string zone;        // hours east of Greenwich
  std::string correction;  // hours added to the zone

  friend bool operator==(const BirthBoxes&, const BirthBoxes&) = default;
};

// The boxes under their names, in the order of the ".orv" file's lines; the
// names are the column names of a CSV file of charts.
struct NamedBox {
  std::string_view name;
  std::string BirthBoxes::*box;
};
inline constexpr std::array<NamedBox, 11> kNamedBoxes = {{
    {"Name", &BirthBoxes::name},
    {"Address", &BirthBoxes::address},
    {"Latitude", &BirthBoxes::latitude},
    {"Longitude", &BirthBoxes::longitude},
    {"Year", &BirthBoxes::year},
    {"Month", &BirthBoxes::month},
    {"Day", &BirthBoxes::day},
    {"Hour", &BirthBoxes::hour},
    {"Minute", &BirthBoxes::minute},
    {"Zone", &BirthBoxes::zone},
    {"Correction", &BirthBoxes::correction},
}};

}  // namespace orvano::birthfiles
