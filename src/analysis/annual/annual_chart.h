// One Tajaka annual chart with everything read from it: the year's moment
// (or a month's, or the Tithi Pravesha), the chart cast for it at the birth
// place or a place of residence with the natal chart's own settings, the
// muntha, the five office-bearers and the lord of the year, the strengths,
// the sahams, the Tajaka yogas and the year's dasas.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/annual/annual_dasas.h"
#include "analysis/annual/annual_names.h"
#include "analysis/annual/pancha_vargeeya.h"
#include "analysis/annual/sahams.h"
#include "analysis/annual/tajaka_yogas.h"
#include "analysis/annual/year_moment.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis::annual {

struct Residence {
  double latitude = 0.0;
  double longitude = 0.0;
  double zone = 0.0;  // hours east of Greenwich, correction included
};

struct AnnualRequest {
  int age = 0;                 // completed years
  int month = 0;               // 0 the year's chart, 1..12 the month's
  bool tithiPravesha = false;  // the Tithi Pravesha chart instead
  std::optional<Residence> residence;
  SahamOptions sahams;
  PanchaVargeeyaScheme strengthScheme = PanchaVargeeyaScheme::NarasimhaRao;
};

// The five office-bearers (pancha adhikaris) of Tajaka Neelakanthi, in order.
enum class Office { MunthaLord, NatalLagnaLord, AnnualLagnaLord, TriRashiLord, DayNightLord };
inline constexpr int kOfficeCount = 5;
std::string_view OfficeName(Office office);

struct OfficeBearer {
  Office office;
  int body = 0;
};

struct AnnualChart {
  FoundMoment moment;          // the chart's moment, on the birth's clock
  FoundMoment yearStart;       // the year's (the same as moment for the year's chart)
  double yearDays = 0.0;       // to the next year's start
  horoscope::THorosVCL chart;  // cast for the moment (at the residence, on its clock)
  bool day = true;             // the Sun above the annual chart's horizon
  int munthaSign = 0;          // 1..12
  int munthaLord = 0;
  std::array<OfficeBearer, kOfficeCount> officeBearers{};
  int yearLord = 0;
  std::array<PanchaVargeeya, 8> strength{};  // entries 1..7
  std::vector<Saham> sahams;
  std::vector<TajakaYoga> yogas;
  std::vector<DasaPeriod> mudda;
  std::vector<DasaPeriod> patyayini;
  std::vector<DasaPeriod> narayana;
};

// natal must be calculated. Nothing, with the reason in error, when a moment
// falls outside the precise ephemeris or the chart cannot be calculated.
std::optional<AnnualChart> CastAnnual(const horoscope::THorosVCL& natal, const AnnualRequest& request,
                                      std::string& error);

// The Tri-rashi lord of a sign (1..12) by day or by night (Tajaka
// Neelakanthi; the table in Narasimha Rao's chapter 28).
int TriRashiLord(int sign, bool day);

}  // namespace orvano::analysis::annual
