// Writing a chart's body line ("Su Mo Ju ") so that it stays whole inside
// the chart's frame: a line that fits where its layout puts it is written
// there unchanged; a longer one is broken, between abbreviations, into lines
// that fit, the first in the line's own place and the others below it.
#pragma once

#include <cstdint>
#include <string>

#include "chart/canvas.h"

namespace orvano::chart {

// The pixels inside the chart's frame: left and top inclusive, right and
// bottom exclusive.
struct FrameInside {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Inside the frame drawn from (1, 1) to (W, H), whose outline takes the
// columns 1 and W - 1 and the rows 1 and H - 1.
constexpr FrameInside InsideFrame(int W, int H) { return {2, 2, W - 1, H - 1}; }

// How a layout places a body line: by its top-left corner, or by the
// middle of its top edge (the text's own width, trailing space included,
// halved and taken off as the layout always has).
enum class LineAnchor : std::uint8_t { TopLeft, TopCentre };

// Writes `text` at `at` (anchored as given) in the canvas font. Only the
// text's ink counts for fitting, so a trailing space may touch the frame.
void WriteBodyLine(Canvas& canvas, const std::string& text, Point at, LineAnchor anchor,
                   const FrameInside& inside);

}  // namespace orvano::chart
