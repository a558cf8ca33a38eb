#include "cli/annual_batch.h"

#include <nlohmann/json.hpp>

#include "cli/annual_output.h"
#include "cli/batch_input.h"

namespace orvano::cli {
namespace {

using nlohmann::json;

constexpr std::string_view kAnnualKey = "Annual";
constexpr long long kMaxAge = 2000;

}  // namespace

std::optional<LineOutcome> AppendAnnualLineResult(const json& line, std::string& out) {
  if (!line.contains(kAnnualKey)) return std::nullopt;
  const json& age = line[std::string(kAnnualKey)];
  if (!age.is_number_integer() || age.get<long long>() < 0 || age.get<long long>() > kMaxAge)
    return AppendBatchError("Annual: must be a whole number of completed years, 0.." + std::to_string(kMaxAge), out);
  analysis::annual::AnnualRequest request;
  request.age = static_cast<int>(age.get<long long>());
  json chart = line;
  chart.erase(std::string(kAnnualKey));
  std::string error;
  const auto input = ReadBatchObject(chart, error);
  if (!input) return AppendBatchError(error, out);

  return AppendGuarded(out, [&] {
    horoscope::THorosVCL natal;
    natal.Calculate(input->birth, input->full, input->settings);
    if (!natal.Calculated) return AppendBatchError("the natal chart could not be calculated: " + natal.FailureReason, out);
    const auto annual = analysis::annual::CastAnnual(natal, request, error);
    if (!annual) return AppendBatchError("Annual: " + error, out);
    AppendAnnualJson({*annual, request}, out);
    out += '\n';
    return LineOutcome::Calculated;
  });
}

}  // namespace orvano::cli
