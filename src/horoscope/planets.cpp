// Geocentric sidereal longitudes of the Sun and the planets Mercury to Pluto
// from mean orbital elements linear in T, Kepler's equation, and the Sun's
// geocentric vector of the same moment. Jupiter and Saturn get periodic
// perturbations; Uranus, Neptune and Pluto small empirical corrections.
#include <cmath>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

struct Elements {
  double L;  // mean longitude, degrees
  double P;  // longitude of perihelion, degrees
  double N;  // longitude of the node, degrees
  double e;  // eccentricity
  double i;  // inclination, degrees
  double a;  // semi-major axis, AU
};

// Mean longitude 360 x Frac(rate x T + constant); negative for negative arguments.
double MeanLongitude(double rate, double constant, double T) { return 360 * Frac(rate * T + constant); }

Elements TableElements(Body body, double T) {
  switch (body) {
    case kSun:
      return {MeanLongitude(99.99826, 0.71455, T), 258.76 + 0.323 * T, 0, 0.016751 - 0.000042 * T, 0, 1};
    case kMercury:
      return {MeanLongitude(415.20187, 0.43255, T), 53.44 + 0.159 * T, 24.69 - 0.211 * T,
              0.205614 + 0.00002 * T, 7.00288 + 0.001861 * T, 0.3871};
    case kVenus:
      return {MeanLongitude(162.54949, 0.88974, T), 107.7 + 0.012 * T, 53.22 - 0.496 * T,
              0.00682 - 0.000048 * T, 3.39363 + 0.001 * T, 0.72333};
    case kMars:
      return {MeanLongitude(53.16751, 0.75358, T), 311.76 + 0.445 * T, 26.33 - 0.625 * T,
              0.093313 - 0.000092 * T, 1.850333 - 0.000675 * T, 1.5237};
    case kJupiter:
      return {MeanLongitude(8.43029, 0.59886, T), 350.26 + 0.214 * T, 76.98 - 0.386 * T,
              0.048335 - 0.000164 * T, 1.308376 - 0.005696 * T, 5.2026};
    case kSaturn:
      return {MeanLongitude(3.39476, 0.67807, T), 68.64 + 0.562 * T, 90.33 - 0.523 * T,
              0.055892 - 0.000346 * T, 2.49252 - 0.00392 * T, 9.5547};
    case kUranus:
      return {MeanLongitude(1.19019, 0.61372, T), 149.09 + 0.088 * T, 51.02 - 0.897 * T,
              0.046344 - 0.000027 * T, 0.772464 + 0.000625 * T, 19.218};
    case kNeptune:
      return {MeanLongitude(0.60692, 0.17361, T), 24.27 + 0.028 * T, 108.22 - 0.297 * T,
              0.009 + 0.000006 * T, 1.779242 - 0.009544 * T, 30.11};
    case kPluto:
      return {MeanLongitude(0.40254, 0.19434, T), 200.02 + 0.002 * T, 86.49 - 0.038 * T, 0.248644,
              17.146778 - 0.005531 * T, 39.52};
    default:
      throw ArithmeticFailure("not a planet");
  }
}

// Jupiter and Saturn: dL, dP, de, da applied to the table elements.
void ApplyPerturbation(Elements& el, const std::array<double, 4>& d, double tableA) {
  el.L = el.L + d[0];
  el.e = el.e + d[2];
  el.P = el.P + d[1] / el.e;
  el.a = tableA + d[3];
}

Elements CorrectedElements(const BodyMoment& moment, Body body) {
  const double T = moment.JulianCenturies;
  const double A = moment.AyanamsaDegrees;
  Elements el = TableElements(body, T);
  switch (body) {
    case kJupiter: ApplyPerturbation(el, moment.Perturbations.Jupiter, 5.2026); break;
    case kSaturn: ApplyPerturbation(el, moment.Perturbations.Saturn, 9.5547); break;
    case kUranus: el.L = el.L - 0.166 * std::sin((el.L + 50 + A) * DegToRad); break;
    case kNeptune:
      el.L = el.L + 0.166 * std::sin(T - 1) + (0.1 - 0.1 * std::sin((el.L / 2 - 90 + A) * DegToRad));
      break;
    case kPluto: el.L = el.L - 0.1 * std::sin((el.L + A) * DegToRad); break;
    default: break;
  }
  return el;
}

