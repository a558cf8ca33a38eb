// Text and JSON of a comparison of two charts of one birth.
#include "cli/compare_output.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <tuple>
#include <vector>

#include "cli/json_writer.h"
#include "cli/text_table.h"
#include "horoscope/name_tables.h"

namespace orvano::cli {
namespace {

using analysis::ChartComparison;
using analysis::DasaRowComparison;
using analysis::ValuePair;

std::string BodyName(int body) {
  const std::string_view padded = horoscope::names::kBodyName[static_cast<std::size_t>(body)];
  return std::string(padded.substr(0, padded.find_last_not_of(' ') + 1));
}

std::string ChoiceText(const ChartInput& input) {
  return std::string(EphemerisName(input.settings.Ephemeris)) + " ephemeris, ayanamsa " +
         std::string(AyanamsaNameOf(input.birth, input.settings)) + " (code " +
         std::to_string(AyanamsaCodeOf(input.birth, input.settings)) + "), " +
         NodeName(input.settings.Node) + " node";
}

std::string Fixed(double value, int decimals, bool sign) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
  std::string text(buffer, end);
  if (sign && value >= 0) text.insert(0, "+");
  return text;
}

// Degrees, minutes and seconds to 0.1" within the sign, and the sign: 07°43'21.4" Taurus.
// Windows-1252, as the table expects.
std::string LongitudeText(double longitude) {
  constexpr long long kTenthsPerTurn = 360LL * 36000;
  if (!(longitude >= 0 && longitude < 360)) return "";
  const long long tenths = std::llround(longitude * 36000) % kTenthsPerTurn;
  const long long sign = tenths / (30 * 36000);
  const long long within = tenths % (30 * 36000);
  const auto two = [](long long n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return two(within / 36000) + "\xB0" + two(within / 600 % 60) + "'" + two(within / 10 % 60) + "." +
         std::to_string(within % 10) + "\" " +
         std::string(horoscope::names::kEnglishSign[static_cast<std::size_t>(sign + 1)]);
}

void AppendLongitudes(const ChartComparison& comparison, std::string& out) {
  TextTable table({"Body", "A", "B", "B - A (\")"});
  table.AddRow({"Ayanamsa", Fixed(comparison.AyanamsaA, 6, false) + "\xB0", Fixed(comparison.AyanamsaB, 6, false) + "\xB0",
                Fixed(analysis::ArcSecondsFromTo(comparison.AyanamsaA, comparison.AyanamsaB), 1, true)});
  for (const auto& body : comparison.Bodies)
    table.AddRow({BodyName(body.Body), LongitudeText(body.LongitudeA), LongitudeText(body.LongitudeB),
                  Fixed(body.DifferenceArcSeconds, 1, true)});
  table.AppendTo(out);
}

void AppendDifferingValues(const ChartComparison& comparison, std::string& out) {
  TextTable table({"Body", "Value", "A", "B", ""});
  bool any = false;
  for (const auto& body : comparison.Bodies) {
    for (const ValuePair& value : body.Values) {
      if (!value.Differs()) continue;
      table.AddRow({BodyName(body.Body), value.Name, value.A, value.B, "*"});
      any = true;
    }
  }
  if (any) {
    out += "\nThe bodies' derived values that differ:\n";
    table.AppendTo(out);
  } else {
    out += "\nNo body's derived value (nakshatra, pada, division signs, house, motion, sub lord) differs.\n";
  }
  if (!comparison.HouseNote.empty()) out += comparison.HouseNote + "\n";
}

void AppendDasa(const ChartComparison& comparison, std::string& out) {
  out += "\nDasa balance: A " + comparison.Balance.A + ", B " + comparison.Balance.B +
         (comparison.Balance.Differs() ? "  *" : "") + "\n";
  TextTable table({"Maha A", "Ends A", "Maha B", "Ends B", "Shift (days)", ""});
  for (std::size_t i = 0; i < comparison.Dasa.size(); ++i) {
    if (!EndsMahaDasa(comparison.Dasa, i)) continue;
    const DasaRowComparison& row = comparison.Dasa[i];
    table.AddRow({row.MahaA, row.EndA, row.MahaB, row.EndB, std::to_string(row.ShiftDays), row.Differs() ? "*" : ""});
  }
  table.AppendTo(out);
}

void WriteChoice(JsonWriter& json, std::string_view key, const ChartInput& input) {
  json.Key(key);
  json.BeginObject();
  json.Key("Ephemeris");
  json.Utf8String(EphemerisName(input.settings.Ephemeris));
  json.Key("Ayanamsa");
  json.Integer(AyanamsaCodeOf(input.birth, input.settings));
  json.Key("AyanamsaName");
  json.Utf8String(AyanamsaNameOf(input.birth, input.settings));
  json.Key("Node");
  json.Utf8String(NodeName(input.settings.Node));
}

void WritePair(JsonWriter& json, const ValuePair& value) {
  json.Key("A");
  json.Cp1252String(value.A);
  json.Key("B");
  json.Cp1252String(value.B);
  json.Key("Differs");
  json.Bool(value.Differs());
}

void WriteBodies(JsonWriter& json, const ChartComparison& comparison) {
  json.Key("Bodies");
  json.BeginArray();
  for (const auto& body : comparison.Bodies) {
    json.BeginObject();
    json.Key("Body");
    json.Utf8String(BodyName(body.Body));
    json.Key("LongitudeA");
    json.Number(body.LongitudeA);
    json.Key("LongitudeB");
    json.Number(body.LongitudeB);
    json.Key("DifferenceArcSeconds");
    json.Number(body.DifferenceArcSeconds);
    json.Key("Values");
    json.BeginArray();
    for (const ValuePair& value : body.Values) {
      json.BeginObject();
      json.Key("Name");
      json.Utf8String(value.Name);
      WritePair(json, value);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

void WriteDasaSide(JsonWriter& json, std::string_view key, const std::string& maha, const std::string& antar,
                   const std::string& end) {
  json.Key(key);
  json.BeginObject();
  json.Key("Maha");
  json.Cp1252String(maha);
  json.Key("Antar");
  json.Cp1252String(antar);
  json.Key("End");
  json.Cp1252String(end);
  json.EndObject();
}

void WriteDasa(JsonWriter& json, const ChartComparison& comparison) {
  json.Key("DasaBalance");
  json.BeginObject();
  WritePair(json, comparison.Balance);
  json.EndObject();
  json.Key("Dasa");
  json.BeginArray();
  for (const DasaRowComparison& row : comparison.Dasa) {
    json.BeginObject();
    json.Key("Row");
    json.Integer(row.Row);
    WriteDasaSide(json, "A", row.MahaA, row.AntarA, row.EndA);
    WriteDasaSide(json, "B", row.MahaB, row.AntarB, row.EndB);
    json.Key("ShiftDays");
    json.Integer(row.ShiftDays);
    json.Key("Differs");
    json.Bool(row.Differs());
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

void AppendCompareText(const CompareRequest& request, const ChartComparison& comparison, std::string& out) {
  out += "A: " + ChoiceText(request.a) + "\n";
  out += "B: " + ChoiceText(request.b) + "\n\n";
  AppendLongitudes(comparison, out);
  AppendDifferingValues(comparison, out);
  AppendDasa(comparison, out);
  out += "\n" + std::to_string(comparison.DifferingValues) + " derived values and dasa rows differ.\n";
}

void AppendCompareJson(const CompareRequest& request, const ChartComparison& comparison, std::string& out) {
  JsonWriter json(out);
  json.BeginObject();
  WriteChoice(json, "A", request.a);
  json.EndObject();
  WriteChoice(json, "B", request.b);
  json.EndObject();
  json.Key("AyanamsaDegrees");
  json.BeginArray();
  json.Number(comparison.AyanamsaA);
  json.Number(comparison.AyanamsaB);
  json.EndArray();
  WriteBodies(json, comparison);
  WriteDasa(json, comparison);
  json.Key("DifferingValues");
  json.Integer(comparison.DifferingValues);
  if (!comparison.HouseNote.empty()) {
    json.Key("HouseNote");
    json.Utf8String(comparison.HouseNote);
  }
  json.EndObject();
}

void AppendCompareFailureJson(const CompareRequest& request, const horoscope::THorosVCL& a,
                              const horoscope::THorosVCL& b, std::string& out) {
  JsonWriter json(out);
  json.BeginObject();
  for (const auto& [key, input, chart] : {std::tuple{"A", &request.a, &a}, std::tuple{"B", &request.b, &b}}) {
    WriteChoice(json, key, *input);
    json.Key("Calculated");
    json.Bool(chart->Calculated);
    if (!chart->Calculated) {
      json.Key("Failure");
      json.Utf8String(chart->FailureReason);
    }
    json.EndObject();
  }
  json.EndObject();
}

}  // namespace orvano::cli
