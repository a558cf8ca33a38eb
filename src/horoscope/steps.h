// The steps of one calculation, in the order THorosVCL::Calculate runs them.
// Each reads and writes the calculation's WorkingState and the horoscope's
// result fields.
#pragma once

#include "horoscope/horos_vcl.h"
#include "horoscope/working_state.h"

namespace orvano::horoscope {

// Time base and ayanamsa (time_base.cpp).
long long DayCount(long long Day, long long Month, long long Year);
void SetTimeBase(WorkingState& w, long long Day, long long Month, long long Year, int Hour,
                 int Minute, double Zone, int Second = 0);
double StandardAyanamsa(double T);
double AyanamsaOf(int code, double T, int year);

// Sun and planets (planets.cpp).
void CalcPerturbations(WorkingState& w);
void CalcPlanet(WorkingState& w, THorosVCL& h, Body body);
double KeplerPosition(WorkingState& w, int body, double L, double P, double N, double e, double i,
                      double a);

// Moon, Rahu and Ketu (moon.cpp).
void CalcMoonAndNodes(WorkingState& w, THorosVCL& h);

// Stores a body's sidereal longitude v (degrees) for the current pass.
void StoreLongitude(WorkingState& w, THorosVCL& h, int body, double v);
// Frame longitude x moved into the chosen ayanamsa and into [0, 360).
double SiderealFromFrame(const WorkingState& w, double x);

void CalcPanchanga(const WorkingState& w, THorosVCL& h);    // panchanga.cpp
void CalcDetails(const WorkingState& w, THorosVCL& h);      // details.cpp
void CalcHouses(WorkingState& w, THorosVCL& h);             // houses.cpp
double AscendantOf(const WorkingState& w, double latitude, double siderealHours);
void CalcVargas(const WorkingState& w, THorosVCL& h);       // vargas.cpp
void VargaOfBody(THorosVCL& h, int body, double longitude);
void CalcVargaTables(THorosVCL& h);
void CalcAshtakavarga(WorkingState& w, THorosVCL& h);       // ashtakavarga.cpp
void CalcVimsottari(const WorkingState& w, THorosVCL& h, double day, double month, double year);  // dasa.cpp

}  // namespace orvano::horoscope
