// The year's own dasas, each filling the span from one return of the Sun to
// the next, to two levels.
//
// Mudda dasa, the Vimsottari of one year (Tajaka Neelakanthi; as P.V.R.
// Narasimha Rao, "Vedic Astrology: An Integrated Approach", gives it in its
// chapter 30, pp. 411-412): the first lord is the natal Moon's nakshatra lord
// advanced by the completed years along the Vimsottari order, with the part
// of the natal nakshatra still to run as its balance; each lord's share of the
// year is its Vimsottari years / 120. The year's length is the span to the
// next return (choice: not a fixed 360 days), so the last period, the first
// lord's elapsed part, ends exactly at the next year's start.
//
// The book defines the Mudda year as 360 "solar days" (the Sun's degrees, a
// lord's share 3 × its years), while its worked example counts clock days;
// sharing out the clock year is this program's choice between them (exact at
// both ends, within about two days of either mid-year).
//
// Patyayini dasa (same chapter, pp. 410-411): the Krishamsas are the degrees
// within their signs of the Lagna and the seven planets of the annual chart;
// sorted upwards, each one's Patyamsa is its Krishamsa less the one before (the
// first keeps its own); the dasas run in that order, each 365.2425 days ×
// Patyamsa / the largest Krishamsa, the book's year. Sub-periods run in the
// same cyclic order from the dasa's lord, shared by Patyamsa.
//
// The year's Narayana dasa: the Narayana dasa of the annual chart (the
// natal rules as analysis/dasa/sign_dasas.h applies them, after Narasimha
// Rao), its first round of twelve sign dasas compressed in proportion to
// their years into the year, each sign's twelve sub-periods with it. The
// compression is this program's reading (periods in proportion, as Mudda
// and Patyayini share the year); no worked example has been checked.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "analysis/clock_time.h"

namespace orvano::analysis::annual {

struct DasaPeriod {
  int lord = 0;  // body index, 0 the Lagna (Patyayini); for Narayana the sign 1..12
  std::string_view name;  // "Sun", "Lagna", "Scorpio"
  ClockTime start;
  ClockTime end;
  double days = 0.0;
  std::vector<DasaPeriod> sub;  // the second level; empty in a sub-period
};

// The span of the year on the birth's clock, with its length.
struct YearSpan {
  ClockTime start;
  double days = 365.25;
};

// The Patyayini year of the book: the mean Gregorian year.
inline constexpr double kPatyayiniYearDays = 365.2425;

// natalMoon: sidereal longitude of the natal Moon; age: completed years.
std::vector<DasaPeriod> MuddaDasa(double natalMoon, int age, const YearSpan& year);

// longitudes: the annual chart's, entry 0 the Lagna, 1..7 the planets.
std::vector<DasaPeriod> PatyayiniDasa(const std::array<double, 8>& longitudes, const YearSpan& year);

// longitudes: the annual chart's, entry 0 the Lagna, 1..9 the grahas Sun..Ketu.
std::vector<DasaPeriod> NarayanaOfYear(const std::array<double, 10>& longitudes, const YearSpan& year);

}  // namespace orvano::analysis::annual
