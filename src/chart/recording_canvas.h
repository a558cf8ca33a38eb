// RecordingCanvas: a Canvas that draws nothing and records every drawing
// call with the drawing state of that moment, so that tests can check exact
// coordinates, texts, fonts and colours.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "chart/canvas.h"

namespace orvano::chart {

struct RecordedLine {
  Point from;
  Point to;
  Pen pen;
};

enum class ShapeKind : std::uint8_t { Rectangle, Ellipse };

struct RecordedShape {
  ShapeKind kind = ShapeKind::Rectangle;
  Point topLeft;
  Point bottomRight;
  Pen pen;
  Brush brush;
};

struct RecordedText {
  Point at;
  std::string text;
  Font font;
  bool transparent = false;
};

using RecordedCall = std::variant<RecordedLine, RecordedShape, RecordedText>;

class RecordingCanvas final : public Canvas {
 public:
  // Fixed metrics that depend only on the font height: every character is
  // CharWidth wide, every text font.height + 2 high.
  static int CharWidth(const Font& font);

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;

  const std::vector<RecordedCall>& Calls() const { return calls_; }
  std::vector<RecordedLine> Lines() const;
  std::vector<RecordedShape> Shapes() const;
  std::vector<RecordedText> Texts() const;
  void Clear() { calls_.clear(); }

 protected:
  void Line(Point from, Point to) override;

 private:
  std::vector<RecordedCall> calls_;
};

}  // namespace orvano::chart
