#!/usr/bin/env python3
"""Writes batch input for orvano-cli: one chart object per line, varied dates,
times, places, zones and ayanamsas, from a fixed seed so runs compare.

    make_batch_input.py LINES [--bad-every K] [--extreme-every K] [--more-bad]
                        [--analysis-every K] [--precise-every K] [--match-every K]
                        [--seed S] > input.ndjson

With --bad-every K every K-th line is a faulty one (wrong types, missing or
unknown keys, values out of range, broken JSON), and now and then an empty
line is added, which the batch skips. With --extreme-every K every K-th line
is valid but extreme (years near +-100000, poles, zones of 1e300 hours), so
that some calculations fail and give their reason. With --match-every K every
K-th line matches two charts ({"A": {...}, "B": {...}}, now and then with an
extreme or faulty side).
"""
import argparse
import json
import random

AYANAMSAS = [0, 1, 2, 3, 4, "standard", "raman", "lahiri", "kp", "none"]

BAD_LINES = [
    "{",
    "[1, 2, 3]",
    "not json at all",
    '{"Day": 1}',
    '{"Day": "1", "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0}',
    '{"Day": 1.5, "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0}',
    '{"Day": 1, "Month": 13, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0}',
    '{"Day": 1, "Month": 1, "Year": 2000, "Hour": 25, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0}',
    '{"Day": 1, "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": "x", "Longitude": 0, "Zone": 0}',
    '{"Day": 1, "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0, "Ayanamsa": 7}',
    '{"Day": 1, "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0, "Full": 1}',
    '{"Day": 1, "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0, "Extra": 1}',
    '{"Day": 1, "Month": 1, "Year": 1e400, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0}',
    '"\\u0000\xff"',
]

BASE = '"Day": 1, "Month": 1, "Year": 2000, "Hour": 0, "Minute": 0, "Latitude": 0, "Longitude": 0, "Zone": 0'
MORE_BAD_LINES = [
    "{" + BASE + ', "Houses": "regiomontanus"}',
    "{" + BASE + ', "Houses": 1}',
    "{" + BASE + ', "Extras": "yes"}',
    "{" + BASE + ', "Ephemeris": "vsop"}',
    "{" + BASE + ', "Ephemeris": 1}',
    "{" + BASE + ', "Node": "true"}',
    "{" + BASE + ', "Ephemeris": "precise", "Node": "osculating"}',
    "{" + BASE + ', "Ephemeris": "precise", "Ayanamsa": "standard"}',
    "{" + BASE + ', "Ephemeris": "precise", "Ayanamsa": 8}',
    "{" + BASE + ', "Ayanamsa": "fagan-bradley"}',
    "{" + BASE + ', "Day": 2}',
    "{" + BASE.replace('"Zone": 0', '"Zone": null') + "}",
    "{" + BASE.replace('"Year": 2000', '"Year": 100001') + "}",
    "{" + BASE.replace('"Minute": 0', '"Minute": -1') + "}",
    "{" + BASE + "} trailing",
    "\t{" + BASE + "}  ",
    "{}",
    "null",
    "1e999",
]

PRECISE_AYANAMSAS = [1, 2, 3, 4, 5, 6, 7, "lahiri", "raman", "kp", "fagan-bradley", "true-chitra",
                     "yukteshwar", "none"]


def analysis_keys(rng, chart):
    if rng.random() < 0.5:
        chart["Extras"] = rng.random() < 0.8
    else:
        chart["Houses"] = rng.choice(["porphyry", "placidus", "koch", "equal", "whole-sign",
                                      "sripati", "campanus", "Placidus"])


def precise_keys(rng, chart):
    chart["Ephemeris"] = rng.choice(["precise", "Precise"])
    if rng.random() < 0.5:
        chart["Node"] = rng.choice(["mean", "true"])
    chart["Ayanamsa"] = rng.choice(PRECISE_AYANAMSAS)


def good_line(rng, extra_keys=None):
    chart = {
        "Day": rng.randint(1, 31),
        "Month": rng.randint(1, 12),
        "Year": rng.randint(1850, 2100),
        "Hour": rng.randint(0, 23),
        "Minute": rng.randint(0, 59),
        "Latitude": round(rng.uniform(-66, 66), 4),
        "Longitude": round(rng.uniform(-180, 180), 4),
        "Zone": rng.choice([-8, -5, 0, 1, 5.5, 8, 9.5]),
        "Ayanamsa": rng.choice(AYANAMSAS),
    }
    if rng.random() < 0.1:
        chart["Full"] = False
    if extra_keys:
        extra_keys(rng, chart)
    return json.dumps(chart)


def extreme_line(rng):
    chart = {
        "Day": rng.choice([1, 31]),
        "Month": rng.choice([1, 2, 12]),
        "Year": rng.choice([-100000, -4713, 0, 1, 9999, 100000]),
        "Hour": rng.choice([0, 24]),
        "Minute": rng.choice([0, 59]),
        "Latitude": rng.choice([-90, 90, 89.9999, 0, 1e6, -1e300]),
        "Longitude": rng.choice([-180, 180, 0, 1e300]),
        "Zone": rng.choice([-14, 14, 1e15, -1e300, 1e300]),
        "Ayanamsa": rng.choice(AYANAMSAS),
    }
    return json.dumps(chart)


def match_line(rng):
    sides = []
    for _ in range(2):
        roll = rng.random()
        if roll < 0.05:
            sides.append(BAD_LINES[rng.randrange(3, len(BAD_LINES) - 1)])
        elif roll < 0.1:
            sides.append(extreme_line(rng))
        else:
            sides.append(good_line(rng))
    return '{"A": %s, "B": %s}' % (sides[0], sides[1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("lines", type=int)
    parser.add_argument("--bad-every", type=int, default=0)
    parser.add_argument("--extreme-every", type=int, default=0)
    parser.add_argument("--more-bad", action="store_true")
    parser.add_argument("--analysis-every", type=int, default=0)
    parser.add_argument("--precise-every", type=int, default=0)
    parser.add_argument("--match-every", type=int, default=0)
    parser.add_argument("--seed", type=int, default=20240101)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    bad_lines = BAD_LINES + MORE_BAD_LINES if args.more_bad else BAD_LINES
    for i in range(1, args.lines + 1):
        if args.bad_every and i % args.bad_every == 0:
            print(bad_lines[(i // args.bad_every) % len(bad_lines)])
            if i % (7 * args.bad_every) == 0:
                print()
        elif args.extreme_every and i % args.extreme_every == 0:
            print(extreme_line(rng))
        elif args.precise_every and i % args.precise_every == 0:
            print(good_line(rng, precise_keys))
        elif args.analysis_every and i % args.analysis_every == 0:
            print(good_line(rng, analysis_keys))
        elif args.match_every and i % args.match_every == 0:
            print(match_line(rng))
        else:
            print(good_line(rng))


if __name__ == "__main__":
    main()
