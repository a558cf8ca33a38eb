// South layout: a 4 x 4 grid whose twelve outer cells hold the signs in
// fixed places, clockwise from Pisces in the top-left cell; the 2 x 2 centre
// is blank.
#include "chart/layouts.h"
#include "chart/sign_places.h"

namespace orvano::chart {
namespace {

constexpr int kBodyPoints = 7;

SignPlaces SouthPlaces(int W, int H, int hw, int k) {
  const int W8 = W / 8;
  const int H8 = H / 8;
  const int top = k + 1;
  const int second = 8 * k + 6;
  const int third = 15 * k + 9;
  const int bottom = 22 * k + 12;
  return {{
      {},
      {{3 * W8, H8}, {2 * hw + 5, top}},          // Aries
      {{5 * W8, H8}, {4 * hw + 5, top}},          // Taurus
      {{7 * W8, H8}, {6 * hw + 6, top}},          // Gemini
      {{7 * W8, 3 * H8}, {6 * hw + 6, second}},   // Cancer
      {{7 * W8, 5 * H8}, {6 * hw + 6, third}},    // Leo
      {{7 * W8, 7 * H8}, {6 * hw + 6, bottom}},   // Virgo
      {{5 * W8, 7 * H8}, {4 * hw + 6, bottom}},   // Libra
      {{3 * W8, 7 * H8}, {2 * hw + 5, bottom}},   // Scorpio
      {{W8, 7 * H8}, {5, bottom}},                // Sagittarius
      {{W8, 5 * H8}, {5, third}},                 // Capricorn
      {{W8, 3 * H8}, {5, second}},                // Aquarius
      {{W8, H8}, {5, top}},                       // Pisces
  }};
}

}  // namespace

void DrawSouth(const TRashi& chart, Canvas& canvas, const SignTexts& signText, int W, int H) {
  DrawFrame(chart, canvas, W, H);
  const int cw = (W - 1) / 4;
  const int ch = (H - 1) / 4;
  for (int i = 1; i <= 3; ++i) {
    canvas.MoveTo(i * cw, 1);
    canvas.LineTo(i * cw, H - 1);
    canvas.MoveTo(1, i * ch);
    canvas.LineTo(W - 1, i * ch);
  }
  canvas.Rectangle(cw, ch, (3 * (W - 1)) / 4, (3 * (H - 1)) / 4);
  const int hw = cw / 2;
  const int k = ch / 7;
  WriteSigns(chart, canvas, signText, SouthPlaces(W, H, hw, k), kBodyPoints);
}

}  // namespace orvano::chart
