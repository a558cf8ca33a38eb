// Turning each CSV row into the JSON object of a batch line.
#include "cli/csv_batch_lines.h"

#include <regex>
#include <utility>

#include "cli/json_writer.h"
#include "cli/number_text.h"

namespace orvano::cli {
namespace {

// A number where the text is one, so that the batch reader checks its range;
// otherwise the text, which the reader refuses naming the key.
void WriteValue(JsonWriter& json, const std::string& text) {
  static const std::regex kWhole("[+-]?[0-9]{1,18}");
  if (std::regex_match(text, kWhole)) {
    json.Integer(std::stoll(text));
  } else if (const auto number = ParseFiniteNumber(text)) {
    json.Number(*number);
  } else if (text == "true" || text == "false") {
    json.Bool(text == "true");
  } else {
    json.Utf8String(text);
  }
}

// The batch line's Zone holds the zone plus the correction.
void WriteZone(JsonWriter& json, const birthfiles::BirthBoxes& boxes) {
  const auto zone = ParseFiniteNumber(boxes.zone);
  const auto correction = ParseFiniteNumber(boxes.correction);
  if (zone && correction && *correction != 0.0) {
    json.Number(*zone + *correction);
  } else if (!correction) {
    json.Utf8String("correction '" + boxes.correction + "' is not a number");
  } else {
    WriteValue(json, boxes.zone);
  }
}

struct BirthKey {
  std::string_view key;
  std::string birthfiles::BirthBoxes::*box;
};
constexpr BirthKey kBirthKeys[] = {
    {"Day", &birthfiles::BirthBoxes::day},       {"Month", &birthfiles::BirthBoxes::month},
    {"Year", &birthfiles::BirthBoxes::year},     {"Hour", &birthfiles::BirthBoxes::hour},
    {"Minute", &birthfiles::BirthBoxes::minute}, {"Latitude", &birthfiles::BirthBoxes::latitude},
    {"Longitude", &birthfiles::BirthBoxes::longitude},
};

}  // namespace

CsvBatchLines::CsvBatchLines(std::istream& in, std::function<bool(std::string_view)> isBatchKey)
    : reader_(in), isBatchKey_(std::move(isBatchKey)) {}

std::optional<BatchLineText> CsvBatchLines::Next() {
  if (ended_) return std::nullopt;
  if (!started_) {
    started_ = true;
    if (!reader_.ReadHeader()) {
      ended_ = true;
      return BatchLineText{{}, reader_.error()};
    }
  }
  const auto row = reader_.Next();
  if (!row) {
    ended_ = true;
    if (reader_.error().empty()) return std::nullopt;
    return BatchLineText{{}, reader_.error()};
  }
  if (!row->boxes) return BatchLineText{{}, row->error};
  const birthfiles::BirthBoxes& boxes = *row->boxes;
  BatchLineText line;
  JsonWriter json(line.json);
  json.BeginObject();
  for (const BirthKey& field : kBirthKeys) {
    json.Key(field.key);
    WriteValue(json, boxes.*field.box);
  }
  json.Key("Zone");
  WriteZone(json, boxes);
  const auto& columns = reader_.ignoredColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!isBatchKey_(columns[i]) || row->otherFields[i].empty()) continue;
    json.Key(columns[i]);
    // "true" is a node's name there, not a truth value.
    if (columns[i] == "Node") {
      json.Utf8String(row->otherFields[i]);
    } else {
      WriteValue(json, row->otherFields[i]);
    }
  }
  json.EndObject();
  return line;
}

}  // namespace orvano::cli