// Eccentric anomaly by Newton's method; stops after the first correction of at
// most 0.01 radians (the correction is applied before it is tested).
double EccentricAnomaly(double Mr, double e) {
  double E = Mr + e * std::sin(Mr);
  for (int iteration = 0; iteration < 1000; ++iteration) {
    const double delta = (E - e * std::sin(E)) - Mr;
    const double D = 1 - e * std::cos(E);
    const double step = delta / D;
    E = E - step;
    if (!std::isfinite(E)) break;
    if (std::fabs(step) <= 0.01) return E;
  }
  FailOnValue("Kepler's equation does not converge at mean anomaly", Mr);
}

// Longitude of the direction (Xg, Yg) in degrees, [0, 360). Where Xg is zero
// the direction is taken from the signs, as a two-argument arctangent would.
double DirectionDegrees(double Xg, double Yg) {
  if (Xg == 0) {
    if (Yg > 0) return 90;
    if (Yg < 0) return 270;
    return 0;
  }
  double lambda = std::atan(Yg / Xg) / DegToRad;
  if (Xg < 0)
    lambda += 180;
  else if (Yg < 0)
    lambda += 360;
  return lambda;
}

// tan(45° − φ/2) with sin φ = e, by which the tangent of half the eccentric
// anomaly turns into that of half the true anomaly.
double HalfAngleTangent(double e) {
  const double phi = std::atan(e / std::sqrt(1 - e * e));
  const double wAngle = 0.7853981633975 - phi / 2;
  return std::sin(wAngle) / std::cos(wAngle);
}

// Position on the orbit of the given elements, in ecliptic rectangular
// coordinates (AU): heliocentric for a planet, geocentric for the Sun.
OrbitVector KeplerPosition(const Elements& el) {
  const double k = DegToRad;
  const double L = el.L, P = el.P, N = el.N, e = el.e, i = el.i, a = el.a;
  double M = L - P;
  if (M < 0) M += 360;
  const double Mr = M * k;
  const double E = EccentricAnomaly(Mr, e);
  const double r = (1 - e * std::cos(E)) * a;
  const double tw = HalfAngleTangent(e);
  double h = std::atan((std::sin(E / 2) / std::cos(E / 2)) / tw);
  if (h < 0) h += kPiApprox;
  const double nu = 2 * h;
  const double l = nu + P * k;
  const double u = l - N * k;
  const double c = 1 - std::cos(i * k);
  // An orbit in the ecliptic (the Sun's, i = 0): the node terms below are
  // finite products with c = 0, so ±0, and adding or taking off ±0 leaves
  // cos(l) and sin(l) as they are: the cosine of a double is never 0, and
  // sin(l) is -0 only for l = -0, which nu + P·k never is (P is never -0).
  if (c == 0) return {std::cos(l) * r, std::sin(l) * r};
  return {(std::cos(l) + std::sin(N * k) * std::sin(u) * c) * r,
          (std::sin(l) - std::cos(N * k) * std::sin(u) * c) * r};
}

}  // namespace

OrbitVector OrbitPosition(const BodyMoment& moment, Body body) {
  return KeplerPosition(CorrectedElements(moment, body));
}

// The Sun's geocentric vector plus the body's heliocentric one. For the Sun
// itself, passed as both, the sum is its own vector doubled: same direction.
double GeocentricFrameLongitude(OrbitVector sun, OrbitVector body) {
  return DirectionDegrees(RequireFinite(sun.X + body.X), RequireFinite(sun.Y + body.Y));
}

