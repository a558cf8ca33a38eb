#include "chart/chart_tables.h"

#include "horoscope/name_tables.h"

namespace orvano::chart {

std::string SignLabel(int sign) {
  return std::string(horoscope::names::kEnglishSign.at(static_cast<std::size_t>(sign)).substr(0, 3));
}

}  // namespace orvano::chart
