// Text and JSON of the sensitivity map.
#include "cli/sensitivity_output.h"

#include "cli/chart_json.h"
#include "cli/json_writer.h"

namespace orvano::cli {
namespace {

using analysis::FactorTimeline;
using analysis::SensitivityMap;

std::string TimeText(const SensitivityMap& map, long long offset) {
  return analysis::IsoText(analysis::Shifted(map.stated, offset));
}

std::string ValueText(std::size_t factor, int value) {
  return analysis::FactorValueText(analysis::SensitivityFactors()[factor].kind, value);
}

void AppendFactorText(const SensitivityMap& map, std::size_t f, std::string& out) {
  const FactorTimeline& factor = map.factors[f];
  out += analysis::SensitivityFactors()[f].name + ": " + ValueText(f, factor.atBirth);
  const analysis::FactorChange* nearest = factor.Nearest();
  if (nearest == nullptr) {
    out += "; no change within the window\n";
    return;
  }
  out += std::string("; ") + (factor.fragile ? "FRAGILE, " : "") + "nearest change " + analysis::OffsetText(nearest->offset) + '\n';
  for (const analysis::FactorChange& change : factor.changes)
    out += "  " + TimeText(map, change.offset) + "  " + ValueText(f, change.before) + " -> " + ValueText(f, change.after) + '\n';
}

// "KP cusp sub lords, Placidus houses" and the house note, on lines of their own.
std::string CuspHeading(const SensitivityMap& map) {
  std::string text = "KP cusp sub lords, " + std::string(analysis::HouseSystemName(map.cuspSystem)) + " houses";
  if (!map.houseNote.empty()) text += ": " + map.houseNote;
  if (map.cuspsEverySecond) text += "; the cusps can turn back here, so each second was read";
  return text + '\n';
}

void WriteFactor(JsonWriter& json, const SensitivityMap& map, std::size_t f) {
  const FactorTimeline& factor = map.factors[f];
  json.BeginObject();
  json.Key("Name");
  json.Utf8String(analysis::SensitivityFactors()[f].name);
  json.Key("AtBirth");
  json.Utf8String(ValueText(f, factor.atBirth));
  json.Key("Fragile");
  json.Bool(factor.fragile);
  json.Key("NearestChangeSeconds");
  if (const analysis::FactorChange* nearest = factor.Nearest()) {
    json.Integer(nearest->offset);
  } else {
    json.Null();
  }
  json.Key("Changes");
  json.BeginArray();
  for (const analysis::FactorChange& change : factor.changes) {
    json.BeginObject();
    json.Key("Time");
    json.Utf8String(TimeText(map, change.offset));
    json.Key("OffsetSeconds");
    json.Integer(change.offset);
    json.Key("Before");
    json.Utf8String(ValueText(f, change.before));
    json.Key("After");
    json.Utf8String(ValueText(f, change.after));
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

}  // namespace

void AppendSensitivityText(const horoscope::THorosVCL& /*stated*/, const SensitivityMap& map, std::string& out) {
  out += "Birth time " + analysis::IsoText(map.stated) + ", window " + TimeText(map, -map.windowSeconds) + " to " +
         TimeText(map, map.windowSeconds) + " (the birth's own clock)\n";
  out += "Fragile: a change within 5 minutes of the birth time. Divisions: D1 D3 D7 D9 D10 D12 D16.\n\n";
  for (std::size_t f = 0; f < map.factors.size(); ++f) {
    if (f == analysis::FirstCuspFactor()) out += CuspHeading(map);
    AppendFactorText(map, f, out);
  }
}

void AppendSensitivityJson(const horoscope::THorosVCL& stated, const SensitivityMap* map, std::string& out) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("Calculated");
  json.Bool(map != nullptr);
  WriteChartInput(json, stated);
  if (map != nullptr) {
    json.Key("BirthTime");
    json.Utf8String(analysis::IsoText(map->stated));
    json.Key("WindowSeconds");
    json.Integer(map->windowSeconds);
    json.Key("From");
    json.Utf8String(TimeText(*map, -map->windowSeconds));
    json.Key("To");
    json.Utf8String(TimeText(*map, map->windowSeconds));
    json.Key("Factors");
    json.BeginArray();
    for (std::size_t f = 0; f < map->factors.size(); ++f) WriteFactor(json, *map, f);
    json.EndArray();
    json.Key("HouseSystem");
    json.Utf8String(analysis::HouseSystemName(map->cuspSystem));
    if (!map->houseNote.empty()) {
      json.Key("HouseNote");
      json.Utf8String(map->houseNote);
    }
  }
  json.EndObject();
}

}  // namespace orvano::cli
