// One horoscope's strengths, in the order each needs the one before.
#include "analysis/strength/strength_report.h"

namespace orvano::analysis {

StrengthReport StrengthReportOf(const horoscope::THorosVCL& horoscope, const StrengthOptions& options) {
  return StrengthReportOf(horoscope, VedicDayOf(horoscope, options.day), options);
}

StrengthReport StrengthReportOf(const horoscope::THorosVCL& horoscope, const VedicDay& day,
                                const StrengthOptions& options) {
  StrengthReport report;
  report.houses = HouseCuspsOf(horoscope, options.houses);
  report.day = day;
  const StrengthInput input = StrengthInputOf(horoscope, report.houses, day);
  report.shadbala = ShadbalaOf(input, options.shadbala);
  report.ishtaKashta = IshtaKashtaOf(report.shadbala);
  report.bhavaBala = BhavaBalaOf(input, report.shadbala, options.shadbala);
  report.ashtakavarga = AshtakavargaReductionOf(horoscope);
  report.upagrahas =
      UpagrahasOf(input, horoscope.Input().Latitude, horoscope.Working().SiderealHours, options.upagrahas);
  return report;
}

}  // namespace orvano::analysis
