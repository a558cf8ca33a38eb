#include "chart/sign_places.h"

#include "chart/body_lines.h"
#include "chart/chart_tables.h"

namespace orvano::chart {

void WriteSigns(const TRashi& chart, Canvas& canvas, const SignTexts& signText,
                const SignPlaces& places, int bodyPoints) {
  if (chart.ShowNumbers()) {
    canvas.font = *chart.NumberFont();
    for (int sign = 1; sign <= 12; ++sign) {
      const Point at = places[static_cast<std::size_t>(sign)].label;
      canvas.TextOut(at.x, at.y, SignLabel(sign));
    }
  }
  if (chart.ShowPlanets()) {
    canvas.font = *chart.PlanetFont();
    if (bodyPoints != 0) canvas.font.SetSize(bodyPoints);
    canvas.font.color = kPureBlue;
    const FrameInside inside = InsideFrame(chart.Width() - 1, chart.Height() - 1);
    for (int sign = 1; sign <= 12; ++sign) {
      const std::string& text = signText[static_cast<std::size_t>(sign)];
      const Point at = places[static_cast<std::size_t>(sign)].bodies;
      if (!text.empty()) WriteBodyLine(canvas, text, at, LineAnchor::TopLeft, inside);
    }
  }
}

}  // namespace orvano::chart
