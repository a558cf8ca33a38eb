// The match object as JSON, person by person, then the kutas, the poruthams and the Mars balance.
#include "cli/match_json.h"

#include <array>
#include <optional>

#include "analysis/match.h"
#include "analysis/matching_names.h"
#include "analysis/matching_tables.h"
#include "cli/chart_json.h"
#include "cli/json_writer.h"

namespace orvano::cli {
namespace {

namespace an = orvano::analysis;

void Text(JsonWriter& json, std::string_view key, std::string_view value) {
  json.Key(key);
  json.Utf8String(value);
}

template <typename Items, typename WriteOne>
void Array(JsonWriter& json, std::string_view key, const Items& items, WriteOne writeOne) {
  json.Key(key);
  json.BeginArray();
  for (const auto& item : items) writeOne(item);
  json.EndArray();
}

void WriteStar(JsonWriter& json, const horoscope::THorosVCL& horoscope, const an::BirthStar& star) {
  const an::NakshatraClasses& classes = an::ClassesOfNakshatra(star.nakshatra);
  json.Key("MoonLongitude");
  json.Number(horoscope.BodyLongitude[horoscope::kMoon]);
  json.Key("Nakshatra");
  json.Cp1252String(horoscope.Nakshatra);
  json.Key("NakshatraNum");
  json.Integer(star.nakshatra);
  json.Key("NakshatraPada");
  json.Integer(star.pada);
  json.Key("Rashi");
  json.Cp1252String(horoscope.Rashi);
  json.Key("RashiNum");
  json.Integer(star.sign);
  Text(json, "RashiLord", an::NameOf(an::LordOfSign(star.sign)));
  Text(json, "Varna", an::NameOf(an::VarnaOfSign(star.sign)));
  Text(json, "Vashya", an::NameOf(an::VashyaOfSign(star.sign, star.degreesInSign)));
  Text(json, "Gana", an::NameOf(classes.gana));
  Text(json, "Yoni", an::NameOf(classes.yoni));
  Text(json, "Nadi", an::NameOf(classes.nadi));
  Text(json, "Rajju", an::NameOf(classes.rajju));
}

void WriteMars(JsonWriter& json, const an::MatchPerson& person) {
  json.Key("Mars");
  json.BeginObject();
  json.Key("Sign");
  json.Integer(person.signs.mars);
  Array(json, "Houses", person.mars.fromReference, [&](const an::MarsFromReference& from) {
    json.BeginObject();
    Text(json, "From", an::NameOf(from.reference));
    json.Key("House");
    json.Integer(from.house);
    json.Key("Afflicting");
    json.Bool(from.afflicting);
    json.Key("Exempt");
    json.Bool(from.exempt);
    json.EndObject();
  });
  Array(json, "Exceptions", person.mars.exceptions,
        [&](an::MarsException exception) { json.Utf8String(an::NameOf(exception)); });
  json.Key("AfflictedBeforeExceptions");
  json.Bool(person.mars.afflictedBeforeExceptions);
  json.Key("Afflicted");
  json.Bool(person.mars.afflicted);
  json.EndObject();
}

void WritePerson(JsonWriter& json, std::string_view key, std::string_view role, const MatchSide& side,
                 const an::MatchPerson* person) {
  json.Key(key);
  json.BeginObject();
  Text(json, "Role", role);
  if (!side.name.empty()) Text(json, "Name", side.name);
  json.Key("Calculated");
  json.Bool(side.horoscope.Calculated);
  WriteChartInput(json, side.horoscope);
  if (person != nullptr) {
    WriteStar(json, side.horoscope, person->star);
    WriteMars(json, *person);
  }
  json.EndObject();
}

void WriteDosha(JsonWriter& json, std::string_view name, const an::DoshaAdjustment& dosha) {
  json.Key(std::string(name) + "Dosha");
  json.Bool(dosha.dosha);
  Array(json, std::string(name) + "CancelledBy", dosha.cancelledBy,
        [&](an::DoshaCancellation rule) { json.Utf8String(an::NameOf(rule)); });
}

void WriteAshtakoota(JsonWriter& json, const an::HoroscopeMatch& match) {
  json.Key("Ashtakoota");
  json.BeginObject();
  Array(json, "Kutas", match.ashtakoota.kutas, [&](const an::KutaScore& kuta) {
    json.BeginObject();
    Text(json, "Kuta", an::NameOf(kuta.kuta));
    Text(json, "A", an::KutaValueOf(kuta.kuta, match.bride.star));
    Text(json, "B", an::KutaValueOf(kuta.kuta, match.groom.star));
    json.Key("Points");
    json.Number(kuta.points);
    json.Key("Maximum");
    json.Number(kuta.maximum);
    Text(json, "Meaning", an::MeaningOf(kuta.kuta));
    json.EndObject();
  });
  json.Key("Total");
  json.Number(match.ashtakoota.total);
  json.Key("Maximum");
  json.Number(an::kAshtakootaMaximum);
  WriteDosha(json, "Nadi", match.ashtakoota.nadi);
  WriteDosha(json, "Bhakoot", match.ashtakoota.bhakoot);
  json.Key("AdjustedTotal");
  json.Number(match.ashtakoota.adjustedTotal);
  json.EndObject();
}

void WritePoruthams(JsonWriter& json, const an::PoruthamMatch& poruthams) {
  json.Key("Poruthams");
  json.BeginObject();
  Array(json, "Items", poruthams.poruthams, [&](const an::PoruthamResult& result) {
    json.BeginObject();
    Text(json, "Porutham", an::NameOf(result.porutham));
    json.Key("Agrees");
    json.Bool(result.agrees);
    json.EndObject();
  });
  json.Key("Agreeing");
  json.Integer(poruthams.agreeing);
  Text(json, "Verdict", an::NameOf(poruthams.verdict));
  json.EndObject();
}

}  // namespace

void AppendMatchJson(const MatchSide& bride, const MatchSide& groom, std::string& out) {
  const std::optional<an::HoroscopeMatch> match = an::MatchHoroscopes(bride.horoscope, groom.horoscope);
  JsonWriter json(out);
  json.BeginObject();
  json.Key("Calculated");
  json.Bool(match.has_value());
  Text(json, "Bride", "A");
  Text(json, "Groom", "B");
  WritePerson(json, "A", "bride", bride, match ? &match->bride : nullptr);
  WritePerson(json, "B", "groom", groom, match ? &match->groom : nullptr);
  if (match) {
    WriteAshtakoota(json, *match);
    WritePoruthams(json, match->poruthams);
    Text(json, "MarsBalance", an::NameOf(match->marsBalance));
  }
  json.EndObject();
}

}  // namespace orvano::cli
