// East layout: a 3 x 3 grid whose corner cells are halved by the diagonals;
// the signs stand in fixed places, counter-clockwise from Aries in the top
// middle cell; the centre cell is blank.
#include "chart/layouts.h"
#include "chart/sign_places.h"

namespace orvano::chart {
namespace {

constexpr int kKeepSize = 0;

SignPlaces EastPlaces(int W, int H) {
  const int W6 = W / 6;
  const int H6 = H / 6;
  const int W2 = W / 2;
  const int H2 = H / 2;
  return {{
      {},
      {{W2, H6}, {W2, H6 - 12}},                          // Aries
      {{2 * W6 - 40, 10}, {2 * W6 - 40, 30}},             // Taurus
      {{10, H6 - 12}, {10, H6}},                          // Gemini
      {{10, H2 - 12}, {10, H2}},                          // Cancer
      {{10, 5 * H6}, {10, 5 * H6 - 12}},                  // Leo
      {{2 * W6 - 40, H - 40}, {2 * W6 - 40, H - 60}},     // Virgo
      {{W2, 5 * H6}, {W2, 5 * H6 - 12}},                  // Libra
      {{4 * W6 + 5, H - 40}, {4 * W6 + 5, H - 60}},       // Scorpio
      {{W - 40, 5 * H6}, {W - 40, 5 * H6 - 12}},          // Sagittarius
      {{W - 40, H2 - 12}, {W - 40, H2}},                  // Capricorn
      {{W - 40, H6 - 12}, {W - 40, H6}},                  // Aquarius
      {{4 * W6 + 5, 10}, {4 * W6 + 5, 30}},               // Pisces
  }};
}

}  // namespace

void DrawEast(const TRashi& chart, Canvas& canvas, const SignTexts& signText, int W, int H) {
  DrawFrame(chart, canvas, W, H);
  canvas.MoveTo(1, 1);
  canvas.LineTo(W, H);
  canvas.MoveTo(1, H);
  canvas.LineTo(W, 1);
  const int cw = (W - 1) / 3;
  const int ch = (H - 1) / 3;
  for (int i = 1; i <= 2; ++i) {
    canvas.MoveTo(i * cw, 1);
    canvas.LineTo(i * cw, H - 1);
    canvas.MoveTo(1, i * ch);
    canvas.LineTo(W - 1, i * ch);
  }
  canvas.Rectangle(cw, ch, 2 * cw + 1, 2 * ch + 1);
  WriteSigns(chart, canvas, signText, EastPlaces(W, H), kKeepSize);
}

}  // namespace orvano::chart
