// Two horoscopes of one birth side by side: longitudes, their differences and
// the values derived from them, each pair marked where it differs.
#include "analysis/compare.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analysis/house_systems.h"
#include "horoscope/name_tables.h"

namespace orvano::analysis {
namespace {

using horoscope::THorosVCL;

// The divisions of VargaSigns, slots 1..7.
constexpr std::array<std::string_view, 7> kDivisionNames = {"D1", "D3", "D7", "D9", "D10", "D12", "D16"};

// Detail cells of the bodies Sun..Pluto that follow from the positions.
constexpr int kMotionCell = 8;
constexpr int kSubLordCell = 11;

struct NamedValue {
  std::string_view name;
  std::string text;
};

std::string SignName(int sign) {
  return sign >= 1 && sign <= 12 ? std::string(horoscope::names::kEnglishSign[static_cast<std::size_t>(sign)]) : "";
}

// Nakshatras of 13°20′ from 0° Aries, each in four padas; λ in [0, 360).
std::vector<NamedValue> DerivedValues(const THorosVCL& h, const HouseCusps& houses, int body) {
  const double longitude = h.BodyLongitude[static_cast<std::size_t>(body)];
  const double nakshatraValue = longitude * 3 / 40;
  const int nakshatra = std::clamp(static_cast<int>(nakshatraValue), 0, 26);
  const int pada = std::clamp(static_cast<int>((nakshatraValue - nakshatra) * 4) + 1, 1, 4);

  std::vector<NamedValue> values;
  values.push_back({"Nakshatra", std::string(horoscope::names::kNakshatra[static_cast<std::size_t>(nakshatra)])});
  values.push_back({"Pada", std::to_string(pada)});
  const auto& slots = h.VargaSigns[static_cast<std::size_t>(body)];
  for (std::size_t i = 0; i < kDivisionNames.size(); ++i) values.push_back({kDivisionNames[i], SignName(slots[i + 1])});
  values.push_back({"House", std::to_string(HouseOf(houses, longitude))});
  if (body != horoscope::kLagna) {
    const auto& cells = h.PlanetDetails[static_cast<std::size_t>(body)];
    values.push_back({"Motion", cells[kMotionCell].str()});
    values.push_back({"Sub lord", cells[kSubLordCell].str()});
  }
  return values;
}

BodyComparison CompareBody(const THorosVCL& a, const HouseCusps& housesA, const THorosVCL& b,
                           const HouseCusps& housesB, int body) {
  BodyComparison row;
  row.Body = body;
  row.LongitudeA = a.BodyLongitude[static_cast<std::size_t>(body)];
  row.LongitudeB = b.BodyLongitude[static_cast<std::size_t>(body)];
  row.DifferenceArcSeconds = ArcSecondsFromTo(row.LongitudeA, row.LongitudeB);
  const std::vector<NamedValue> valuesA = DerivedValues(a, housesA, body);
  const std::vector<NamedValue> valuesB = DerivedValues(b, housesB, body);
  for (std::size_t i = 0; i < valuesA.size(); ++i)
    row.Values.push_back({std::string(valuesA[i].name), valuesA[i].text, valuesB[i].text});
  return row;
}

int DasaRows(const THorosVCL& h) { return std::clamp(h.BhimFinal, 0, horoscope::kDasaRowCapacity); }

DasaRowComparison CompareDasaRow(const THorosVCL& a, const THorosVCL& b, int row) {
  const auto text = [row](const THorosVCL& h, const auto& table) {
    return row <= DasaRows(h) ? table[static_cast<std::size_t>(row)].str() : std::string();
  };
  DasaRowComparison r;
  r.Row = row;
  r.MahaA = text(a, a.DasaMahaLord);
  r.AntarA = text(a, a.DasaAntarLord);
  r.EndA = text(a, a.DasaEndDate);
  r.MahaB = text(b, b.DasaMahaLord);
  r.AntarB = text(b, b.DasaAntarLord);
  r.EndB = text(b, b.DasaEndDate);
  const auto daysA = DasaDateDays(r.EndA);
  const auto daysB = DasaDateDays(r.EndB);
  if (daysA && daysB) r.ShiftDays = static_cast<int>(std::clamp(*daysB - *daysA, -1000000LL, 1000000LL));
  return r;
}

std::optional<long long> NumberAt(std::string_view& text, char separator) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (separator != '\0') {
    if (text.empty() || text.front() != separator) return std::nullopt;
    text.remove_prefix(1);
  }
  return value;
}

}  // namespace

double ArcSecondsFromTo(double aDegrees, double bDegrees) {
  double difference = std::remainder(bDegrees - aDegrees, 360.0);
  if (difference == -180.0) difference = 180.0;
  return difference * 3600.0;
}

std::optional<long long> DasaDateDays(std::string_view text) {
  const auto month = NumberAt(text, '/');
  const auto day = month ? NumberAt(text, '/') : std::nullopt;
  const auto year = day ? NumberAt(text, '\0') : std::nullopt;
  if (!year || !text.empty() || *month < 1 || *month > 12 || *day < 1 || *day > 30) return std::nullopt;
  return *year * 360 + (*month - 1) * 30 + (*day - 1);
}

ChartComparison CompareCharts(const THorosVCL& a, const THorosVCL& b) {
  ChartComparison comparison;
  comparison.AyanamsaA = a.Working().AyanamsaDegrees;
  comparison.AyanamsaB = b.Working().AyanamsaDegrees;
  const HouseCusps housesA = HouseCuspsOf(a, HouseSystem::Porphyry);
  const HouseCusps housesB = HouseCuspsOf(b, HouseSystem::Porphyry);
  comparison.HouseNote = housesA.note.empty() ? housesB.note : housesA.note;
  for (int body = 0; body < horoscope::kBodyCount; ++body) {
    BodyComparison& row = comparison.Bodies[static_cast<std::size_t>(body)];
    row = CompareBody(a, housesA, b, housesB, body);
    comparison.DifferingValues +=
        static_cast<int>(std::ranges::count_if(row.Values, [](const ValuePair& v) { return v.Differs(); }));
  }
  comparison.Balance = {"Dasa balance", a.BalDasa.str(), b.BalDasa.str()};
  comparison.DifferingValues += comparison.Balance.Differs() ? 1 : 0;
  const int rows = std::max(DasaRows(a), DasaRows(b));
  for (int row = 1; row <= rows; ++row) {
    comparison.Dasa.push_back(CompareDasaRow(a, b, row));
    comparison.DifferingValues += comparison.Dasa.back().Differs() ? 1 : 0;
  }
  return comparison;
}

bool EndsMahaDasa(const std::vector<DasaRowComparison>& rows, std::size_t i) {
  return i + 1 == rows.size() || rows[i + 1].MahaA != rows[i].MahaA || rows[i + 1].MahaB != rows[i].MahaB;
}

}  // namespace orvano::analysis
