// Any bytes read as a ".jhd" birth file and as a CSV file of charts: every
// answer is a chart or a message, never a crash, and every text handed on is
// valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "birthfiles/csv_charts.h"
#include "birthfiles/jhd_format.h"
#include "birthfiles/text_decoding.h"

namespace {

void RequireValid(const std::string& text) {
  if (!orvano::birthfiles::IsValidUtf8(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = orvano::birthfiles::DecodeFileText(bytes);
  RequireValid(text);
  std::string error;
  if (const auto chart = orvano::birthfiles::ParseJhd(text, error)) {
    for (const auto& named : orvano::birthfiles::kNamedBoxes) RequireValid(chart->boxes.*named.box);
  } else if (error.empty()) {
    std::abort();
  }
  std::istringstream in(bytes);
  orvano::birthfiles::CsvChartReader reader(in);
  if (!reader.ReadHeader()) return 0;
  while (const auto row = reader.Next()) {
    if (row->boxes) {
      for (const auto& named : orvano::birthfiles::kNamedBoxes) RequireValid((*row->boxes).*named.box);
    } else if (row->error.empty()) {
      std::abort();
    }
  }
  return 0;
}
