// Two horoscopes of the same birth data side by side (for instance Classic
// and Precise positions, or two ayanamsas): every body's longitude with the
// difference in arc seconds, and the values derived from the positions
// (nakshatra, pada, the sign in each division, house, motion, sub lord,
// dasa balance and dates), each marked where the two differ.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

// One derived value under both calculations, as the program shows it.
struct ValuePair {
  std::string Name;  // "Nakshatra", "Pada", "D1" .. "D16", "House", "Motion", "Sub lord"
  std::string A;
  std::string B;
  bool Differs() const { return A != B; }
};

struct BodyComparison {
  int Body = 0;  // body index, 0 the Lagna
  double LongitudeA = 0.0;
  double LongitudeB = 0.0;
  double DifferenceArcSeconds = 0.0;  // B − A, reduced to (−648000, 648000]
  std::vector<ValuePair> Values;
};

struct DasaRowComparison {
  int Row = 0;  // 1-based dasa row
  std::string MahaA, AntarA, EndA;
  std::string MahaB, AntarB, EndB;
  // B's end date minus A's in days of the dasa calendar (360-day years of
  // twelve 30-day months); 0 where a date is missing or not a date.
  int ShiftDays = 0;
  bool Differs() const { return MahaA != MahaB || AntarA != AntarB || EndA != EndB; }
};

struct ChartComparison {
  double AyanamsaA = 0.0;  // degrees
  double AyanamsaB = 0.0;
  std::array<BodyComparison, horoscope::kBodyCount> Bodies;  // body-index order
  ValuePair Balance;                                         // the dasa balance at birth
  std::vector<DasaRowComparison> Dasa;                       // rows 1..the longer of the two
  int DifferingValues = 0;  // derived values, balance and dasa rows that differ
  // Empty, or why the houses are not the Porphyry houses (near the poles).
  std::string HouseNote;
};

// Whether dasa row `i` is the last antar of its maha dasa on either side
// (the rows a maha-dasa summary shows).
bool EndsMahaDasa(const std::vector<DasaRowComparison>& rows, std::size_t i);

// Both horoscopes must be calculated.
ChartComparison CompareCharts(const horoscope::THorosVCL& a, const horoscope::THorosVCL& b);

// Day number of a dasa date text "MM/DD/YYYY" on the dasa calendar, or
// nothing when the text is not such a date.
std::optional<long long> DasaDateDays(std::string_view text);

// Signed difference b − a in arc seconds, reduced to (−648000, 648000].
double ArcSecondsFromTo(double aDegrees, double bDegrees);

}  // namespace orvano::analysis
