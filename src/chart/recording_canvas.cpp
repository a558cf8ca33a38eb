#include "chart/recording_canvas.h"

#include <algorithm>

namespace orvano::chart {
namespace {

template <typename T>
std::vector<T> Only(const std::vector<RecordedCall>& calls) {
  std::vector<T> result;
  for (const RecordedCall& call : calls)
    if (const T* item = std::get_if<T>(&call)) result.push_back(*item);
  return result;
}

}  // namespace

int RecordingCanvas::CharWidth(const Font& font) { return std::max(1, font.height / 2); }

void RecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  calls_.emplace_back(RecordedShape{ShapeKind::Rectangle, {x1, y1}, {x2, y2}, pen, brush});
}

void RecordingCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  calls_.emplace_back(RecordedShape{ShapeKind::Ellipse, {x1, y1}, {x2, y2}, pen, brush});
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
  calls_.emplace_back(RecordedText{{x, y}, text, font, transparentText});
}

int RecordingCanvas::TextWidth(const std::string& text) {
  return static_cast<int>(text.size()) * CharWidth(font);
}

int RecordingCanvas::TextHeight(const std::string&) { return font.height + 2; }

void RecordingCanvas::Line(Point from, Point to) {
  calls_.emplace_back(RecordedLine{from, to, pen});
}

std::vector<RecordedLine> RecordingCanvas::Lines() const { return Only<RecordedLine>(calls_); }
std::vector<RecordedShape> RecordingCanvas::Shapes() const { return Only<RecordedShape>(calls_); }
std::vector<RecordedText> RecordingCanvas::Texts() const { return Only<RecordedText>(calls_); }

}  // namespace orvano::chart
