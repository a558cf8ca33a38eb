#include "cli/analysis_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/kp_tables.h"
#include "analysis/vimsopaka.h"
#include "cli/text_table.h"
#include "horoscope/name_tables.h"

namespace orvano::cli {
namespace {

using namespace analysis;

std::string BodyName(std::size_t body) {
  std::string name(horoscope::names::kBodyName[body]);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Degrees, minutes and seconds within the sign (each truncated) and the sign's
// short name, in Windows-1252 like every cell of a TextTable.
std::string PositionText(double longitude) {
  const int sign = static_cast<int>(longitude / 30);
  const double degrees = longitude - 30.0 * sign;
  const double minutes = (degrees - std::trunc(degrees)) * 60;
  const double seconds = (minutes - std::trunc(minutes)) * 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02d\xB0%02d'%02d\" %s", static_cast<int>(degrees), static_cast<int>(minutes),
                static_cast<int>(seconds), std::string(SignShortName(sign % 12 + 1)).c_str());
  return text;
}

std::vector<std::string> LordCells(const KpLords& lords) {
  return {std::string(LordName(lords.signLord)), std::string(LordName(lords.starLord)),
          std::string(LordName(lords.subLord)), std::string(LordName(lords.subSubLord))};
}

void AppendVargaTable(const horoscope::THorosVCL& h, std::string& out) {
  out += "Divisions (+ exalted, - debilitated, * own sign)\n";
  std::vector<std::string> headings = {"Body"};
  for (const int n : horoscope::kDivisionNumbers) headings.push_back("D" + std::to_string(n));
  headings.push_back("Vimsopaka");
  TextTable table(std::move(headings));
  const VargaTable vargas = VargaTableOf(h);
  const auto strength = VimsopakaOf(vargas);
  for (std::size_t body = 0; body < vargas.size(); ++body) {
    std::vector<std::string> cells = {BodyName(body)};
    for (const VargaCell& cell : vargas[body]) cells.push_back(VargaCellText(cell));
    cells.push_back(VimsopakaText(strength[body]));
    table.AddRow(std::move(cells));
  }
  table.AppendTo(out);
}

void AppendHouses(const horoscope::THorosVCL& h, const HouseCusps& houses, std::string& out) {
  out += "Houses: " + std::string(HouseSystemName(houses.system)) + '\n';
  if (!houses.note.empty()) out += houses.note + '\n';
  const bool sripati = houses.system == HouseSystem::Sripati;
  std::vector<std::string> headings = {"House", sripati ? "Middle" : "Cusp", "Sign Lord", "Star Lord", "Sub Lord",
                                       "Sub-Sub Lord"};
  if (sripati) headings.emplace_back("Begins");
  TextTable cusps(std::move(headings));
  const auto kpCusps = KpCuspsOf(houses);
  for (std::size_t i = 0; i < kpCusps.size(); ++i) {
    std::vector<std::string> cells = {std::to_string(i + 1), PositionText(kpCusps[i].longitude)};
    for (std::string& lord : LordCells(kpCusps[i].lords)) cells.push_back(std::move(lord));
    if (sripati) cells.push_back(PositionText(houses.starts[i]));
    cusps.AddRow(std::move(cells));
  }
  cusps.AppendTo(out);
  out += '\n';

  TextTable bodies({"Body", "Longitude", "House", "Sign Lord", "Star Lord", "Sub Lord", "Sub-Sub Lord"});
  const auto kpBodies = KpBodiesOf(h);
  for (std::size_t body = 0; body < kpBodies.size(); ++body) {
    std::vector<std::string> cells = {BodyName(body), PositionText(h.BodyLongitude[body]),
                                      std::to_string(HouseOf(houses, h.BodyLongitude[body]))};
    for (std::string& lord : LordCells(kpBodies[body])) cells.push_back(std::move(lord));
    bodies.AddRow(std::move(cells));
  }
  bodies.AppendTo(out);
}

std::string BodyListText(const BodySet& bodies) {
  std::string text;
  for (const int body : bodies.Bodies()) {
    if (!text.empty()) text += ", ";
    text += LordName(body);
  }
  return text.empty() ? "-" : text;
}

void AppendSignificators(const horoscope::THorosVCL& h, const HouseCusps& houses, std::string& out) {
  out += "Significators (1 in the star of an occupant, 2 occupant, 3 in the star of the lord, 4 lord)\n";
  TextTable table({"House", "Level 1", "Level 2", "Level 3", "Level 4"});
  const auto significators = SignificatorsOf(h, houses);
  for (std::size_t i = 0; i < significators.size(); ++i) {
    std::vector<std::string> cells = {std::to_string(i + 1)};
    for (const auto& level : significators[i]) cells.push_back(BodyListText(level));
    table.AddRow(std::move(cells));
  }
  table.AppendTo(out);
  const RulingPlanets ruling = RulingPlanetsOf(h);
  out += "Ruling planets: day " + std::string(LordName(ruling.dayLord)) + ", Moon sign " +
         std::string(LordName(ruling.moonSignLord)) + ", Moon star " + std::string(LordName(ruling.moonStarLord)) +
         ", Lagna sign " + std::string(LordName(ruling.lagnaSignLord)) + ", Lagna star " +
         std::string(LordName(ruling.lagnaStarLord)) + '\n';
}

}  // namespace

void AppendAnalysisText(const horoscope::THorosVCL& horoscope, const AnalysisRequest& request, std::string& out) {
  const HouseCusps houses = HouseCuspsOf(horoscope, request.houses);
  out += '\n';
  AppendVargaTable(horoscope, out);
  out += '\n';
  AppendHouses(horoscope, houses, out);
  out += '\n';
  AppendSignificators(horoscope, houses, out);
}

}  // namespace orvano::cli
