#!/usr/bin/env python3
"""Generate the program's table of the lunar theory ELP/MPP02 from its series.

ELP/MPP02: J. Chapront and G. Francou, "The lunar theory ELP revisited.
Introduction of new planetary perturbations", Astronomy & Astrophysics 404,
735 (2003), with the parameters fitted to the JPL ephemerides DE405/DE406.
The input is the series in the plain layout of Y. T. Liu (14 files, see the
README beside them); the factors and arguments follow the description that
comes with them ("ELP/MPP02 Lunar Ephemeris", sections "Parameters" and
"Lunar and Planetary Arguments").

Writes
  src/ephemeris/elp_mpp02_table.cpp   the terms kept and the arguments
  tests/ephemeris/elp_mpp02_full_series.h
                                      positions of the full series at fixed
                                      epochs, to test the table against

Usage: scripts/generate_elp_mpp02_table.py DATA_DIR  (e.g. ../shared/data/elpmpp02)

A term is kept when its largest effect over 1800-2200 (|T| <= 2 Julian
centuries; amplitude times 2^n for a T^n series, a distance amplitude in km
divided by the mean distance) is at least KEEP_THRESHOLD radians.
"""
import math
import os
import sys

KEEP_THRESHOLD = 1e-8  # radians (0.002")
MEAN_DISTANCE_KM = 384400.0
MOON_MEAN_MOTION = 8399.7  # radians per century
SIN_INCLINATION = 0.0898  # of the lunar orbit to the ecliptic (5.145 degrees)
T_MAX = 2.0
ARCSEC = math.pi / 648000.0

# Parameters fitted to DE405/DE406 (arc seconds, per century^n).
Dw1_0, Dw2_0, Dw3_0 = -0.07008, 0.20794, -0.07215
Dw1_1, Dw2_1, Dw3_1 = -0.35106, 0.08017, -0.04317
Dw1_2 = -0.03743
Dgam, De = 0.00085, -0.00006
Deart_0, Deart_1 = -0.00033, 0.00732
Dperi, Dep = -0.00749, 0.00224
Dw1_3, Dw1_4 = -0.00018865, -0.00001024
Dw2_2, Dw2_3 = 0.00470602, -0.00025213
Dw3_2, Dw3_3 = -0.00261070, -0.00010712

B2 = [0.311079095, -0.004482398, -0.001102485, 0.001056062, 0.000050928]
B3 = [-0.103837907, 0.000668287, -0.001298072, -0.000178028, -0.000037342]
m = 0.074801329
alpha = 0.002571881
W1_1 = 1732559343.73604 + Dw1_1
W2_1 = 14643420.3171 + Dw2_1
W3_1 = -6967919.5383 + Dw3_1
dnu = 0.55604 + Dw1_1
dgam = -0.08066 + Dgam
dE = 0.01789 + De
dep = -0.12879 + Dep
dnp = -0.0642 + Deart_1
k = 2.0 * alpha / (3.0 * m)
dW2_1 = ((W2_1 / W1_1 - m * (B2[0] + k * B2[4])) * Dw1_1 + (B2[0] + k * B2[4]) * Deart_1
         + W1_1 * (B2[1] * Dgam + B2[2] * De + B2[3] * Dep) * ARCSEC)
dW3_1 = ((W3_1 / W1_1 - m * (B3[0] + k * B3[4])) * Dw1_1 + (B3[0] + k * B3[4]) * Deart_1
         + W1_1 * (B3[1] * Dgam + B3[2] * De + B3[3] * Dep) * ARCSEC)
fA = 1.0 - 2.0 * dnu / (3.0 * W1_1)
fB = [(dnp - m * dnu) / W1_1, dgam * ARCSEC, dE * ARCSEC, dep * ARCSEC,
      2.0 * alpha / (3.0 * m * W1_1) * (dnp - m * dnu)]


def dms(d, mi, s):
    return d * 3600.0 + mi * 60.0 + s


# Polynomials in T (arc seconds), coefficients of T^0..T^4.
W1 = [dms(218, 18, 59.95571) + Dw1_0, W1_1, -6.8084 + Dw1_2, 0.006604 + Dw1_3, -0.00003169 + Dw1_4]
W2 = [dms(83, 21, 11.67475) + Dw2_0, W2_1 + dW2_1, -38.2631 + Dw2_2, -0.045047 + Dw2_3, 0.00021301]
W3 = [dms(125, 2, 40.39816) + Dw3_0, W3_1 + dW3_1, 6.359 + Dw3_2, 0.007625 + Dw3_3, -0.00003586]
Ea = [dms(100, 27, 59.13885) + Deart_0, 129597742.293 + Deart_1, -0.0202, 9e-6, 1.5e-7]
Peri = [dms(102, 56, 14.45766) + Dperi, 1161.24342, 0.529265, -1.1814e-4, 1.1379e-5]


