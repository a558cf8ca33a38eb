// Writes the Chebyshev table of planet_chebyshev.h: for each body, fixed
// intervals over TT 1800-01-01 to 2200-01-01, the full theory
// (planet_series.h) sampled at the Chebyshev points of each interval and the
// coefficients taken by the discrete cosine transform, the way the numerical
// ephemerides are distributed.
//
//   generate_planet_chebyshev OUTPUT.cpp           write the table
//   generate_planet_chebyshev --report             print each body's fit error
//
// The interval and the degree per body keep the error of the fit below
// 0.005″ seen from the Earth at the body's nearest approach (the report).
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ephemeris/planet_series.h"

namespace {

using orvano::ephemeris::HeliocentricBySeries;
using orvano::ephemeris::kHeliocentricBodyCount;

constexpr double kFirstJulianDay = 2378496.5;  // 1800-01-01 0h TT
constexpr double kLastJulianDay = 2524593.5;   // 2200-01-01 0h TT
constexpr double kPi = 3.14159265358979323846;
constexpr double kArcSecondsPerRadian = 206264.80624709636;

struct BodyFit {
  const char* Name;
  double IntervalDays;
  int CoefficientCount;
  double NearestGeocentricAu;  // for the report: the error's worst angle
};

// By body index: the Earth (nearest body seen from it: Venus), Mercury to Pluto.
constexpr BodyFit kFits[kHeliocentricBodyCount] = {
    {"Earth", 32.0, 18, 0.26},    {"Mercury", 32.0, 17, 0.52},  {"Venus", 128.0, 16, 0.26},
    {"Mars", 128.0, 16, 0.37},    {"Jupiter", 256.0, 12, 3.9},  {"Saturn", 256.0, 10, 8.0},
    {"Uranus", 256.0, 10, 17.3},  {"Neptune", 256.0, 10, 28.8}, {"Pluto", 1024.0, 10, 28.6},
};

int IntervalCount(const BodyFit& fit) {
  return static_cast<int>(std::ceil((kLastJulianDay - kFirstJulianDay) / fit.IntervalDays));
}

// Coefficients of one interval starting at start: x, y, z after one another,
// the constant term already halved so that the value is Σ c_k T_k.
std::vector<double> FitInterval(int index, const BodyFit& fit, double start) {
  const int n = fit.CoefficientCount;
  std::vector<double> samples(static_cast<std::size_t>(3 * n));
  for (int j = 0; j < n; ++j) {
    const double x = std::cos(kPi * (j + 0.5) / n);
    const double offset = 0.5 * (x + 1.0) * fit.IntervalDays;
    double position[3];
    HeliocentricBySeries(index, start, offset, position);
    for (int axis = 0; axis < 3; ++axis) samples[static_cast<std::size_t>(axis * n + j)] = position[axis];
  }
  std::vector<double> coefficients(static_cast<std::size_t>(3 * n), 0.0);
  for (int axis = 0; axis < 3; ++axis) {
    for (int k = 0; k < n; ++k) {
      double sum = 0.0;
      for (int j = 0; j < n; ++j) sum += samples[static_cast<std::size_t>(axis * n + j)] * std::cos(kPi * k * (j + 0.5) / n);
      coefficients[static_cast<std::size_t>(axis * n + k)] = (k == 0 ? 1.0 : 2.0) * sum / n;
    }
  }
  return coefficients;
}

std::vector<double> FitBody(int index) {
  const BodyFit& fit = kFits[index];
  std::vector<double> all;
  for (int interval = 0; interval < IntervalCount(fit); ++interval) {
    const std::vector<double> one = FitInterval(index, fit, kFirstJulianDay + interval * fit.IntervalDays);
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

double Sum(const double* c, int n, double x) {
  double previous = 1.0, t = x, value = c[0] + c[1] * x;
  for (int k = 2; k < n; ++k) {
    const double next = 2.0 * x * t - previous;
    previous = t, t = next;
    value += c[k] * t;
  }
  return value;
}

// Largest distance (AU) between fit and theory at random moments in a sample of intervals.
void Report(int index) {
  const BodyFit& fit = kFits[index];
  std::mt19937_64 random(20270102u + static_cast<unsigned>(index));
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const int count = IntervalCount(fit);
  double worst = 0.0;
  for (int trial = 0; trial < 400; ++trial) {
    const int interval = static_cast<int>(unit(random) * count) % count;
    const double start = kFirstJulianDay + interval * fit.IntervalDays;
    const std::vector<double> c = FitInterval(index, fit, start);
    for (int point = 0; point < 4; ++point) {
      const double u = unit(random);
      double position[3];
      HeliocentricBySeries(index, start, u * fit.IntervalDays, position);
      double squared = 0.0;
      for (int axis = 0; axis < 3; ++axis) {
        const double d = Sum(&c[static_cast<std::size_t>(axis * fit.CoefficientCount)], fit.CoefficientCount,
                             2.0 * u - 1.0) - position[axis];
        squared += d * d;
      }
      worst = std::fmax(worst, std::sqrt(squared));
    }
  }
  std::printf("%-8s %6.0f days, %2d coefficients, %5d intervals: max %.2e AU, %.4f\" at %.2f AU\n", fit.Name,
              fit.IntervalDays, fit.CoefficientCount, count, worst, worst / fit.NearestGeocentricAu * kArcSecondsPerRadian,
              fit.NearestGeocentricAu);
}

// Written beside the target and renamed onto it at the end, so that an
// interrupted run leaves no half table that the build would take as done.
bool Write(const char* path, const std::vector<std::vector<double>>& bodies) {
  const std::string partial = std::string(path) + ".partial";
  std::FILE* out = std::fopen(partial.c_str(), "w");
  if (out == nullptr) return false;
  std::fprintf(out, "// Generated by generate_planet_chebyshev from the full theories; do not edit.\n");
  std::fprintf(out, "#include \"ephemeris/planet_chebyshev.h\"\n\nnamespace orvano::ephemeris {\nnamespace {\n\n");
  for (int index = 0; index < kHeliocentricBodyCount; ++index) {
    std::fprintf(out, "const double k%sCoefficients[] = {\n", kFits[index].Name);
    for (std::size_t i = 0; i < bodies[static_cast<std::size_t>(index)].size(); ++i) {
      std::fprintf(out, "%a,%s", bodies[static_cast<std::size_t>(index)][i], i % 6 == 5 ? "\n" : "");
    }
    std::fprintf(out, "};\n\n");
  }
  std::fprintf(out, "}  // namespace\n\nconst ChebyshevTable kHeliocentricChebyshev[kHeliocentricBodyCount] = {\n");
  for (const BodyFit& fit : kFits) {
    std::fprintf(out, "    {%.1f, %.1f, %d, %d, k%sCoefficients},\n", kFirstJulianDay, fit.IntervalDays,
                 fit.CoefficientCount, IntervalCount(fit), fit.Name);
  }
  std::fprintf(out, "};\n\n}  // namespace orvano::ephemeris\n");
  const bool written = std::ferror(out) == 0;
  return std::fclose(out) == 0 && written && std::rename(partial.c_str(), path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp | --report\n", argv[0]);
    return 2;
  }
  const bool report = std::strcmp(argv[1], "--report") == 0;
  // The bodies' theories are independent (each has its own lock): a few
  // threads take the bodies in turn.
  std::vector<std::vector<double>> bodies(kHeliocentricBodyCount);
  std::atomic<int> nextBody{0};
  const auto work = [report, &bodies, &nextBody] {
    for (int index = nextBody++; index < kHeliocentricBodyCount; index = nextBody++) {
      if (report) {
        Report(index);
      } else {
        bodies[static_cast<std::size_t>(index)] = FitBody(index);
      }
    }
  };
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i) workers.emplace_back(work);
  for (std::thread& worker : workers) worker.join();
  if (report) return 0;
  if (!Write(argv[1], bodies)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
