// Canvas: the small 2-D drawing surface that the charts and the Celtic wheel
// draw on. It keeps the classic stateful model — a pen, a brush, a font and a
// pen position that the drawing calls use — so drawing code reads like the
// drawing it describes. Two implementations: QtCanvas (QPainter: screen, PNG,
// SVG) and RecordingCanvas (records every call for tests).
//
// Coordinates are integer pixels, x to the right, y downwards. Texts are
// single-byte Windows-1252 texts, like the engine's.
#pragma once

#include <cstdint>
#include <string>

namespace orvano::chart {

// A plain colour 0x00BBGGRR (blue in the high byte, red in the low byte), or a
// system colour: the index of a system colour with the top bit set.
using TColor = std::uint32_t;

constexpr TColor Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{red} | (TColor{green} << 8) | (TColor{blue} << 16);
}
constexpr std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c & 0xFFu); }
constexpr std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFFu); }
constexpr std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFFu); }

constexpr TColor kSystemColorFlag = 0x80000000u;
constexpr bool IsSystemColor(TColor c) { return (c & kSystemColorFlag) != 0; }
constexpr int SystemColorIndex(TColor c) { return static_cast<int>(c & 0xFFu); }

constexpr TColor kBlack = Rgb(0, 0, 0);
constexpr TColor kWhite = Rgb(255, 255, 255);
constexpr TColor kPureRed = Rgb(255, 0, 0);
constexpr TColor kPureBlue = Rgb(0, 0, 255);
// System colours by their classic indices.
constexpr TColor kSystemWindow = kSystemColorFlag | 5u;
constexpr TColor kSystemWindowText = kSystemColorFlag | 8u;
constexpr TColor kSystemButtonFace = kSystemColorFlag | 15u;
constexpr TColor kSystemButtonText = kSystemColorFlag | 18u;

enum class PenStyle : std::uint8_t { Solid, Dotted };

struct Pen {
  TColor color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  bool operator==(const Pen&) const = default;
};

enum class BrushStyle : std::uint8_t { Solid, Clear };

struct Brush {
  TColor color = kWhite;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const Brush&) const = default;
};

// Font style bits.
enum FontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum class FontPitch : std::uint8_t { Default, Fixed, Variable };

constexpr int kDefaultCharset = 1;
// Points are converted to pixels at the classic screen resolution.
constexpr int kPixelsPerInch = 96;

struct Font {
  std::string name = "Arial";
  // Character height in pixels, internal leading excluded.
  int height = 11;
  TColor color = kSystemWindowText;
  std::uint8_t style = 0;  // FontStyle bits
  FontPitch pitch = FontPitch::Default;
  int charset = kDefaultCharset;
  // Angle of the base line (escapement) and of each character (orientation),
  // in tenths of a degree, counter-clockwise on the screen from the three
  // o'clock direction. As on the classic canvas in its compatible mode, the
  // characters turn with the base line; the orientation is recorded only.
  int escapement = 0;
  int orientation = 0;

  // Size in points: height = points * 96 / 72, rounded to nearest.
  int Size() const;
  void SetSize(int points);
  bool operator==(const Font&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Drawing state, read by every drawing call.
  Pen pen;
  Brush brush;
  Font font;
  // When false, text output first fills its box with the brush colour (if the
  // brush is solid); when true the text is drawn on what is already there.
  bool transparentText = false;

  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // Line from the pen position to (x, y), which becomes the pen position.
  void LineTo(int x, int y);
  Point PenPos() const { return penPos_; }

  // Rectangle with corners (x1, y1) and (x2, y2): the outline is drawn with
  // the pen on the columns x1 and x2 - 1 and the rows y1 and y2 - 1 (the
  // right and bottom edge excluded, as the classic canvas does); the inside
  // is filled with the brush unless the brush is clear.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  // Ellipse inscribed in the same box, outlined with the pen and filled with
  // the brush.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Text in the current font with the top-left corner of its box at (x, y).
  // A font with an escapement turns the text about that corner.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

 protected:
  virtual void Line(Point from, Point to) = 0;

 private:
  Point penPos_{};
};

}  // namespace orvano::chart
