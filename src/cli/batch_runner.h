// The batch command: NDJSON charts in, NDJSON results out, in input order,
// computed on several threads. Input is read in chunks and only a few chunks
// are in flight at once, so memory stays bounded however long the input is.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

namespace orvano::cli {

// Each thread keeps a few chunks of results in flight, so the thread count
// bounds the memory a run takes.
inline constexpr int kMaxBatchThreads = 64;

struct BatchOptions {
  int threads = 1;
  std::size_t linesPerChunk = 64;
  std::size_t maxLineBytes = std::size_t{1} << 20;
  // The input is a CSV file of charts (a header row, one chart a row)
  // instead of JSON lines.
  bool csv = false;
};

struct BatchSummary {
  std::size_t calculated = 0;
  std::size_t notCalculated = 0;  // valid input, but the calculation failed
  std::size_t badLines = 0;
  bool readFailed = false;
  bool writeFailed = false;

  bool AllCalculated() const {
    return notCalculated == 0 && badLines == 0 && !readFailed && !writeFailed;
  }
};

// The default of --threads: one per hardware thread, within the limit.
int DefaultBatchThreads();

BatchSummary RunBatch(std::istream& in, std::ostream& out, const BatchOptions& options);

}  // namespace orvano::cli
