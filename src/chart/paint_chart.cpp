// TRashi::PaintChart: the steps common to every style, then the style.
#include <algorithm>

#include "chart/chart_tables.h"
#include "chart/layouts.h"
#include "chart/rashi.h"

namespace orvano::chart {

void TRashi::UseOwnArialFonts() {
  Font arial;
  arial.name = "Arial";
  arial.height = 11;
  arial.color = kSystemButtonText;
  ownNumberFont_ = arial;
  ownPlanetFont_ = arial;
  numberFont_ = &ownNumberFont_;
  planetFont_ = &ownPlanetFont_;
}

void TRashi::PaintChart(Canvas& canvas) {
  canvas.font = font_;
  canvas.brush = {color_, BrushStyle::Solid};
  CopySigns(true);
  ComputeAspects();
  if (!numberFont_) numberFont_ = &font_;
  if (!planetFont_) planetFont_ = &font_;

  SignTexts signText;
  for (const BodyTag& tag : kSouthEastBodyTags) {
    const int sign = Z(tag.field);
    const auto body = static_cast<std::size_t>(
        std::find(kZFieldOfBody.begin(), kZFieldOfBody.end(), tag.field) - kZFieldOfBody.begin());
    if (IsSign(sign)) signText[static_cast<std::size_t>(sign)] += BodyText(*this, body, tag.text.substr(0, 2));
  }

  const int W = width_ - 1;
  const int H = height_ - 1;
  canvas.transparentText = true;
  switch (style_) {
    case tdSouth:
      DrawSouth(*this, canvas, signText, W, H);
      break;
    case tdNorth:
      UseOwnArialFonts();
      DrawNorth(*this, canvas, W, H);
      break;
    case tdBengali:
      DrawEast(*this, canvas, signText, W, H);
      break;
  }
}

std::string BodyText(const TRashi& chart, std::size_t body, std::string_view abbreviation) {
  const bool highlighted = (chart.HighlightedBodies() >> body) & 1u;
  return highlighted ? "[" + std::string(abbreviation) + "] " : std::string(abbreviation) + " ";
}

void DrawFrame(const TRashi& chart, Canvas& canvas, int W, int H) {
  canvas.brush = {chart.MouseOver() ? chart.ColorHi() : chart.ColorLo(), BrushStyle::Solid};
  canvas.pen = {chart.LineColor(), 1, PenStyle::Solid};
  canvas.Rectangle(1, 1, W, H);
}

}  // namespace orvano::chart
