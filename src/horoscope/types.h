// Shared types of the engine: the ayanamsa choice, the birth data of one
// calculation and the body index used by every table of bodies.
#pragma once

#include <cstdint>

namespace orvano::horoscope {

// Ordinals 0..4 are the item indices of the window's "Ayanamsa" radio group.
enum TAyanType : std::uint8_t { taStdAyan = 0, taRaman = 1, taLahiri = 2, taKP = 3, taNone = 4 };

constexpr int kAyanamsaCount = 5;

struct BirthData {
  int Day = 1;
  int Month = 1;
  int Year = 2000;
  int Hour = 0;
  int Minute = 0;
  double Latitude = 0.0;   // degrees, north positive
  double Longitude = 0.0;  // degrees, east positive
  double Zone = 0.0;       // hours ahead of universal time, correction included
  TAyanType Ayanamsa = taStdAyan;
  // Seconds of the clock time, 0..59, for callers that need a moment finer
  // than the minute; the classic entries leave it 0.
  int Second = 0;
};

// Body index: one fixed order for every table of bodies.
enum Body : int {
  kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6,
  kMoon = 7, kRahu = 8, kKetu = 9, kUranus = 10, kNeptune = 11, kPluto = 12
};

constexpr int kBodyCount = 13;  // Lagna and the twelve bodies

}  // namespace orvano::horoscope
