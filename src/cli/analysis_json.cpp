#include "cli/analysis_json.h"
#include "cli/dasa_jaimini_json.h"

#include <string_view>

#include "analysis/kp_tables.h"
#include "analysis/vimsopaka.h"

namespace orvano::cli {
namespace {

using namespace analysis;

std::string_view DignityKey(Dignity dignity) {
  switch (dignity) {
    case Dignity::Own: return "own";
    case Dignity::Exalted: return "exalted";
    case Dignity::Debilitated: return "debilitated";
    case Dignity::None: break;
  }
  return "";
}

void WriteVargas(JsonWriter& json, const VargaTable& table) {
  json.Key("Vargas");
  json.BeginArray();
  for (const auto& row : table) {
    json.BeginArray();
    for (const VargaCell& cell : row) json.Integer(cell.sign);
    json.EndArray();
  }
  json.EndArray();
  json.Key("VargaDignities");
  json.BeginArray();
  for (const auto& row : table) {
    json.BeginArray();
    for (const VargaCell& cell : row) json.Utf8String(DignityKey(cell.dignity));
    json.EndArray();
  }
  json.EndArray();
  json.Key("Vimsopaka");
  json.BeginArray();
  for (const auto& strength : VimsopakaOf(table)) {
    if (strength)
      json.Number(*strength);
    else
      json.Null();
  }
  json.EndArray();
}

void WriteCuspList(JsonWriter& json, std::string_view key, const Cusps& cusps) {
  json.Key(key);
  json.BeginArray();
  for (const double cusp : cusps) json.Number(cusp);
  json.EndArray();
}

void WriteHouses(JsonWriter& json, const HouseCusps& houses) {
  json.Key("HouseSystem");
  json.Utf8String(HouseSystemName(houses.system));
  if (!houses.note.empty()) {
    json.Key("HouseNote");
    json.Utf8String(houses.note);
  }
  WriteCuspList(json, "Cusps", houses.cusps);
  if (houses.system == HouseSystem::Sripati) WriteCuspList(json, "Sandhis", houses.starts);
}

void WriteLords(JsonWriter& json, double longitude, const KpLords& lords) {
  json.BeginObject();
  json.Key("Longitude");
  json.Number(longitude);
  json.Key("Sign");
  json.Integer(lords.sign);
  json.Key("SignLord");
  json.Utf8String(LordName(lords.signLord));
  json.Key("StarLord");
  json.Utf8String(LordName(lords.starLord));
  json.Key("SubLord");
  json.Utf8String(LordName(lords.subLord));
  json.Key("SubSubLord");
  json.Utf8String(LordName(lords.subSubLord));
  json.EndObject();
}

void WriteBodyList(JsonWriter& json, const BodySet& bodies) {
  json.BeginArray();
  for (const int body : bodies.Bodies()) json.Utf8String(LordName(body));
  json.EndArray();
}

void WriteKp(JsonWriter& json, const horoscope::THorosVCL& h, const HouseCusps& houses) {
  json.Key("KpCusps");
  json.BeginArray();
  for (const KpCusp& cusp : KpCuspsOf(houses)) WriteLords(json, cusp.longitude, cusp.lords);
  json.EndArray();
  json.Key("KpPlanets");
  json.BeginArray();
  const auto bodies = KpBodiesOf(h);
  for (std::size_t body = 0; body < bodies.size(); ++body) WriteLords(json, h.BodyLongitude[body], bodies[body]);
  json.EndArray();
  json.Key("Significators");
  json.BeginArray();
  for (const Significators& levels : SignificatorsOf(h, houses)) {
    json.BeginArray();
    for (const auto& level : levels) WriteBodyList(json, level);
    json.EndArray();
  }
  json.EndArray();
  const RulingPlanets ruling = RulingPlanetsOf(h);
  json.Key("RulingPlanets");
  json.BeginObject();
  for (const auto& [key, body] : {std::pair<std::string_view, int>{"DayLord", ruling.dayLord},
                                  {"MoonSignLord", ruling.moonSignLord},
                                  {"MoonStarLord", ruling.moonStarLord},
                                  {"LagnaSignLord", ruling.lagnaSignLord},
                                  {"LagnaStarLord", ruling.lagnaStarLord}}) {
    json.Key(key);
    json.Utf8String(LordName(body));
  }
  json.EndObject();
}

}  // namespace

void WriteAnalysisJson(JsonWriter& json, const horoscope::THorosVCL& horoscope, const AnalysisRequest& request) {
  WriteVargas(json, VargaTableOf(horoscope));
  const HouseCusps houses = HouseCuspsOf(horoscope, request.houses);
  WriteHouses(json, houses);
  WriteKp(json, horoscope, houses);
  WriteJaiminiJson(json, horoscope);
}

}  // namespace orvano::cli
