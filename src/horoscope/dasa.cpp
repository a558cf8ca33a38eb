// Vimsottari dasa: the balance of the birth dasa and the antar dasas from the
// maha dasa ruling at birth until the first maha dasa that ends more than 75
// years after birth. Dates run on 360-day years of twelve 30-day months.
#include <array>
#include <cstddef>
#include <string_view>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"
#include "horoscope/text_format.h"

namespace orvano::horoscope {
namespace {

constexpr std::array<int, 9> kYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};
constexpr std::array<std::string_view, 9> kLordName = {"Ketu    ", "Venus   ", "Sun     ",
                                                       "Moon    ", "Mars    ", "Rahu    ",
                                                       "Jupiter ", "Saturn  ", "Mercury "};

int NextLord(int lord) { return lord == 8 ? 0 : lord + 1; }

// Length in years of pratyantar k of antar n of maha dasa m: Y(m)·Y(n)·Y(k) / 14400.
struct PratyantarYears {
  std::array<std::array<std::array<double, 9>, 9>, 9> years{};
  constexpr PratyantarYears() {
    for (std::size_t m = 0; m < 9; ++m)
      for (std::size_t n = 0; n < 9; ++n)
        for (std::size_t k = 0; k < 9; ++k) years[m][n][k] = kYears[m] * kYears[n] * kYears[k] / 14400.0;
  }
};
constexpr PratyantarYears kPratyantar;

struct RunningDate {
  int day, month, year;
};

// The calendar date of a real year C on the 360-day calendar.
RunningDate DateOfRealYear(double C) {
  RunningDate date{};
  date.year = TruncInt(C);
  date.month = TruncInt(Frac(C) * 12);
  const double v = Frac(C) * 12;
  date.day = TruncInt(Frac(v) * 30 + 1);
  if (date.month == 0) {
    date.year -= 1;
    date.month = 12;
  } else if (date.month == 2 && date.day > 28) {
    date.day -= 28;
    date.month = 3;
  }
  return date;
}

// month/day/year: "%2.2d/%-2.2d/%4.2d", cut to ten characters.
Text EndDateText(const RunningDate& date) {
  char buffer[3 * kMaxIntText + 2];
  char* p = WriteInt(buffer, date.month, 2, 2);
  *p++ = '/';
  p = WriteInt(p, date.day, 2, 2, true);
  *p++ = '/';
  p = WriteInt(p, date.year, 4, 2);
  return ShortString(std::string_view(buffer, p), 10);
}

Text BalanceText(double remainingYears) {
  const int years = TruncInt(remainingYears);
  const double days = remainingYears * 365 - years * 365.0;
  Text text = FormatInt(years, 2, 2);
  text += "Yrs ";
  text += FormatInt(TruncInt(days / 30), 2, 2);
  text += "Mos ";
  text += FormatInt(TruncInt(days) % 30, 2, 2);
  text += "Days";
  return text;
}

}  // namespace

void CalcVimsottari(const WorkingState& w, THorosVCL& h, double day, double month, double year) {
  const double M = w.BirthLongitude[kMoon];
  const double x = 9 * Frac(M / 120);
  const int birthLord = TruncInt(x);
  const double elapsed = Frac(x);
  const double birthYears = At(kYears, birthLord);

  h.BalDasa = BalanceText((1 - elapsed) * birthYears);

  const double birth = year + month / 12 + day / 360;
  const double limit = birth + 75;
  double C = birth - elapsed * birthYears;
  RunningDate date{TruncInt(day), TruncInt(month), TruncInt(year)};

  int row = 1;
  int maha = birthLord;
  for (;;) {
    int antar = maha;
    for (int a = 0; a < 9; ++a, antar = NextLord(antar)) {
      int pratyantar = antar;
      for (int p = 0; p < 9; ++p, pratyantar = NextLord(pratyantar)) {
        C += kPratyantar.years[maha][antar][pratyantar];
      }
      // The running date follows C once C has reached the birth; C only grows,
      // so the date after the last pratyantar is that of the final C.
      if (C >= birth) date = DateOfRealYear(C);
      if (row < 300) {
        h.DasaMahaLord[row] = kLordName[maha].substr(0, 2);
        h.DasaAntarLord[row] = kLordName[antar].substr(0, 2);
        h.DasaEndDate[row] = EndDateText(date);
        ++row;
      }
    }
    // Each maha dasa moves C on by its lord's years, so this ends within ten rounds.
    if (C > limit || row >= 300) break;
    maha = NextLord(maha);
  }
  h.BhimFinal = row - 1;
}

}  // namespace orvano::horoscope
