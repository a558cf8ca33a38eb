// Text and JSON of a transit read against a natal chart.
#include "cli/transit_output.h"

#include <charconv>
#include <cstddef>
#include <string_view>

#include "cli/chart_json.h"
#include "cli/cp1252.h"
#include "cli/json_writer.h"
#include "cli/text_table.h"
#include "horoscope/name_tables.h"
#include "horoscope/text_format.h"
#include "horoscope/vimsottari.h"

namespace orvano::cli {
namespace {

namespace names = horoscope::names;

std::string_view BodyName(int body) {
  const std::string_view name = names::kBodyName[static_cast<std::size_t>(body)];
  return name.substr(0, name.find(' '));
}

std::string ShortNumber(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string TransitClockText(const analysis::ClockTime& clock) {
  return analysis::IsoText(clock).substr(0, analysis::IsoText(clock).size() - 3);  // to the minute
}

std::string BindusText(int bindus) { return bindus < 0 ? std::string("-") : std::to_string(bindus); }

std::string PeriodText(std::string_view level, const analysis::DasaPeriod& period) {
  return std::string(level) + " " + std::string(analysis::DasaLordName(period.lord)) + " until " +
         horoscope::DasaDateText(period.end).str();
}

void AppendDasaLines(const TransitResult& result, std::string& out) {
  if (!result.dasa) {
    out += "Running dasa: none (the date lies before the birth or after the 120-year dasa cycle)\n";
    return;
  }
  const analysis::RunningDasa& d = *result.dasa;
  out += "Running dasa: ";
  out += analysis::DasaLordName(d.maha.lord);
  out += " / ";
  out += analysis::DasaLordName(d.antar.lord);
  out += " / ";
  out += analysis::DasaLordName(d.pratyantar.lord);
  out += d.row <= result.natal.BhimFinal ? " (row " + std::to_string(d.row) + " of the dasa list)\n  "
                                          : std::string(" (after the dasa list)\n  ");
  out += PeriodText("Maha Dasa", d.maha) + ", " +
         PeriodText("Antar", d.antar) + ", " + PeriodText("Pratyantar", d.pratyantar) + '\n';
}

void WritePeriod(JsonWriter& json, std::string_view key, const analysis::DasaPeriod& period) {
  json.Key(key);
  json.BeginObject();
  json.Key("Lord");
  json.Utf8String(analysis::DasaLordName(period.lord));
  json.Key("End");
  json.Cp1252String(horoscope::DasaDateText(period.end));
  json.EndObject();
}

void WriteDasa(JsonWriter& json, const std::optional<analysis::RunningDasa>& dasa, int listRows) {
  json.Key("Dasa");
  if (!dasa) {
    json.Null();
    return;
  }
  json.BeginObject();
  json.Key("Row");
  json.Integer(dasa->row);
  json.Key("InDasaList");
  json.Bool(dasa->row <= listRows);
  WritePeriod(json, "Maha", dasa->maha);
  WritePeriod(json, "Antar", dasa->antar);
  WritePeriod(json, "Pratyantar", dasa->pratyantar);
  json.EndObject();
}

void WriteBindus(JsonWriter& json, std::string_view key, int bindus) {
  json.Key(key);
  if (bindus < 0) {
    json.Null();
  } else {
    json.Integer(bindus);
  }
}

void WritePlanets(JsonWriter& json, const analysis::TransitReading& reading) {
  json.Key("Planets");
  json.BeginArray();
  for (const analysis::TransitPlanet& planet : reading.planets) {
    json.BeginObject();
    json.Key("Body");
    json.Utf8String(BodyName(planet.body));
    json.Key("Longitude");
    json.Number(planet.longitude);
    json.Key("Sign");
    json.Integer(planet.sign);
    json.Key("SignName");
    json.Utf8String(names::kEnglishSign[static_cast<std::size_t>(planet.sign)]);
    json.Key("HouseFromLagna");
    json.Integer(planet.houseFromLagna);
    json.Key("HouseFromMoon");
    json.Integer(planet.houseFromMoon);
    WriteBindus(json, "SarvaBindus", planet.sarvaBindus);
    WriteBindus(json, "OwnBindus", planet.ownBindus);
    json.EndObject();
  }
  json.EndArray();
}

void WriteMoment(JsonWriter& json, const TransitResult& result) {
  const horoscope::BirthData& at = result.transit.Input();
  json.Key("At");
  json.BeginObject();
  json.Key("Day");
  json.Integer(at.Day);
  json.Key("Month");
  json.Integer(at.Month);
  json.Key("Year");
  json.Integer(at.Year);
  json.Key("Hour");
  json.Integer(at.Hour);
  json.Key("Minute");
  json.Integer(at.Minute);
  json.Key("Zone");
  json.Number(at.Zone);
  json.EndObject();
  json.Key("OnBirthClock");
  json.Utf8String(analysis::IsoText(result.onBirthClock));
}

}  // namespace

void AppendTransitText(const TransitResult& result, std::string& out) {
  const horoscope::BirthData& birth = result.natal.Input();
  const horoscope::BirthData& at = result.transit.Input();
  out += "Birth: " + TransitClockText(analysis::ClockOf(birth)) + " zone " + ShortNumber(birth.Zone) +
         ", latitude " + ShortNumber(birth.Latitude) + ", longitude " + ShortNumber(birth.Longitude) + '\n';
  out += "Transit: " + TransitClockText(analysis::ClockOf(at)) + " zone " + ShortNumber(at.Zone) +
         " (on the birth's clock " + TransitClockText(result.onBirthClock) + ")\n";
  out += "Natal Lagna: " + Cp1252ToUtf8(result.natal.Lagna.str()) + ", natal Moon: " +
         Cp1252ToUtf8(result.natal.Rashi.str()) + '\n';
  AppendDasaLines(result, out);
  const std::string_view sadeSati = analysis::SadeSatiText(result.reading.sadeSati);
  out += "Sade sati: " + (sadeSati.empty() ? std::string("no") : std::string(sadeSati)) + "\n\n";

  TextTable table({"Graha", "Longitude", "Sign", "From Lagna", "From Moon", "Sarva", "Own"});
  for (const analysis::TransitPlanet& planet : result.reading.planets) {
    table.AddRow({std::string(BodyName(planet.body)), horoscope::FormatDms(planet.longitude).str(),
                  std::string(names::kEnglishSign[static_cast<std::size_t>(planet.sign)]),
                  std::to_string(planet.houseFromLagna), std::to_string(planet.houseFromMoon),
                  BindusText(planet.sarvaBindus), BindusText(planet.ownBindus)});
  }
  table.AppendTo(out);
}

void AppendTransitJson(const TransitResult& result, std::string& out) {
  JsonWriter json(out);
  json.BeginObject();
  const bool calculated = result.natal.Calculated && result.transit.Calculated;
  json.Key("Calculated");
  json.Bool(calculated);
  WriteChartInput(json, result.natal);
  WriteMoment(json, result);
  if (calculated) {
    WriteDasa(json, result.dasa, result.natal.BhimFinal);
    json.Key("SadeSati");
    json.Utf8String(analysis::SadeSatiText(result.reading.sadeSati));
    WritePlanets(json, result.reading);
  }
  json.EndObject();
}

}  // namespace orvano::cli
