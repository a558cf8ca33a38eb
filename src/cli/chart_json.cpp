#include "cli/chart_json.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "cli/analysis_json.h"
#include "cli/yoga_json.h"
#include "cli/strength_json.h"
#include "cli/chart_input.h"
#include "cli/json_writer.h"
#include "ephemeris/delta_t.h"
#include "horoscope/steps.h"

namespace orvano::cli {
namespace {

using horoscope::THorosVCL;

// Entries first..last (inclusive) of a table as one JSON array.
template <typename Table, typename WriteOne>
void WriteRows(JsonWriter& json, std::string_view key, const Table& table, int first, int last,
               WriteOne writeOne) {
  json.Key(key);
  json.BeginArray();
  for (int i = first; i <= last; ++i) writeOne(json, table[static_cast<std::size_t>(i)]);
  json.EndArray();
}

void WriteNumber(JsonWriter& json, double value) { json.Number(value); }

// Entries first..last (inclusive) of a table of texts as one JSON array.
template <std::size_t N>
void WriteTexts(JsonWriter& json, std::string_view key, const std::array<horoscope::Text, N>& table, int first,
                int last) {
  json.Key(key);
  json.Cp1252StringArray(std::span(table).subspan(static_cast<std::size_t>(first),
                                                  static_cast<std::size_t>(std::max(0, last - first + 1))));
}

void WriteInput(JsonWriter& json, const THorosVCL& horoscope) {
  const horoscope::BirthData& birth = horoscope.Input();
  json.Key("Input");
  json.BeginObject();
  json.Key("Day");
  json.Integer(birth.Day);
  json.Key("Month");
  json.Integer(birth.Month);
  json.Key("Year");
  json.Integer(birth.Year);
  json.Key("Hour");
  json.Integer(birth.Hour);
  json.Key("Minute");
  json.Integer(birth.Minute);
  json.Key("Latitude");
  json.Number(birth.Latitude);
  json.Key("Longitude");
  json.Number(birth.Longitude);
  json.Key("Zone");
  json.Number(birth.Zone);
  json.Key("Ayanamsa");
  json.Integer(AyanamsaCodeOf(birth, horoscope.Settings()));
  json.Key("Full");
  json.Bool(horoscope.InputFull());
  // Classic charts keep the object as it always was.
  if (horoscope.Settings().Ephemeris == horoscope::EphemerisKind::Precise) {
    json.Key("Ephemeris");
    json.Utf8String(EphemerisName(horoscope.Settings().Ephemeris));
    json.Key("Node");
    json.Utf8String(NodeName(horoscope.Settings().Node));
  }
  json.EndObject();
}

void WriteWorkingValues(JsonWriter& json, const horoscope::WorkingState& working) {
  json.Key("JulianCenturies");
  json.Number(working.JulianCenturies);
  json.Key("DayFraction");
  json.Number(working.DayFraction);
  json.Key("AyanamsaDegrees");
  json.Number(working.AyanamsaDegrees);
  json.Key("ObliquityDegrees");
  json.Number(working.ObliquityDegrees);
  json.Key("SiderealHours");
  json.Number(working.SiderealHours);
}

void WritePositions(JsonWriter& json, const THorosVCL& horoscope) {
  const horoscope::WorkingState& working = horoscope.Working();
  WriteRows(json, "BodyLongitude", horoscope.BodyLongitude, 0, horoscope::kBodyCount - 1,
            WriteNumber);
  // The Lagna has no position one hour later: entry 0 stays null.
  json.Key("HourLaterLongitude");
  json.BeginArray();
  json.Null();
  for (int body = 1; body < horoscope::kBodyCount; ++body)
    json.Number(working.HourLaterLongitude[static_cast<std::size_t>(body)]);
  json.EndArray();
  WriteRows(json, "HouseCusp", working.HouseCusp, 1, 12, WriteNumber);
  WriteTexts(json, "CuspText", horoscope.CuspText, 1, 12);
  WriteRows(json, "HouseBodyNumber", horoscope.HouseBodyNumber, 1, 13, WriteNumber);
  WriteRows(json, "HouseBodyLongitude", horoscope.HouseBodyLongitude, 1, 13, WriteNumber);
  WriteRows(json, "BhavaSign", horoscope.BhavaSign, 1, 13, WriteNumber);
  WriteTexts(json, "BhavaName", horoscope.BhavaName, 1, 13);
  WriteTexts(json, "BhavaSignText", horoscope.BhavaSignText, 1, 13);
}

void WriteTables(JsonWriter& json, const THorosVCL& horoscope) {
  json.Key("PlanetDetails");
  json.BeginArray();
  for (int row = 1; row <= 12; ++row)
    json.Cp1252StringArray(std::span(horoscope.PlanetDetails[static_cast<std::size_t>(row)]).subspan(1, 12));
  json.EndArray();

  json.Key("VargaSigns");
  json.BeginArray();
  for (const auto& slots : horoscope.VargaSigns) {
    json.BeginArray();
    for (int slot = 1; slot <= horoscope::kVargaSlots; ++slot)
      json.Integer(slots[static_cast<std::size_t>(slot)]);
    json.EndArray();
  }
  json.EndArray();

  // The engine keeps the table by column; readers get it by row.
  json.Key("AshtakTable");
  json.BeginArray();
  for (int row = 1; row <= horoscope::kAshtakRows; ++row) {
    std::array<horoscope::Text, horoscope::kAshtakColumns> cells;
    for (int column = 1; column <= horoscope::kAshtakColumns; ++column)
      cells[static_cast<std::size_t>(column - 1)] =
          horoscope.AshtakTable[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    json.Cp1252StringArray(cells);
  }
  json.EndArray();

  const int dasaRows = std::clamp(horoscope.BhimFinal, 0, horoscope::kDasaRowCapacity);
  WriteTexts(json, "DasaMahaLord", horoscope.DasaMahaLord, 1, dasaRows);
  WriteTexts(json, "DasaAntarLord", horoscope.DasaAntarLord, 1, dasaRows);
  WriteTexts(json, "DasaEndDate", horoscope.DasaEndDate, 1, dasaRows);
}

void WritePublishedProperties(JsonWriter& json, const THorosVCL& h) {
  const auto text = [&json](std::string_view key, const horoscope::Text& value) {
    json.Key(key);
    json.Cp1252String(value);
  };
  const auto integer = [&json](std::string_view key, int value) {
    json.Key(key);
    json.Integer(value);
  };
  text("Tithi", h.Tithi);
  text("Paksha", h.Paksha);
  integer("LunarDay", h.LunarDay);
  text("Nakshatra", h.Nakshatra);
  integer("NakshatraNum", h.NakshatraNum);
  integer("NakshatraPada", h.NakshatraPada);
  text("NakshatraLord", h.NakshatraLord);
  text("DasaBorn", h.DasaBorn);
  text("Yoga", h.Yoga);
  text("Rashi", h.Rashi);
  text("RashiLord", h.RashiLord);
  text("Gana", h.Gana);
  text("Yoni", h.Yoni);
  text("Nadi", h.Nadi);
  text("Rajju", h.Rajju);
  text("Varna", h.Varna);
  text("Mahantarey", h.Mahantarey);
  text("Lagna", h.Lagna);
  text("LagnaLord", h.LagnaLord);
  text("Ayanamsa", h.Ayanamsa);
  text("Obliquity", h.Obliquity);
  text("SiderealTime", h.SiderealTime);
  integer("LagnaNum", h.LagnaNum);
  integer("BhimFinal", h.BhimFinal);
  text("BalDasa", h.BalDasa);
}

}  // namespace

void WriteChartInput(JsonWriter& json, const THorosVCL& horoscope) { WriteInput(json, horoscope); }

void AppendChartJson(const THorosVCL& horoscope, std::string& out, const AnalysisRequest& analysis) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("Calculated");
  json.Bool(horoscope.Calculated);
  WriteInput(json, horoscope);
  if (horoscope.Calculated) {
    WriteWorkingValues(json, horoscope.Working());
    WritePositions(json, horoscope);
    WriteTables(json, horoscope);
    WritePublishedProperties(json, horoscope);
    if (analysis.wanted) WriteAnalysisJson(json, horoscope, analysis);
    if (analysis.yogas != nullptr) WriteYogasJson(json, horoscope, *analysis.yogas);
    if (analysis.strength) WriteChartStrengthJson(json, horoscope, analysis.houses);
    if (horoscope.Settings().Ephemeris == horoscope::EphemerisKind::Precise) {
      json.Key("PlutoValid");
      json.Bool(horoscope.PlutoValid());
      // ΔT = TT − UT in seconds, the one the precise positions were computed with.
      json.Key("DeltaT");
      json.Number(ephemeris::DeltaTSeconds(horoscope::JulianDayUT(horoscope.Input())));
    }
  } else {
    json.Key("Failure");
    json.Utf8String(horoscope.FailureReason);
  }
  json.EndObject();
}

}  // namespace orvano::cli
