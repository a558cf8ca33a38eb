#include "chart/body_lines.h"

#include <algorithm>
#include <vector>

namespace orvano::chart {
namespace {

std::vector<std::string> Abbreviations(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = text.find_first_not_of(' ');
  while (start != std::string::npos) {
    const std::size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    start = text.find_first_not_of(' ', end);
  }
  return words;
}

// Width of the text without its trailing spaces.
int InkWidth(Canvas& canvas, const std::string& line) {
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? 0 : canvas.TextWidth(line.substr(0, last + 1));
}

int LeftEdge(Canvas& canvas, const std::string& line, Point at, LineAnchor anchor) {
  return anchor == LineAnchor::TopLeft ? at.x : at.x - canvas.TextWidth(line) / 2;
}

// The widest ink that a line anchored at `at` can have inside the frame.
int RoomWidth(Point at, LineAnchor anchor, const FrameInside& inside) {
  if (anchor == LineAnchor::TopLeft) return inside.right - std::max(at.x, inside.left);
  return 2 * std::min(at.x - inside.left, inside.right - at.x);
}

// Abbreviations gathered greedily into lines whose ink fits `room`; an
// abbreviation wider than the room gets a line of its own.
std::vector<std::string> BrokenLines(Canvas& canvas, const std::vector<std::string>& words,
                                     int room) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    const std::string longer = line + word + ' ';
    if (!line.empty() && InkWidth(canvas, longer) > room) {
      lines.push_back(line);
      line = word + ' ';
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void WriteBodyLine(Canvas& canvas, const std::string& text, Point at, LineAnchor anchor,
                   const FrameInside& inside) {
  const int height = canvas.TextHeight(text);
  const int left = LeftEdge(canvas, text, at, anchor);
  if (left >= inside.left && left + InkWidth(canvas, text) <= inside.right &&
      at.y >= inside.top && at.y + height <= inside.bottom) {
    canvas.TextOut(left, at.y, text);
    return;
  }
  const std::vector<std::string> lines =
      BrokenLines(canvas, Abbreviations(text), RoomWidth(at, anchor, inside));
  // Lines that would pass the bottom move up together, never above the top.
  const int blockHeight = static_cast<int>(lines.size()) * height;
  int top = std::max(std::min(at.y, inside.bottom - blockHeight), inside.top);
  for (const std::string& line : lines) {
    const int x = LeftEdge(canvas, line, at, anchor);
    canvas.TextOut(std::max(inside.left, std::min(x, inside.right - InkWidth(canvas, line))), top,
                   line);
    top += height;
  }
}

}  // namespace orvano::chart