def lin(c0, c1):
    return [c0, c1, 0.0, 0.0, 0.0]


def comb(*pairs):
    out = [0.0] * 5
    for factor, poly in pairs:
        for i in range(5):
            out[i] += factor * poly[i]
    return out


ARGUMENTS = [
    ("D", comb((1, W1), (-1, Ea), (1, lin(dms(180, 0, 0), 0)))),
    ("F", comb((1, W1), (-1, W3))),
    ("l", comb((1, W1), (-1, W2))),
    ("l'", comb((1, Ea), (-1, Peri))),
    ("Me", lin(dms(252, 15, 3.216919), 538101628.66888)),
    ("Ve", lin(dms(181, 58, 44.758419), 210664136.45777)),
    ("EM", lin(dms(100, 27, 59.13885), 129597742.293)),
    ("Ma", lin(dms(355, 26, 3.642778), 68905077.65936)),
    ("Ju", lin(dms(34, 21, 5.379392), 10925660.57335)),
    ("Sa", lin(dms(50, 4, 38.902495), 4399609.33632)),
    ("Ur", lin(dms(314, 3, 4.354234), 1542482.57845)),
    ("Ne", lin(dms(304, 20, 56.808371), 786547.897)),
    ("zeta", comb((1, W1), (1, lin(0, 5028.79695)))),
]


def read_rows(path):
    with open(path) as f:
        count = int(f.readline())
        rows = [line.split() for line in f if line.strip()]
    assert len(rows) == count, path
    return rows


def load(data_dir):
    """Series as {(coordinate, power): [(multipliers[13], amplitude, phase)]}.

    Coordinates: 0 longitude, 1 latitude (radians), 2 distance (km); every
    term is amplitude * sin(phase + sum multipliers * arguments)."""
    series = {}
    for coordinate, name in enumerate(("long", "lat", "dist")):
        terms = series.setdefault((coordinate, 0), [])
        for row in read_rows(os.path.join(data_dir, "elp_main." + name)):
            mult = [int(v) for v in row[:4]] + [0] * 9
            a = float(row[4])
            b = [float(v) for v in row[5:10]]
            amplitude = (a if coordinate < 2 else fA * a) + sum(f * x for f, x in zip(fB, b))
            terms.append((mult, amplitude, 0.0 if coordinate < 2 else math.pi / 2))
        for power in range(4):
            path = os.path.join(data_dir, "elp_pert.%sT%d" % (name, power))
            if not os.path.exists(path):
                continue
            terms = series.setdefault((coordinate, power), [])
            for row in read_rows(path):
                terms.append(([int(v) for v in row[:13]], float(row[13]), float(row[14])))
    return series


def frequency(multipliers):
    """The term's angular frequency at J2000, radians per century."""
    return sum(mk * p[1] * ARCSEC for mk, (_, p) in zip(multipliers, ARGUMENTS))


def effect(coordinate, power, term):
    """The term's largest effect over 1800-2200, radians: on the position,
    and for a latitude term also on the osculating node, which a latitude
    rate moves by (rate / mean motion) / sin(inclination)."""
    multipliers, amplitude, _ = term
    scale = 1.0 / MEAN_DISTANCE_KM if coordinate == 2 else 1.0
    on_position = abs(amplitude) * scale * T_MAX ** power
    if coordinate != 1:
        return on_position
    return max(on_position, on_position * abs(frequency(multipliers)) / (MOON_MEAN_MOTION * SIN_INCLINATION))


def poly(p, t):
    return sum(c * t ** i for i, c in enumerate(p))


R_A0 = 384747.961370173 / 384747.980674318
P_POLY = [0.0, 0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14]
Q_POLY = [0.0, -0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14]


def position(series, t):
    """Geocentric rectangular position, km, mean ecliptic and equinox J2000."""
    args = [poly(p, t) * ARCSEC for _, p in ARGUMENTS]
    sums = [0.0, 0.0, 0.0]
    for (coordinate, power), terms in series.items():
        total = 0.0
        for mult, amplitude, phase in terms:
            total += amplitude * math.sin(phase + sum(mk * a for mk, a in zip(mult, args) if mk))
        sums[coordinate] += total * t ** power
    v = poly(W1, t) * ARCSEC + sums[0]
    u = sums[1]
    r = R_A0 * sums[2]
    x0, y0, z0 = r * math.cos(v) * math.cos(u), r * math.sin(v) * math.cos(u), r * math.sin(u)
    p, q = poly(P_POLY, t), poly(Q_POLY, t)
    s = 2.0 * math.sqrt(1.0 - p * p - q * q)
    return ((1 - 2 * p * p) * x0 + 2 * p * q * y0 + p * s * z0,
            2 * p * q * x0 + (1 - 2 * q * q) * y0 - q * s * z0,
            -p * s * x0 + q * s * y0 + (1 - 2 * p * p - 2 * q * q) * z0)


