#include "cli/batch_line.h"

#include "cli/annual_batch.h"
#include "cli/batch_input.h"
#include "cli/batch_match.h"
#include "cli/dasa_batch.h"
#include "cli/chart_json.h"
#include "cli/json_writer.h"
#include "cli/plain_batch_line.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

LineOutcome AppendBatchError(std::string_view message, std::string& out) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("error");
  json.Utf8String(message);
  json.EndObject();
  out += '\n';
  return LineOutcome::BadLine;
}

namespace {

LineOutcome AppendChart(const ChartInput& input, std::string& out) {
  return AppendGuarded(out, [&] {
    horoscope::THorosVCL horoscope;
    horoscope.Calculate(input.birth, input.full, input.settings);
    AppendChartJson(horoscope, out, input.analysis);
    out += '\n';
    return horoscope.Calculated ? LineOutcome::Calculated : LineOutcome::NotCalculated;
  });
}

}  // namespace

LineOutcome AppendBatchLineResult(std::string_view line, std::string& out) {
  // Nearly every line is a plain chart; any other is parsed once, then read
  // as a match, an annual chart, a dasa or a chart.
  if (const auto plain = ReadPlainBatchLine(line)) return AppendChart(*plain, out);
  std::string error;
  const auto object = ParseBatchObject(line, error);
  if (!object) return AppendBatchError(error, out);
  if (const auto matchOutcome = AppendMatchLineResult(line, *object, out)) return *matchOutcome;
  if (const auto annualOutcome = AppendAnnualLineResult(*object, out)) return *annualOutcome;
  if (const auto dasaOutcome = AppendDasaLineResult(*object, out)) return *dasaOutcome;
  const auto input = ReadBatchObject(*object, error);
  if (!input) return AppendBatchError(error, out);
  return AppendChart(*input, out);
}

}  // namespace orvano::cli
