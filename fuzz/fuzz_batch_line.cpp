// One line of batch input, whatever its bytes: it gives exactly one output
// line, a chart or an error, and never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/batch_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  if (line.find('\n') != std::string_view::npos) return 0;  // the reader splits lines first
  std::string out;
  orvano::cli::AppendBatchLineResult(line, out);
  if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1) std::abort();
  return 0;
}
