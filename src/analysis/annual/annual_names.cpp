#include "analysis/annual/annual_names.h"

#include <cstddef>

#include "horoscope/name_tables.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {

std::string_view BodyName(int body) {
  if (body < 0 || body >= horoscope::kBodyCount) return "";
  const std::string_view padded = horoscope::names::kBodyName[static_cast<std::size_t>(body)];
  return padded.substr(0, padded.find(' '));
}

std::string_view SignName(int sign) {
  return sign >= 1 && sign <= 12 ? horoscope::names::kEnglishSign[static_cast<std::size_t>(sign)]
                                 : std::string_view();
}

}  // namespace orvano::analysis::annual
