// The divisional charts D1, D3, D7, D9, D10, D12 and D16 of the Lagna and the
// twelve bodies, and the Lagna's published sign, number and lord.
#include <array>

#include "horoscope/arithmetic.h"
#include "horoscope/name_tables.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

int Wrap(int x) { return x - 12 * (x / 12); }

}  // namespace

// Writes slots 1..7 of the body's row for longitude λ (degrees, [0, 360)).
void VargaOfBody(THorosVCL& h, int body, double longitude) {
  const double signs = longitude / 30;
  const int s = TruncInt(signs);
  const double q = Frac(signs);

  const double g = q * 30;
  const int d3Offset = (g >= 0 && g < 10) ? 1 : (g >= 10 && g < 20) ? 5 : 9;
  const int d10Offset = s % 2 == 0 ? 1 : 9;

  const std::array<int, 7> vargas = {
      Wrap(s + 1),
      Wrap(s + d3Offset),
      Wrap(TruncInt(longitude * 7 / 30) + 1),
      Wrap(TruncInt(longitude * 9 / 30) + 1),
      Wrap(TruncInt(q * 10) + s + d10Offset),
      Wrap(TruncInt(q * 12) + s + 1),
      Wrap(TruncInt(longitude * 16 / 30) + 1),
  };
  auto& row = At(h.VargaSigns, body);
  for (std::size_t slot = 0; slot < vargas.size(); ++slot)
    row[slot + 1] = vargas[slot] == 0 ? 12 : vargas[slot];
}

void CalcVargas(const WorkingState& w, THorosVCL& h) {
  h.BodyLongitude[kLagna] = w.HouseCusp[1];
  VargaOfBody(h, kLagna, w.HouseCusp[1]);
  for (int body = 1; body <= 12; ++body) VargaOfBody(h, body, w.BirthLongitude[body]);
}

void CalcVargaTables(THorosVCL& h) {
  const int n = h.VargaSigns[kLagna][1];
  h.Lagna = At(names::kSanskritSign, n);
  h.LagnaNum = n;
  h.LagnaLord = At(names::kSignLord, n);
}

}  // namespace orvano::horoscope
