// Jaimini tables as JSON.
#include "cli/dasa_jaimini_json.h"

#include "analysis/dasa/jaimini.h"
#include "analysis/dasa/special_lagnas.h"

namespace orvano::cli {
namespace {

namespace dasa = analysis::dasa;

void WriteKarakas(JsonWriter& json, const dasa::ChartFacts& facts) {
  json.Key("KarakaScheme");
  json.Utf8String(dasa::kDefaultKarakaScheme == dasa::KarakaScheme::kEight ? "eight" : "seven");
  json.Key("Karakas");
  json.BeginArray();
  for (const dasa::Karaka& karaka : dasa::CharaKarakas(facts)) {
    json.BeginObject();
    json.Key("Role");
    json.Utf8String(karaka.role);
    json.Key("Body");
    json.Utf8String(dasa::GrahaName(karaka.body));
    json.Key("Degrees");
    json.Number(karaka.degrees);
    json.EndObject();
  }
  json.EndArray();
}

void WriteArudhas(JsonWriter& json, const dasa::ChartFacts& facts) {
  const std::array<int, 12> padas = dasa::HouseArudhas(facts);
  json.Key("Arudhas");
  json.BeginArray();
  for (const int sign : padas) json.Utf8String(dasa::SignName(sign));
  json.EndArray();
  json.Key("ArudhaLagna");
  json.Utf8String(dasa::SignName(padas[0]));
  json.Key("Upapada");
  json.Utf8String(dasa::SignName(padas[11]));
  json.Key("PlanetArudhas");
  json.BeginArray();
  for (const dasa::PlanetArudha& pada : dasa::PlanetArudhas(facts)) {
    json.BeginObject();
    json.Key("Body");
    json.Utf8String(dasa::GrahaName(pada.body));
    json.Key("OwnSign");
    json.Utf8String(dasa::SignName(pada.ownSign));
    json.Key("Arudha");
    json.Utf8String(dasa::SignName(pada.arudha));
    json.EndObject();
  }
  json.EndArray();
}

void WriteSpecialLagnas(JsonWriter& json, const horoscope::THorosVCL& horoscope) {
  json.Key("SpecialLagnas");
  const auto special = dasa::SpecialLagnasOf(horoscope);
  if (!special) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("HoursSinceSunrise");
  json.Number(special->hoursSinceSunrise);
  json.Key("BhavaLagna");
  json.Number(special->bhava);
  json.Key("HoraLagna");
  json.Number(special->hora);
  json.Key("GhatiLagna");
  json.Number(special->ghati);
  json.Key("VarnadaLagna");
  json.Utf8String(dasa::SignName(special->varnada));
  json.EndObject();
}

}  // namespace

void WriteJaiminiJson(JsonWriter& json, const horoscope::THorosVCL& horoscope) {
  const dasa::ChartFacts facts = dasa::FactsOf(horoscope);
  json.Key("Jaimini");
  json.BeginObject();
  WriteKarakas(json, facts);
  WriteArudhas(json, facts);
  WriteSpecialLagnas(json, horoscope);
  json.EndObject();
}

}  // namespace orvano::cli
