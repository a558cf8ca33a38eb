// Vimsottari dasa: the balance of the birth dasa and the antar dasas from the
// maha dasa ruling at birth until the first maha dasa that ends more than 75
// years after birth. Dates run on 360-day years of twelve 30-day months.
#include <array>
#include <cstddef>
#include <string_view>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"
#include "horoscope/text_format.h"
#include "horoscope/vimsottari.h"

namespace orvano::horoscope {
namespace {

// Length in years of pratyantar k of antar n of maha dasa m: Y(m)·Y(n)·Y(k) / 14400.
struct PratyantarTable {
  std::array<std::array<std::array<double, 9>, 9>, 9> years{};
  constexpr PratyantarTable() {
    for (std::size_t m = 0; m < 9; ++m)
      for (std::size_t n = 0; n < 9; ++n)
        for (std::size_t k = 0; k < 9; ++k)
          years[m][n][k] = kVimsottariYears[m] * kVimsottariYears[n] * kVimsottariYears[k] / 14400.0;
  }
};
constexpr PratyantarTable kPratyantar;

// The calendar date of a real year C on the 360-day calendar.
DasaListDate DateOfRealYear(double C) {
  DasaListDate date{};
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

// The lords' two-letter names of the list.
constexpr std::array<FixedText, kVimsottariLordCount> kLordAbbreviation = [] {
  std::array<FixedText, kVimsottariLordCount> names;
  for (std::size_t lord = 0; lord < names.size(); ++lord)
    names[lord] = FixedText::Constant(kVimsottariName[lord].substr(0, 2));
  return names;
}();

bool IsTwoDigit(int n) { return n >= 0 && n < 100; }

// month/day/year: "%2.2d/%-2.2d/%4.2d", cut to ten characters.
Text EndDateText(const DasaListDate& date) {
  // The usual dates, two digits of month and day and a year of four, directly.
  if (IsTwoDigit(date.month) && IsTwoDigit(date.day) && date.year >= 1000 && date.year < 10000) {
    const auto& month = kTwoDigits[static_cast<std::size_t>(date.month)];
    const auto& day = kTwoDigits[static_cast<std::size_t>(date.day)];
    const auto& century = kTwoDigits[static_cast<std::size_t>(date.year / 100)];
    const auto& yearOfCentury = kTwoDigits[static_cast<std::size_t>(date.year % 100)];
    const char text[10] = {month[0], month[1], '/',       day[0],        day[1],
                           '/',      century[0], century[1], yearOfCentury[0], yearOfCentury[1]};
    return Text(std::string_view(text, sizeof text));
  }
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

double PratyantarYears(int maha, int antar, int pratyantar) {
  return At(At(At(kPratyantar.years, maha), antar), pratyantar);
}

double DasaRealYear(double day, double month, double year) { return year + month / 12 + day / 360; }

VimsottariStart VimsottariStartOf(double moonLongitude, double day, double month, double year) {
  VimsottariStart s;
  const double x = 9 * Frac(moonLongitude / 120);
  s.birthLord = TruncInt(x);
  s.elapsed = Frac(x);
  const double birthYears = At(kVimsottariYears, s.birthLord);
  s.birth = DasaRealYear(day, month, year);
  s.limit = s.birth + 75;
  s.start = s.birth - s.elapsed * birthYears;
  return s;
}

DasaListDate DasaDateOf(double realYear) { return DateOfRealYear(realYear); }

FixedText DasaDateText(double realYear) { return EndDateText(DateOfRealYear(realYear)); }

void CalcVimsottari(const WorkingState& w, THorosVCL& h, double day, double month, double year) {
  const VimsottariStart start = VimsottariStartOf(w.BirthLongitude[kMoon], day, month, year);
  h.BalDasa = BalanceText((1 - start.elapsed) * kVimsottariYears[static_cast<std::size_t>(start.birthLord)]);

  double C = start.start;
  DasaListDate date{TruncInt(day), TruncInt(month), TruncInt(year)};

  int row = 1;
  int maha = start.birthLord;
  for (;;) {
    int antar = maha;
    for (int a = 0; a < 9; ++a, antar = NextVimsottariLord(antar)) {
      // The pratyantars run from the antar's own lord: k = antar .. 8, then 0 .. antar - 1.
      const auto& pratyantarYears = kPratyantar.years[maha][antar];
      for (int k = antar; k < 9; ++k) C += pratyantarYears[k];
      for (int k = 0; k < antar; ++k) C += pratyantarYears[k];
      // The running date follows C once C has reached the birth; C only grows,
      // so the date after the last pratyantar is that of the final C.
      if (C >= start.birth) date = DateOfRealYear(C);
      if (row < 300) {
        h.DasaMahaLord[row] = kLordAbbreviation[static_cast<std::size_t>(maha)];
        h.DasaAntarLord[row] = kLordAbbreviation[static_cast<std::size_t>(antar)];
        h.DasaEndDate[row] = EndDateText(date);
        ++row;
      }
    }
    // Each maha dasa moves C on by its lord's years, so this ends within ten rounds.
    if (C > start.limit || row >= 300) break;
    maha = NextVimsottariLord(maha);
  }
  h.BhimFinal = row - 1;
}

}  // namespace orvano::horoscope
