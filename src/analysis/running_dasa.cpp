// The dasa running on a date: the pratyantar periods are added up from the
// start of the birth lord's maha dasa in the order and with the arithmetic of
// the dasa list, so every boundary here is one of the list's own.
#include "analysis/running_dasa.h"

#include "horoscope/vimsottari.h"

namespace orvano::analysis {

namespace h = horoscope;

std::optional<RunningDasa> RunningDasaAt(const h::THorosVCL& natal, double realYear) {
  if (!natal.Calculated) return std::nullopt;
  const h::BirthData& birth = natal.Input();
  const h::VimsottariStart start =
      h::VimsottariStartOf(natal.BodyLongitude[h::kMoon], birth.Day, birth.Month, birth.Year);
  if (!(realYear >= start.birth)) return std::nullopt;  // also refuses NaN

  std::optional<RunningDasa> found;
  double C = start.start;
  int row = 0;
  int maha = start.birthLord;
  for (;;) {
    const double mahaStart = C;
    int antar = maha;
    for (int a = 0; a < h::kVimsottariLordCount; ++a, antar = h::NextVimsottariLord(antar)) {
      ++row;
      const double antarStart = C;
      int pratyantar = antar;
      for (int p = 0; p < h::kVimsottariLordCount; ++p, pratyantar = h::NextVimsottariLord(pratyantar)) {
        const double pratyantarStart = C;
        C += h::PratyantarYears(maha, antar, pratyantar);
        if (!found && realYear < C) {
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
    if (C > start.limit) return std::nullopt;
    maha = h::NextVimsottariLord(maha);
  }
}

std::optional<RunningDasa> RunningDasaOn(const h::THorosVCL& natal, long long year, int month, int day) {
  return RunningDasaAt(natal, h::DasaRealYear(day, month, static_cast<double>(year)));
}

std::string_view DasaLordName(int lord) {
  if (lord < 0 || lord >= h::kVimsottariLordCount) return {};
  std::string_view name = h::kVimsottariName[static_cast<std::size_t>(lord)];
  return name.substr(0, name.find(' '));
}

}  // namespace orvano::analysis
