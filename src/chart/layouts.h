// The three chart layouts, drawn by TRashi::PaintChart. W and H are the
// client width and height less one.
#pragma once

#include <array>
#include <string>

#include "chart/canvas.h"
#include "chart/rashi.h"

namespace orvano::chart {

// The bodies of each sign 1..12 as one line ("Su Mo "); index 0 unused.
using SignTexts = std::array<std::string, 13>;

// The outer rectangle filled with the background colour of the moment; it
// leaves the pen that every later line of a style uses.
void DrawFrame(const TRashi& chart, Canvas& canvas, int W, int H);

void DrawSouth(const TRashi& chart, Canvas& canvas, const SignTexts& signText, int W, int H);
void DrawEast(const TRashi& chart, Canvas& canvas, const SignTexts& signText, int W, int H);
// Rewrites the Asp fields of the chosen planet when it draws aspect lines.
void DrawNorth(TRashi& chart, Canvas& canvas, int W, int H);

}  // namespace orvano::chart
