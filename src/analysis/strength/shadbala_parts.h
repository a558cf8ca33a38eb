// The sub-parts of Shadbala one by one, each from the few facts it reads;
// shadbala.cpp adds them up. Virupas throughout; bodies are body indices
// of the seven planets.
#pragma once

#include "analysis/strength/shadbala.h"
#include "analysis/varga_table.h"

namespace orvano::analysis::shadbala_parts {

// Sthana Bala.
double Uccha(int body, double longitude);
double Saptavargaja(int body, const VargaTable& vargas, double longitude);
double Ojayugma(int body, const VargaTable& vargas);
double Kendradi(int body, const StrengthInput& input);
double Drekkana(int body, double longitude);

double Dig(int body, const StrengthInput& input);

// Kala Bala (Yuddha apart: it needs the other parts).
double Nathonnatha(int body, const StrengthInput& input);
double Paksha(int body, const StrengthInput& input);
double Tribhaga(int body, const StrengthInput& input);
double Abda(int body, const StrengthInput& input);
double Masa(int body, const StrengthInput& input);
double Vara(int body, const StrengthInput& input);
double Hora(int body, const StrengthInput& input);
double Ayana(int body, const StrengthInput& input);

// Cheshta Bala; the Sun's is its Ayana Bala and the Moon's its Paksha Bala.
double Cheshta(int body, const StrengthInput& input);

double Naisargika(int body);

double Drik(int body, const StrengthInput& input, NodeAspects nodes);

// Whether a body counts as a benefic when it aspects (BPHS ch. 3): Jupiter
// and Venus; the Moon while waxing; Mercury unless in one sign with a
// malefic (the Sun, Mars, Saturn, Rahu, Ketu).
bool IsBenefic(int body, const StrengthInput& input);

// The sphuta drishti, in virupas 0..60, of a body on a point `arc` degrees
// ahead of it (BPHS ch. 26).
double AspectValue(int body, double arc);

}  // namespace orvano::analysis::shadbala_parts
