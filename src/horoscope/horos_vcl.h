// THorosVCL: one horoscope. Calculate turns one BirthData into every computed
// quantity; the results stay inside the object as numbers and as
// ready-formatted single-byte (Windows-1252) texts. Tables keep their
// traditional 1-based numbering: index 0 of a 1-based table is unused.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ephemeris/precise_positions.h"
#include "horoscope/calculation_settings.h"
#include "horoscope/fixed_text.h"
#include "horoscope/types.h"
#include "horoscope/working_state.h"

namespace orvano::horoscope {

using Text = FixedText;  // single-byte Windows-1252 text; the degree sign is 0xB0

constexpr int kDasaRowCapacity = 299;
constexpr int kAshtakColumns = 15;
constexpr int kAshtakRows = 11;
constexpr int kVargaSlots = 8;

// Text tables start empty through FixedText's own constructor; they carry no
// braced initialiser, which also keeps clang 14 (the fuzz build) from crashing.
class THorosVCL {
 public:
  THorosVCL() = default;

  // Runs the whole calculation. With Full the Ashtakavarga table and the
  // Vimsottari dasa are computed too. Success is seen in Calculated. The
  // settings choose the classic formulas (the default) or the precise
  // ephemeris for the positions; every later step is the same.
  void Calculate(const BirthData& birth, bool Full, const CalculationSettings& settings = {});

  // The same from positions that the caller supplies (another ephemeris):
  // the bodies at birth and one hour later, the ayanamsa, the obliquity and
  // the local sidereal time. The settings say what the positions stand for
  // and are kept for readers.
  void CalculateFromPositions(const BirthData& birth, bool Full, const CalculationSettings& settings,
                              const ephemeris::PrecisePositions& positions);

  // The traditional argument list; name, place, correction and the two
  // trailing integers do not enter the calculation.
  void Calculate(std::string_view name, std::string_view place, int Day, int Month, int Year, int Hour,
                 int Minute, double Latitude, double Longitude, double Zone, double correction,
                 bool Full, int ayanamsaCode, int unused1, int unused2);

  // The working values of the last calculation (time base, ayanamsa,
  // obliquity, sidereal time, cusps, the longitudes one hour later).
  const WorkingState& Working() const { return working_; }
  // The birth data of the last calculation, as used.
  const BirthData& Input() const { return input_; }
  bool InputFull() const { return inputFull_; }
  const CalculationSettings& Settings() const { return settings_; }
  // False when the precise ephemeris gave Pluto outside the span its theory
  // is valid for; always true with Classic.
  bool PlutoValid() const { return plutoValid_; }

  bool Calculated = false;
  // Why Calculated stayed false: the step, what failed and the value at
  // fault, such as "houses: integer part out of range (1e+300)". Empty once
  // calculated.
  std::string FailureReason;
  // [row 1..12][cell 1..12], rows Sun..Pluto in body-index order.
  std::array<std::array<Text, 13>, 13> PlanetDetails;
  // [column 1..15][row 1..11].
  std::array<std::array<Text, kAshtakRows + 1>, kAshtakColumns + 1> AshtakTable;
  // Rows 1..299.
  std::array<Text, kDasaRowCapacity + 1> DasaMahaLord;
  std::array<Text, kDasaRowCapacity + 1> DasaAntarLord;
  std::array<Text, kDasaRowCapacity + 1> DasaEndDate;
  // Rows 1..13 of the house placement.
  std::array<double, 14> HouseBodyNumber{};
  std::array<double, 14> HouseBodyLongitude{};
  std::array<double, 14> BhavaSign{};
  std::array<Text, 14> BhavaName;
  std::array<Text, 14> BhavaSignText;
  // [body 0..13][slot 1..8]; row 13 is spare, slot 8 is spare.
  std::array<std::array<int, kVargaSlots + 1>, 14> VargaSigns{};
  // Houses 1..12.
  std::array<Text, 13> CuspText;
  // Bodies 0..12, entry 0 the Lagna.
  std::array<double, kBodyCount> BodyLongitude{};

  // The published properties.
  Text Tithi;
  Text Paksha;
  int LunarDay = 0;
  Text Nakshatra;
  int NakshatraNum = 0;
  int NakshatraPada = 0;
  Text NakshatraLord;
  Text DasaBorn;
  Text Yoga;
  Text Rashi;
  Text RashiLord;
  Text Gana;
  Text Yoni;
  Text Nadi;
  Text Rajju;
  Text Varna;
  Text Mahantarey;
  Text Lagna;
  Text LagnaLord;
  Text Ayanamsa;
  Text Obliquity;
  Text SiderealTime;
  int LagnaNum = 0;
  int BhimFinal = 0;
  Text BalDasa;

  int AshtakRow = 0;  // next row of AshtakTable to fill

 private:
  template <typename Positions>
  void CalculateWith(const BirthData& birth, bool Full, const CalculationSettings& settings, Positions positions);

  WorkingState working_{};
  BirthData input_{};
  bool inputFull_ = true;
  CalculationSettings settings_{};
  bool plutoValid_ = true;
};

}  // namespace orvano::horoscope