def write_table(path, kept, total):
    names = {0: "Longitude", 1: "Latitude", 2: "Distance"}
    out = []
    out.append("// Generated by scripts/generate_elp_mpp02_table.py from the series of the\n"
               "// lunar theory ELP/MPP02 (J. Chapront and G. Francou, Astronomy &\n"
               "// Astrophysics 404, 735, 2003; parameters fitted to DE405/DE406; the series\n"
               "// in the layout of Y. T. Liu). Do not edit: run the script.\n"
               "// %d of the %d terms: those whose effect over 1800-2200 reaches %.2g rad.\n"
               % (sum(len(v) for v in kept.values()), total, KEEP_THRESHOLD))
    out.append('#include "ephemeris/elp_mpp02_table.h"\n\nnamespace orvano::ephemeris::elp {\nnamespace {\n')
    for key in sorted(kept):
        coordinate, power = key
        out.append("constexpr Term k%sT%d[] = {\n" % (names[coordinate], power))
        for mult, amplitude, phase in kept[key]:
            out.append("    {{%s}, %.17g, %.17g},\n" % (", ".join(str(v) for v in mult), amplitude, phase))
        out.append("};\n")
    out.append("\n}  // namespace\n\n")
    out.append("// Arguments D, F, l, l', Me, Ve, EM, Ma, Ju, Sa, Ur, Ne, zeta: radians, T^0..T^4.\n")
    out.append("const double kArguments[kArgumentCount][5] = {\n")
    for name, p in ARGUMENTS:
        out.append("    {%s},  // %s\n" % (", ".join("%.17g" % (c * ARCSEC) for c in p), name))
    out.append("};\n\n// W1, the Moon's mean longitude: radians, T^0..T^4.\n")
    out.append("const double kMeanLongitude[5] = {%s};\n\n" % ", ".join("%.17g" % (c * ARCSEC) for c in W1))
    out.append("const Series kSeries[3][4] = {\n")
    for coordinate in range(3):
        cells = []
        for power in range(4):
            if (coordinate, power) in kept:
                cells.append("{k%sT%d, std::size(k%sT%d)}" % (names[coordinate], power, names[coordinate], power))
            else:
                cells.append("{nullptr, 0}")
        out.append("    {%s},\n" % ", ".join(cells))
    out.append("};\n\n}  // namespace orvano::ephemeris::elp\n")
    with open(path, "w") as f:
        f.write("".join(out))


EPOCHS = [2451545.0 + 36525.0 * (-2.0 + 4.0 * i / 47.0) + 0.37 * i for i in range(48)]


def write_reference(path, series):
    out = ["// Generated by scripts/generate_elp_mpp02_table.py: the full ELP/MPP02 series\n"
           "// (all 35,901 terms, DE405/DE406 parameters) at fixed epochs 1800-2200, to\n"
           "// test the program's truncated table against. Do not edit: run the script.\n"
           "#pragma once\n\nnamespace orvano::ephemeris::elp_reference {\n\n"
           "struct FullSeriesPosition {\n  double JulianDayTdb;\n  double Kilometres[3];  // mean ecliptic and equinox J2000\n};\n\n"
           "inline constexpr FullSeriesPosition kFullSeries[] = {\n"]
    for jd in EPOCHS:
        x = position(series, (jd - 2451545.0) / 36525.0)
        out.append("    {%.6f, {%.6f, %.6f, %.6f}},\n" % (jd, x[0], x[1], x[2]))
    out.append("};\n\n}  // namespace orvano::ephemeris::elp_reference\n")
    with open(path, "w") as f:
        f.write("".join(out))


def main():
    data_dir = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    series = load(data_dir)
    # The description's test case, DE405/DE406 parameters: JD 2521835.67 TDB.
    x = position(series, (2521835.67 - 2451545.0) / 36525.0)
    expected = (-184108.21468, 345893.25529, 30395.06868)
    assert all(abs(a - b) < 1e-3 for a, b in zip(x, expected)), x
    total = sum(len(v) for v in series.values())
    kept = {}
    for key, terms in series.items():
        chosen = [t for t in terms if effect(key[0], key[1], t) >= KEEP_THRESHOLD]
        chosen.sort(key=lambda t: -abs(t[1]))
        if chosen:
            kept[key] = chosen
    # The evaluator's bounds (elp_mpp02.cpp): at most 7 arguments a term,
    # multipliers within +-64.
    for terms in kept.values():
        for mult, _, _ in terms:
            assert sum(1 for v in mult if v) <= 7 and max(abs(v) for v in mult) <= 64, mult
    write_table(os.path.join(root, "src/ephemeris/elp_mpp02_table.cpp"), kept, total)
    write_reference(os.path.join(root, "tests/ephemeris/elp_mpp02_full_series.h"), series)
    print("kept %d of %d terms" % (sum(len(v) for v in kept.values()), total))


if __name__ == "__main__":
    main()
