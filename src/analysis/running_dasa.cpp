// The dasa running on a date: the pratyantar periods are added up from the
// start of the birth lord's maha dasa in the order and with the arithmetic of
// the dasa list, so every boundary here is one of the list's own, and on past
// the list's last row to the end of the nine maha dasas.
#include "analysis/running_dasa.h"

#include <tuple>

#include "horoscope/vimsottari.h"

namespace orvano::analysis {

namespace h = horoscope;

namespace {

// The period running where `before(C)` first holds for a period's end C,
// walking the nine maha dasas from the birth lord's.
template <typename Before>
std::optional<RunningDasa> FirstPeriodEndingAfter(const h::VimsottariStart& start, Before before) {
  std::optional<RunningDasa> found;
  double C = start.start;
  int row = 0;
  int maha = start.birthLord;
  for (int m = 0; m < h::kVimsottariLordCount; ++m, maha = h::NextVimsottariLord(maha)) {
    const double mahaStart = C;
    int antar = maha;
    for (int a = 0; a < h::kVimsottariLordCount; ++a, antar = h::NextVimsottariLord(antar)) {
      ++row;
      const double antarStart = C;
      int pratyantar = antar;
      for (int p = 0; p < h::kVimsottariLordCount; ++p, pratyantar = h::NextVimsottariLord(pratyantar)) {
        const double pratyantarStart = C;
        C += h::PratyantarYears(maha, antar, pratyantar);
        if (!found && before(C)) {
          found = RunningDasa{row, {maha, mahaStart, 0.0}, {antar, antarStart, 0.0},
                              {pratyantar, pratyantarStart, C}};
        }
      }
      if (found && found->row == row) found->antar.end = C;
    }
    if (found) {
      found->maha.end = C;
      return found;
    }
  }
  return std::nullopt;  // after the cycle's last maha dasa
}

auto DateKey(long long year, int month, int day) { return std::tuple(year, month, day); }

}  // namespace

std::optional<RunningDasa> RunningDasaAt(const h::THorosVCL& natal, double realYear) {
  if (!natal.Calculated) return std::nullopt;
  const h::BirthData& birth = natal.Input();
  const h::VimsottariStart start =
      h::VimsottariStartOf(natal.BodyLongitude[h::kMoon], birth.Day, birth.Month, birth.Year);
  if (!(realYear >= start.birth)) return std::nullopt;  // also refuses NaN
  return FirstPeriodEndingAfter(start, [realYear](double end) { return realYear < end; });
}

std::optional<RunningDasa> RunningDasaOn(const h::THorosVCL& natal, long long year, int month, int day) {
  if (!natal.Calculated) return std::nullopt;
  const h::BirthData& birth = natal.Input();
  const auto date = DateKey(year, month, day);
  if (date < DateKey(birth.Year, birth.Month, birth.Day)) return std::nullopt;
  const h::VimsottariStart start =
      h::VimsottariStartOf(natal.BodyLongitude[h::kMoon], birth.Day, birth.Month, birth.Year);
  // Compared with the end as the list prints it, so that the period named on
  // a printed end date is the one that begins there, also on the 31st of a
  // month and around the list's 1 and 2 March.
  return FirstPeriodEndingAfter(start, [date](double end) {
    const h::DasaListDate printed = h::DasaDateOf(end);
    return date < DateKey(printed.year, printed.month, printed.day);
  });
}

std::string_view DasaLordName(int lord) {
  if (lord < 0 || lord >= h::kVimsottariLordCount) return {};
  std::string_view name = h::kVimsottariName[static_cast<std::size_t>(lord)];
  return name.substr(0, name.find(' '));
}

}  // namespace orvano::analysis
