// The divisional charts D1, D3, D7, D9, D10, D12 and D16 of the Lagna and the
// twelve bodies, and the Lagna's published sign, number and lord.
#include <algorithm>
#include <array>

#include "horoscope/arithmetic.h"
#include "horoscope/division_rules.h"
#include "horoscope/name_tables.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {

// Writes slots 1..7 of the body's row, D1 D3 D7 D9 D10 D12 D16, for longitude λ (degrees, [0, 360)).
void VargaOfBody(THorosVCL& h, int body, double longitude) {
  auto& row = At(h.VargaSigns, body);
  const std::array<int, kClassicVargaCount> signs = ClassicVargaSigns(longitude);
  std::copy(signs.begin(), signs.end(), row.begin() + 1);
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
