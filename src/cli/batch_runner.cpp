#include "cli/batch_runner.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "cli/csv_batch_lines.h"
#include "cli/line_reader.h"

namespace orvano::cli {
namespace {

struct InputLine {
  std::string text;
  std::string error;  // a line answered with this error instead
};

struct Chunk {
  std::vector<InputLine> lines;
  std::string output;
  BatchSummary counts;
  bool done = false;  // guarded by the workers' mutex while submitted

  // Empties the chunk for the next lines; the output keeps its capacity, so a
  // long run does not allocate and fault in fresh pages for every chunk.
  void Reuse() {
    lines.clear();
    output.clear();
    counts = {};
    done = false;
  }
};

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

void ProcessChunk(Chunk& chunk) {
  for (const InputLine& line : chunk.lines) {
    const LineOutcome outcome = line.error.empty() ? AppendBatchLineResult(line.text, chunk.output)
                                                   : AppendBatchError(line.error, chunk.output);
    switch (outcome) {
      case LineOutcome::Calculated: ++chunk.counts.calculated; break;
      case LineOutcome::NotCalculated: ++chunk.counts.notCalculated; break;
      case LineOutcome::BadLine: ++chunk.counts.badLines; break;
    }
  }
}

// Threads that process submitted chunks in any order; the caller waits for
// the chunk it needs next.
class ChunkWorkers {
 public:
  explicit ChunkWorkers(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  }

  ~ChunkWorkers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    workAvailable_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  ChunkWorkers(const ChunkWorkers&) = delete;
  ChunkWorkers& operator=(const ChunkWorkers&) = delete;

  void Submit(Chunk& chunk) {
    {
      const std::lock_guard lock(mutex_);
      pending_.push_back(&chunk);
    }
    workAvailable_.notify_one();
  }

  void WaitUntilDone(const Chunk& chunk) {
    std::unique_lock lock(mutex_);
    chunkDone_.wait(lock, [&chunk] { return chunk.done; });
  }

 private:
  void Work() {
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        workAvailable_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;
        chunk = pending_.front();
        pending_.pop_front();
      }
      ProcessChunk(*chunk);
      {
        const std::lock_guard lock(mutex_);
        chunk->done = true;
      }
      chunkDone_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable chunkDone_;
  std::deque<Chunk*> pending_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// Where the lines come from: JSON lines as they are, or the rows of a CSV
// file made into such lines.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next non-blank line; false at the end of the input.
  virtual bool Next(InputLine& line) = 0;
  virtual bool Failed() const = 0;
};

class JsonLineSource final : public LineSource {
 public:
  JsonLineSource(std::istream& in, std::size_t maxLineBytes) : reader_(in, maxLineBytes), maxLineBytes_(maxLineBytes) {}

  bool Next(InputLine& line) override {
    for (;;) {
      switch (reader_.Next(line.text)) {
        case LineReader::Status::End: return false;
        case LineReader::Status::TooLong:
          line.text.clear();
          line.error = "line longer than " + std::to_string(maxLineBytes_) + " bytes";
          return true;
        case LineReader::Status::Line:
          if (IsBlank(line.text)) continue;
          line.error.clear();
          return true;
      }
    }
  }
  bool Failed() const override { return reader_.Failed(); }

 private:
  LineReader reader_;
  std::size_t maxLineBytes_;
};

class CsvLineSource final : public LineSource {
 public:
  explicit CsvLineSource(std::istream& in) : in_(in), rows_(in, IsBatchKey) {}

  bool Next(InputLine& line) override {
    auto row = rows_.Next();
    if (!row) return false;
    line.text = std::move(row->json);
    line.error = std::move(row->error);
    return true;
  }
  bool Failed() const override { return in_.bad(); }

 private:
  std::istream& in_;
  CsvBatchLines rows_;
};

// Fills the chunk with up to linesPerChunk lines; false at the end of the input.
bool ReadChunk(LineSource& source, std::size_t linesPerChunk, Chunk& chunk) {
  InputLine line;
  while (chunk.lines.size() < linesPerChunk) {
    if (!source.Next(line)) return false;
    chunk.lines.push_back(std::move(line));
  }
  return true;
}

void Add(BatchSummary& total, const BatchSummary& part) {
  total.calculated += part.calculated;
  total.notCalculated += part.notCalculated;
  total.badLines += part.badLines;
}

}  // namespace

int DefaultBatchThreads() {
  const unsigned hardware = std::thread::hardware_concurrency();  // 0 when unknown
  return static_cast<int>(std::clamp(hardware, 1u, static_cast<unsigned>(kMaxBatchThreads)));
}

BatchSummary RunBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
  const int threads = std::clamp(options.threads, 1, kMaxBatchThreads);
  const std::size_t linesPerChunk = std::max<std::size_t>(1, options.linesPerChunk);
  // Enough chunks in flight to keep every thread busy while the oldest is
  // written, and no more: memory grows with the threads, not with the input.
  const std::size_t maxChunksInFlight = 2 * static_cast<std::size_t>(threads) + 2;

  BatchSummary summary;
  std::unique_ptr<LineSource> source;
  if (options.csv) {
    source = std::make_unique<CsvLineSource>(in);
  } else {
    source = std::make_unique<JsonLineSource>(in, options.maxLineBytes);
  }
  std::vector<std::unique_ptr<Chunk>> written;  // for reuse
  // Declared after the chunks' owners, so the workers stop before the chunks go.
  std::deque<std::unique_ptr<Chunk>> inFlight;
  ChunkWorkers workers(threads);
  bool inputLeft = true;
  for (;;) {
    while (inputLeft && inFlight.size() < maxChunksInFlight) {
      std::unique_ptr<Chunk> chunk;
      if (written.empty()) {
        chunk = std::make_unique<Chunk>();
      } else {
        chunk = std::move(written.back());
        written.pop_back();
        chunk->Reuse();
      }
      inputLeft = ReadChunk(*source, linesPerChunk, *chunk);
      if (chunk->lines.empty()) break;
      workers.Submit(*chunk);
      inFlight.push_back(std::move(chunk));
    }
    if (inFlight.empty()) break;
    const Chunk& oldest = *inFlight.front();
    workers.WaitUntilDone(oldest);
    Add(summary, oldest.counts);
    if (!summary.writeFailed) {
      out.write(oldest.output.data(), static_cast<std::streamsize>(oldest.output.size()));
      summary.writeFailed = !out;
      // Nobody reads the results any more: finish what is in flight, read no more.
      if (summary.writeFailed) inputLeft = false;
    }
    written.push_back(std::move(inFlight.front()));
    inFlight.pop_front();
  }
  out.flush();
  summary.writeFailed = summary.writeFailed || !out;
  summary.readFailed = source->Failed();
  return summary;
}

}  // namespace orvano::cli
