// The bytes of a birth-data file, read only when it is a plain file of at
// most a given size: a FIFO, a device or a folder would hang the reader, fill
// the memory or read as an empty file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace orvano::birthfiles {

// A single chart's file is far smaller; a CSV of many charts may be larger.
inline constexpr std::size_t kChartFileLimit = std::size_t{1} << 20;     // 1 MiB
inline constexpr std::size_t kChartListFileLimit = std::size_t{256} << 20;  // 256 MiB

// What a file longer than the limit gives: an error, or its first `limit`
// bytes (a one-chart file holds nothing of use further on: the window reads
// the start of a long ".orv" file too).
enum class BeyondLimit { kRefuse, kReadTheStart };

// Nothing on failure; error then says what is wrong ("'x' is not a plain file"
// for a folder, a device or a FIFO, "'x' is larger than 1 MiB", "cannot open 'x': reason").
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t limit, std::string& error,
                                         BeyondLimit beyond = BeyondLimit::kRefuse);

}  // namespace orvano::birthfiles
