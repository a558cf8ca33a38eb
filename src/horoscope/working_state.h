// The working state of one calculation: the values the steps hand to each
// other. Each calculation has its own record, so calculations on several
// threads never meet.
#pragma once

#include <array>

namespace orvano::horoscope {

struct WorkingState {
  int BirthDay = 0;
  int BirthMonth = 0;
  int BirthYear = 0;
  int BirthHour = 0;
  int BirthMinute = 0;
  double PlaceLatitude = 0.0;
  double PlaceLongitude = 0.0;
  double DayFraction = 0.0;      // days from noon UT of the birth date to the birth moment
  double JulianCenturies = 0.0;  // T, centuries of 36525 days from 1899-12-31 12:00 UT
  double AyanamsaDegrees = 0.0;
  std::array<double, 13> BirthLongitude{};      // bodies 1..12
  std::array<double, 13> HourLaterLongitude{};  // bodies 1..12
  double ObliquityDegrees = 0.0;
  double SiderealHours = 0.0;
  std::array<double, 13> HouseCusp{};  // houses 1..12
};

}  // namespace orvano::horoscope