PerturbationTerms PerturbationsAt(double T) {
  const double v = T / 5 + 0.1;
  const double P = kTwoPiApprox * Frac(8.43029 * T + 0.65965);
  const double Q = kTwoPiApprox * Frac(3.39476 * T + 0.73866);
  const double S = kTwoPiApprox * Frac(1.19019 * T + 0.67644);
  const double V = 5 * Q - 2 * P;
  const double W = S - Q;
  const double Z = Q - P;

  const double sinV = std::sin(V), cosV = std::cos(V);
  const double sin2V = std::sin(2 * V), cos2V = std::cos(2 * V);
  const double sinZ = std::sin(Z), cosZ = std::cos(Z);
  const double sin2Z = std::sin(2 * Z), cos2Z = std::cos(2 * Z);
  const double sin3Z = std::sin(3 * Z), cos3Z = std::cos(3 * Z);
  const double sin4Z = std::sin(4 * Z), cos4Z = std::cos(4 * Z);
  const double sinQ = std::sin(Q), cosQ = std::cos(Q);
  const double sin2Q = std::sin(2 * Q), cos2Q = std::cos(2 * Q);
  const double sin3Q = std::sin(3 * Q), cos3Q = std::cos(3 * Q);
  const double sin3W = std::sin(3 * W);

  PerturbationTerms terms;
  auto& jup = terms.Jupiter;
  jup[0] = (0.331 - 0.010 * v) * sinV - 0.064 * v * cosV + 0.014 * sinZ + 0.018 * sin2Z -
           0.034 * cosZ * sinQ - 0.036 * sinZ * cosQ;
  jup[1] = 0.007 * sinV - 0.020 * cosV + (0.007 * sinZ + 0.034 * cosZ + 0.006 * cos2Z) * sinQ +
           (0.038 * sinZ + 0.006 * sin2Z - 0.007 * cosZ) * cosQ +
           (-0.005 * sinZ + 0.004 * cosZ) * sin2Q + (0.004 * sinZ + 0.006 * cosZ) * cos2Q;
  jup[2] = 1e-7 * (3606 * sinV + (1289 - 580 * v) * cosV +
                   (-6764 * sinZ - 1110 * sin2Z - 204 + 1284 * cosZ) * sinQ +
                   (1460 * sinZ - 817 + 6074 * cosZ + 992 * cos2Z + 508 * cos3Z) * cosQ +
                   (-956 * sinZ - 997 * cosZ + 480 * cos2Z) * sin2Q +
                   (-956 * sinZ + 490 * sin2Z + 179 + 1024 * cosZ - 437 * cos2Z) * cos2Q);
  jup[3] = 1e-6 * (-263 * cosV + 205 * cosZ + 693 * cos2Z + 312 * cos3Z +
                   (299 * sinZ + 181 * cos2Z) * sinQ +
                   (204 * sin2Z + 111 * sin3Z - 337 * cosZ - 111 * cos2Z) * cosQ);

  auto& sat = terms.Saturn;
  sat[0] = (0.018 * v - 0.814 - 0.017 * (v * v)) * sinV + (0.161 * v - 0.010) * cosV - 0.149 * sinZ -
           0.041 * sin2Z - 0.015 * sin3Z +
           (-0.006 - 0.017 * sin2Z + 0.081 * cosZ + 0.015 * cos2Z) * sinQ +
           (0.086 * sinZ + 0.025 * cosZ + 0.014 * cos2Z + 0.006 * cos3Z) * cosQ;
  sat[1] = (0.007 * v + 0.077) * sinV + (0.046 - 0.015 * v) * cosV - 0.007 * sinZ -
           (0.076 * sinZ + 0.025 * sin2Z + 0.009 * sin3Z) * sinQ +
           (-0.073 - 0.150 * cosZ + 0.027 * cos2Z + 0.010 * cos3Z) * cosQ +
           (-0.014 * sinZ - 0.008 * cosZ + 0.014 * cos2Z) * cos3Q +
           (-0.014 * sinZ + 0.012 * sin2Z + 0.015 * cosZ - 0.013 * cos2Z) * cos2Q;
  sat[2] = 1e-7 * ((2548 * v - 7927) * sinV + (1226 * v + 13381) * cosV + 248 * sin2V - 305 * cos2V +
                   412 * sin2Z +
                   ((390 - 617 * v) * sinZ + 12415 + 26599 * cosZ - 4687 * cos2Z - 1870 * cos3Z -
                    821 * cos4Z) * sinQ +
                   (163 - 611 * v - 12696 * sinZ - 4200 * sin2Z - 1503 * sin3Z - 619 * sin4Z -
                    (1306 * v + 282) * cosZ) * cosQ +
                   (2211 * sinZ - 350 - 2208 * sin2Z - 568 * sin3Z - 2780 * cosZ + 2022 * cos2Z) * sin2Q +
                   (-490 - 2842 * sinZ - 1594 * cosZ + 2162 * cos2Z + 561 * cos3Z + 469 * sin3W) * cos2Q);
  sat[3] = 1e-6 * (572 * sinV + 2933 * cosV + 33629 * cosZ - 3081 * cos2Z - 1423 * cos3Z - 671 * cos4Z +
                   (1098 - 2812 * sinZ + 688 * sin2Z - 393 * sin3Z + 2138 * cosZ - 995 * cos2Z -
                    642 * cos3Z) * sinQ +
                   (2206 * sinZ - 890 - 1590 * sin2Z - 647 * sin3Z + 2285 * cosZ + 2172 * cos2Z +
                    296 * cos3Z) * cosQ +
                   (-267 * sin2Z - 778 * cosZ + 495 * cos2Z + 250 * cos3Z) * sin2Q +
                   (-856 * sinZ + 441 * sin2Z + 296 * cos2Z + 211 * cos3Z) * cos2Q +
                   (-427 * sinZ + 398 * sin3Z) * sin3Q + (344 * cosZ - 427 * cos3Z) * cos3Q);
  return terms;
}

}  // namespace orvano::horoscope
