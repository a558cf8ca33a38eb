// The steps of one calculation, in the order THorosVCL::Calculate runs them.
// Each reads and writes the calculation's WorkingState and the horoscope's
// result fields.
#pragma once

#include "horoscope/body_longitudes.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/working_state.h"

namespace orvano::horoscope {

// Time base and ayanamsa (time_base.cpp).
long long DayCount(long long Day, long long Month, long long Year);
void SetTimeBase(WorkingState& w, long long Day, long long Month, long long Year, int Hour,
                 int Minute, double Zone, int Second = 0);
double JulianDayUT(const BirthData& b);
double StandardAyanamsa(double T);
double AyanamsaOf(int code, double T, int year);

// Sun and planets (planets.cpp). An orbit vector is ecliptic rectangular, in AU.
struct OrbitVector {
  double X = 0.0;
  double Y = 0.0;
};
// Heliocentric for a planet; for the Sun its geocentric vector.
OrbitVector OrbitPosition(const BodyMoment& moment, Body body);
// Longitude in the frame, [0, 360), of the body seen from the Earth.
double GeocentricFrameLongitude(OrbitVector sun, OrbitVector body);

// Moon, Rahu and Ketu (moon.cpp), sidereal.
struct MoonAndNodes {
  double Moon = 0.0;
  double Rahu = 0.0;
  double Ketu = 0.0;
};
MoonAndNodes MoonAndNodesAt(const BodyMoment& moment);

// Frame longitude x moved into the chosen ayanamsa and into [0, 360).
double SiderealFromFrame(const BodyMoment& moment, double x);

// The precise ephemeris for the birth moment (precise_source.cpp), and
// positions from it or from a caller put where the later steps read them.
ephemeris::PrecisePositions PrecisePositionsFor(const BirthData& b, const CalculationSettings& settings);
void UsePositions(WorkingState& w, THorosVCL& h, const ephemeris::PrecisePositions& positions);

void CalcPanchanga(const WorkingState& w, THorosVCL& h);    // panchanga.cpp
void CalcDetails(const WorkingState& w, THorosVCL& h);      // details.cpp
void SetClassicObliquityAndSiderealTime(WorkingState& w);  // houses.cpp
void CalcHouses(WorkingState& w, THorosVCL& h);
double AscendantOf(const WorkingState& w, double latitude, double siderealHours);
void CalcVargas(const WorkingState& w, THorosVCL& h);       // vargas.cpp
void VargaOfBody(THorosVCL& h, int body, double longitude);
void CalcVargaTables(THorosVCL& h);
void CalcAshtakavarga(const WorkingState& w, THorosVCL& h);  // ashtakavarga.cpp
void CalcVimsottari(const WorkingState& w, THorosVCL& h, double day, double month, double year);  // dasa.cpp

}  // namespace orvano::horoscope
