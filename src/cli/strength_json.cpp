#include "cli/strength_json.h"

#include <string>
#include <string_view>

#include "analysis/kp_lords.h"

namespace orvano::cli {
namespace {

using namespace analysis;

void NumberArray(JsonWriter& json, const SignRow& row) {
  json.BeginArray();
  for (const int value : row) json.Integer(value);
  json.EndArray();
}

void Moment(JsonWriter& json, std::string_view key, const VedicDay& day, double julianDay, double zone) {
  json.Key(key);
  if (day.status == SunStatus::RisesAndSets)
    json.Utf8String(ClockTextOf(julianDay, zone));
  else
    json.Null();
}

void WriteDay(JsonWriter& json, const VedicDay& day, double zone) {
  Moment(json, "Sunrise", day, day.sunrise, zone);
  Moment(json, "Sunset", day, day.sunset, zone);
  Moment(json, "NextSunrise", day, day.nextSunrise, zone);
  json.Key("Weekday");
  json.Utf8String(WeekdayName(day.weekday));
  json.Key("WeekdayLord");
  json.Utf8String(LordName(day.weekdayLord));
  json.Key("HoraLord");
  json.Utf8String(LordName(day.horaLord));
  json.Key("DayBirth");
  json.Bool(day.dayBirth);
  json.Key("GhatisSinceSunrise");
  json.Number(day.ghatisSinceSunrise);
  json.Key("SunNote");
  json.Utf8String(day.note);
}

void WriteShadbala(JsonWriter& json, const Shadbala& table) {
  json.Key("Shadbala");
  json.BeginArray();
  for (const PlanetShadbala& planet : table) {
    json.BeginObject();
    json.Key("Body");
    json.Utf8String(LordName(planet.body));
    for (int group = 0; group < kShadbalaGroupCount; ++group) {
      json.Key(ShadbalaGroupName(static_cast<ShadbalaGroup>(group)));
      json.Number(planet.groups[static_cast<std::size_t>(group)]);
    }
    for (const auto& [key, value] : {std::pair<std::string_view, double>{"Total", planet.total},
                                     {"Rupas", planet.rupas},
                                     {"Required", planet.required},
                                     {"Ratio", planet.ratio}}) {
      json.Key(key);
      json.Number(value);
    }
    json.Key("Rank");
    json.Integer(planet.rank);
    json.Key("Parts");
    json.BeginObject();
    for (int part = 0; part < kShadbalaPartCount; ++part) {
      json.Key(ShadbalaPartName(static_cast<ShadbalaPart>(part)));
      json.Number(planet.parts[static_cast<std::size_t>(part)]);
    }
    json.EndObject();
    json.EndObject();
  }
  json.EndArray();
}

void WriteIshtaKashta(JsonWriter& json, const std::array<IshtaKashta, 7>& table) {
  json.Key("IshtaKashta");
  json.BeginArray();
  for (const IshtaKashta& planet : table) {
    json.BeginObject();
    json.Key("Body");
    json.Utf8String(LordName(planet.body));
    json.Key("Ishta");
    json.Number(planet.ishta);
    json.Key("Kashta");
    json.Number(planet.kashta);
    json.EndObject();
  }
  json.EndArray();
}

void WriteBhavaBala(JsonWriter& json, const BhavaBala& table) {
  json.Key("BhavaBala");
  json.BeginArray();
  for (const HouseStrength& house : table) {
    json.BeginObject();
    json.Key("House");
    json.Integer(house.house);
    json.Key("Sign");
    json.Integer(house.sign);
    json.Key("Lord");
    json.Utf8String(LordName(house.lord));
    for (const auto& [key, value] : {std::pair<std::string_view, double>{"Bhavadhipati", house.bhavadhipati},
                                     {"Dig", house.dig},
                                     {"Drishti", house.drishti},
                                     {"Total", house.total},
                                     {"Rupas", house.rupas}}) {
      json.Key(key);
      json.Number(value);
    }
    json.Key("Rank");
    json.Integer(house.rank);
    json.EndObject();
  }
  json.EndArray();
}

void WritePlanetRows(JsonWriter& json, std::string_view key, const AshtakavargaReduction& reduction,
                     SignRow PlanetReduction::*row) {
  json.Key(key);
  json.BeginObject();
  for (const PlanetReduction& planet : reduction.planets) {
    json.Key(LordName(planet.body));
    NumberArray(json, planet.*row);
  }
  json.EndObject();
}

void WriteAshtakavarga(JsonWriter& json, const std::optional<AshtakavargaReduction>& reduction) {
  json.Key("Ashtakavarga");
  if (!reduction) {
    json.Null();
    return;
  }
  json.BeginObject();
  WritePlanetRows(json, "Bindus", *reduction, &PlanetReduction::bindus);
  WritePlanetRows(json, "TrikonaShodhana", *reduction, &PlanetReduction::trikona);
  WritePlanetRows(json, "EkadhipatyaShodhana", *reduction, &PlanetReduction::ekadhipatya);
  json.Key("Pindas");
  json.BeginObject();
  for (const PlanetReduction& planet : reduction->planets) {
    json.Key(LordName(planet.body));
    json.BeginObject();
    json.Key("Rasi");
    json.Integer(planet.pindas.rasi);
    json.Key("Graha");
    json.Integer(planet.pindas.graha);
    json.Key("Shodhya");
    json.Integer(planet.pindas.shodhya);
    json.EndObject();
  }
  json.EndObject();
  json.Key("LagnaBindus");
  NumberArray(json, reduction->lagnaBindus);
  json.Key("SarvashtakavargaWithoutLagna");
  NumberArray(json, reduction->sarvaWithoutLagna);
  json.Key("SarvashtakavargaWithLagna");
  NumberArray(json, reduction->sarvaWithLagna);
  json.EndObject();
}

void WriteUpagrahas(JsonWriter& json, const std::array<UpagrahaPosition, kUpagrahaCount>& upagrahas) {
  json.Key("Upagrahas");
  json.BeginArray();
  for (const UpagrahaPosition& position : upagrahas) {
    json.BeginObject();
    json.Key("Name");
    json.Utf8String(UpagrahaName(position.upagraha));
    json.Key("Longitude");
    json.Number(position.longitude);
    json.Key("Signs");
    json.BeginArray();
    for (const int sign : position.signs) json.Integer(sign);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.Key("UpagrahaDivisions");
  json.BeginArray();
  for (const int division : horoscope::kDivisionNumbers) json.Integer(division);
  json.EndArray();
}

void WriteConventions(JsonWriter& json, const StrengthReport& report, const StrengthOptions& options) {
  json.Key("StrengthConventions");
  json.BeginObject();
  const std::pair<std::string_view, std::string_view> conventions[] = {
      {"Sunrise", SunriseDefinitionName(options.day.definition)},
      {"Hora", HoraLengthName(options.day.hora)},
      {"Houses", HouseSystemName(report.houses.system)},
      {"NodeAspects", NodeAspectsName(options.shadbala.nodes)},
      {"Cheshta", "mean-longitudes"},
      {"Gulika", PartPointName(options.upagrahas.gulika)},
      {"Mandi", PartPointName(options.upagrahas.mandi)},
      {"Shadbala", "BPHS 27"},
      {"Sarvashtakavarga", "SarvashtakavargaWithoutLagna: the seven planets' tables; "
                           "SarvashtakavargaWithLagna: with the Lagna's own table too"},
  };
  for (const auto& [key, value] : conventions) {
    json.Key(key);
    json.Utf8String(value);
  }
  json.Key("HousesNote");
  json.Utf8String(report.houses.note);
  json.EndObject();
}

}  // namespace

void WriteStrengthJson(JsonWriter& json, const StrengthReport& report, const StrengthOptions& options, double zone) {
  WriteDay(json, report.day, zone);
  WriteShadbala(json, report.shadbala);
  WriteIshtaKashta(json, report.ishtaKashta);
  WriteBhavaBala(json, report.bhavaBala);
  WriteAshtakavarga(json, report.ashtakavarga);
  WriteUpagrahas(json, report.upagrahas);
  WriteConventions(json, report, options);
}

void WriteChartStrengthJson(JsonWriter& json, const horoscope::THorosVCL& horoscope, HouseSystem houses) {
  StrengthOptions options;
  options.houses = houses;
  WriteStrengthJson(json, StrengthReportOf(horoscope, options), options, horoscope.Input().Zone);
}

}  // namespace orvano::cli
