// Trying every setting on the birth and putting the best one into words.
#include "analysis/explain/settings_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include <limits>

#include "analysis/dasa/chart_facts.h"
#include "analysis/dasa/dasa_catalogue.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/name_tables.h"

namespace orvano::analysis::explain {
namespace {

using horoscope::EphemerisKind;
using ephemeris::NodeKind;
using ephemeris::PreciseAyanamsa;

constexpr std::array kClassicAyanamsas = {horoscope::taStdAyan, horoscope::taRaman, horoscope::taLahiri,
                                          horoscope::taKP, horoscope::taNone};
constexpr std::array kPreciseAyanamsas = {PreciseAyanamsa::Lahiri,       PreciseAyanamsa::Raman,
                                          PreciseAyanamsa::Krishnamurti, PreciseAyanamsa::FaganBradley,
                                          PreciseAyanamsa::TrueChitra,   PreciseAyanamsa::Yukteshwar,
                                          PreciseAyanamsa::None};
// Far below any printed value's rounding: values copied from this program's own output.
constexpr double kExactArcSeconds = 1e-3;

constexpr std::array<const char*, 5> kClassicAyanamsaNames = {"standard", "raman", "lahiri", "kp", "none"};

double Wrapped(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

std::string Body(int body) {
  std::string name(horoscope::names::kBodyName[static_cast<std::size_t>(body)]);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// 0°52′14″ for an angle in arc seconds, sign dropped.
std::string AngleText(double arcSeconds) {
  const double rounded = std::round(std::fabs(arcSeconds));
  if (!(rounded < 1e9)) return "more than 180°";
  const long total = static_cast<long>(rounded);
  char text[48];
  if (total < 60) {
    std::snprintf(text, sizeof text, "%ld″", total);
  } else if (total < 3600) {
    std::snprintf(text, sizeof text, "%ld′%02ld″", total / 60, total % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld°%02ld′%02ld″", total / 3600, total / 60 % 60, total % 60);
  }
  return text;
}

struct Calculated {
  bool ok = false;
  std::array<double, horoscope::kBodyCount> longitude{};
  double ayanamsa = 0.0;
  dasa::ChartFacts facts;  // for the dasas
};

Calculated Calculate(const horoscope::BirthData& typed, const FitSettings& settings) {
  horoscope::BirthData birth = typed;
  birth.Zone = typed.Zone - settings.shiftMinutes / 60.0;
  horoscope::CalculationSettings calculation;
  calculation.Ephemeris = settings.ephemeris;
  calculation.Node = settings.node;
  calculation.Ayanamsa = settings.preciseAyanamsa;
  birth.Ayanamsa = settings.classicAyanamsa;
  horoscope::THorosVCL horoscope;
  horoscope.Calculate(birth, false, calculation);
  Calculated result;
  result.ok = horoscope.Calculated;
  for (int body = 0; body < horoscope::kBodyCount; ++body)
    result.longitude[static_cast<std::size_t>(body)] = horoscope.BodyLongitude[body];
  result.ayanamsa = horoscope.Working().AyanamsaDegrees;
  if (result.ok) result.facts = dasa::FactsOf(horoscope);
  return result;
}

constexpr std::array kYearLengths = {dasa::YearLength::kJulian, dasa::YearLength::kSidereal,
                                     dasa::YearLength::kSavana};

struct DasaFit {
  std::vector<DasaResidual> residuals;
  double maxDays = 0.0;
};

// The given starts against the Vimsottari maha dasas of a chart under one
// year length; a lord's dasa that comes twice in the span (the birth's own,
// 120 years on) is taken at the start nearer the given one.
DasaFit FitDasas(const ClockTime& birthClock, const dasa::ChartFacts& facts, dasa::YearLength length,
                 const std::vector<GivenDasaStart>& given) {
  const dasa::DasaSystem* vimsottari = dasa::DasaSystemNamed("vimsottari");
  const std::vector<dasa::DasaPeriod> mahas = vimsottari->MahaDasas(facts);
  DasaFit fit;
  for (const GivenDasaStart& start : given) {
    const double givenYears = dasa::YearsFromBirth(birthClock, start.start, length);
    double best = std::numeric_limits<double>::infinity();
    for (const dasa::DasaPeriod& maha : mahas) {
      if (maha.lordName != Body(start.lord)) continue;
      const double days = (givenYears - maha.start) * dasa::DaysPerYear(length);
      if (std::fabs(days) < std::fabs(best)) best = days;
    }
    fit.residuals.push_back({start.lord, best});
    fit.maxDays = std::max(fit.maxDays, std::fabs(best));
  }
  return fit;
}

std::string YearWords(dasa::YearLength length) {
  switch (length) {
    case dasa::YearLength::kJulian: return "a dasa year of 365.25 days";
    case dasa::YearLength::kSidereal: return "the sidereal year of 365.256364 days";
    case dasa::YearLength::kSavana: return "the savana year of 360 days";
  }
  return {};
}

std::string DaysText(double days) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::fabs(days));
  return text;
}

struct Scored {
  FitSettings settings;
  std::vector<BodyResidual> residuals;
  double sumSquares = 0.0;
  double maxArcSeconds = 0.0;
};

Scored Score(const FitSettings& settings, const Calculated& chart, const std::vector<GivenLongitude>& given,
             double offset = 0.0) {
  Scored scored{settings, {}, 0.0, 0.0};
  for (const GivenLongitude& value : given) {
    const double residual =
        Wrapped(value.longitude - (chart.longitude[static_cast<std::size_t>(value.body)] - offset)) * 3600.0;
    scored.residuals.push_back({value.body, residual});
    scored.sumSquares += residual * residual;
    scored.maxArcSeconds = std::max(scored.maxArcSeconds, std::fabs(residual));
  }
  return scored;
}

std::vector<FitSettings> Candidates(const horoscope::CalculationSettings& chosen, horoscope::TAyanType chosenClassic,
                                    bool nodeKnown) {
  std::vector<FitSettings> candidates;
  // The user's own settings first, so that they win a tie.
  FitSettings own;
  own.ephemeris = chosen.Ephemeris;
  own.node = chosen.Node;
  own.preciseAyanamsa = chosen.Ayanamsa;
  own.classicAyanamsa = chosenClassic;
  candidates.push_back(own);
  for (int magnitude = 0; magnitude <= kMaxShiftMinutes; magnitude += kShiftStepMinutes) {
    for (const int shift : {magnitude, -magnitude}) {
      if (magnitude == 0 && shift < 0) continue;
      for (const auto ayanamsa : kClassicAyanamsas) {
        FitSettings classic;
        classic.classicAyanamsa = ayanamsa;
        classic.shiftMinutes = shift;
        candidates.push_back(classic);
      }
      for (const auto node : {NodeKind::Mean, NodeKind::True}) {
        if (!nodeKnown && node != chosen.Node) continue;
        for (const auto ayanamsa : kPreciseAyanamsas) {
          FitSettings precise;
          precise.ephemeris = EphemerisKind::Precise;
          precise.preciseAyanamsa = ayanamsa;
          precise.node = node;
          precise.shiftMinutes = shift;
          candidates.push_back(precise);
        }
      }
    }
  }
  return candidates;
}

// The tropical chart of the same ephemeris, node and moment, for a constant ayanamsa.
FitSettings Tropical(FitSettings settings) {
  settings.classicAyanamsa = horoscope::taNone;
  settings.preciseAyanamsa = PreciseAyanamsa::None;
  return settings;
}

std::string EphemerisWords(EphemerisKind ephemeris) {
  return ephemeris == EphemerisKind::Precise ? "the precise ephemeris" : "the classic ephemeris";
}

std::string AyanamsaWords(const FitSettings& settings) {
  return settings.fittedAyanamsa ? "a constant ayanamsa of " + AngleText(*settings.fittedAyanamsa * 3600.0)
                                 : "the " + AyanamsaName(settings) + " ayanamsa";
}

std::string SettingsWords(const FitSettings& settings) {
  std::string words = EphemerisWords(settings.ephemeris) + " with " + AyanamsaWords(settings);
  if (settings.ephemeris == EphemerisKind::Precise)
    words += std::string(settings.node == NodeKind::True ? ", the true node" : ", the mean node");
  if (settings.shiftMinutes != 0)
    words += ", and the birth moment " + std::to_string(std::abs(settings.shiftMinutes)) + " minutes " +
             (settings.shiftMinutes > 0 ? "later" : "earlier") + " than typed";
  return words;
}

// The largest movement of any given body between two settings, arc seconds.
double Movement(const horoscope::BirthData& birth, const FitSettings& from, const FitSettings& to,
                const std::vector<GivenLongitude>& given, int* body) {
  const Calculated a = Calculate(birth, from);
  const Calculated b = Calculate(birth, to);
  double largest = 0.0;
  for (const GivenLongitude& value : given) {
    const auto i = static_cast<std::size_t>(value.body);
    const double moved = std::fabs(Wrapped(b.longitude[i] - a.longitude[i])) * 3600.0;
    if (moved > largest) {
      largest = moved;
      if (body) *body = value.body;
    }
  }
  return largest;
}

void DescribeDifferences(const horoscope::BirthData& birth, const FitSettings& own, const Explanation& found,
                         const std::vector<GivenLongitude>& given, std::vector<std::string>& sentences) {
  const FitSettings& best = found.settings;
  FitSettings step = own;
  if (best.ephemeris != own.ephemeris) {
    FitSettings next = step;
    next.ephemeris = best.ephemeris;
    next.preciseAyanamsa = best.preciseAyanamsa;
    next.classicAyanamsa = best.classicAyanamsa;
    int body = 0;
    const double moved = Movement(birth, step, next, given, &body);
    sentences.push_back("The values were made with " + EphemerisWords(best.ephemeris) + " and " +
                        AyanamsaWords(best) + ", not " + EphemerisWords(own.ephemeris) + " and " + AyanamsaWords(own) +
                        ": that moves " + Body(body) + " by " + AngleText(moved) + ".");
    step = next;
  } else if (AyanamsaName(best) != AyanamsaName(own) || best.fittedAyanamsa) {
    FitSettings next = step;
    next.preciseAyanamsa = best.preciseAyanamsa;
    next.classicAyanamsa = best.classicAyanamsa;
    const double moved = Movement(birth, step, next, given, nullptr);
    sentences.push_back("The ayanamsa explains it: " + AyanamsaWords(best) + " instead of " + AyanamsaWords(own) +
                        " moves every body by " + AngleText(moved) + ".");
    step = next;
  }
  if (best.node != step.node && found.nodeKnown) {
    FitSettings next = step;
    next.node = best.node;
    const double moved = Movement(birth, step, next, given, nullptr);
    sentences.push_back(std::string("Rahu and Ketu differ by ") + AngleText(moved) + " because the values use the " +
                        (best.node == NodeKind::True ? "true" : "mean") + " node.");
    step = next;
  }
  if (best.shiftMinutes != 0) {
    const int minutes = std::abs(best.shiftMinutes);
    std::string why = minutes % 60 == 0 ? "what a daylight-saving hour counted twice or forgotten looks like"
                                        : "what a time zone off by half an hour looks like";
    sentences.push_back("The birth moment is " + std::to_string(minutes) + " minutes " +
                        (best.shiftMinutes > 0 ? "later" : "earlier") + " than typed: " + why +
                        "; check the zone and daylight saving of the birth.");
  }
}

}  // namespace

std::string AyanamsaName(const FitSettings& settings) {
  if (settings.ephemeris == EphemerisKind::Precise) return ephemeris::PreciseAyanamsaName(settings.preciseAyanamsa);
  const auto index = static_cast<std::size_t>(settings.classicAyanamsa);
  return index < kClassicAyanamsaNames.size() ? kClassicAyanamsaNames[index] : "";
}

Explanation ExplainLongitudes(const horoscope::BirthData& birth, const horoscope::CalculationSettings& chosen,
                              const std::vector<GivenLongitude>& given) {
  Explanation found;
  found.nodeKnown = std::any_of(given.begin(), given.end(), [](const GivenLongitude& value) {
    return value.body == horoscope::kRahu || value.body == horoscope::kKetu;
  });
  if (given.empty()) {
    found.sentences.push_back("No values were given to explain.");
    return found;
  }
  const std::vector<FitSettings> candidates = Candidates(chosen, birth.Ayanamsa, found.nodeKnown);
  std::optional<Scored> best;
  for (const FitSettings& candidate : candidates) {
    const Calculated chart = Calculate(birth, candidate);
    if (!chart.ok) continue;
    Scored scored = Score(candidate, chart, given);
    // Better by more than a rounding's worth, so that ties keep the earlier candidate.
    if (!best || scored.sumSquares < best->sumSquares * 0.99 - 1e-6) best = std::move(scored);
    // Values that agree to the last digit cannot be explained better.
    if (best->maxArcSeconds < kExactArcSeconds) break;
  }
  if (!best) {
    found.sentences.push_back("The birth cannot be calculated with any of the settings.");
    return found;
  }
  // A constant ayanamsa, when no named one explains the values.
  if (best->maxArcSeconds > kExplainedArcSeconds) {
    const FitSettings tropical = Tropical(best->settings);
    const Calculated chart = Calculate(birth, tropical);
    double sum = 0.0;
    for (const GivenLongitude& value : given)
      sum += Wrapped(chart.longitude[static_cast<std::size_t>(value.body)] - value.longitude);
    FitSettings fitted = best->settings;
    fitted.fittedAyanamsa = sum / static_cast<double>(given.size());
    Scored scored = Score(fitted, chart, given, *fitted.fittedAyanamsa);
    if (given.size() > 1 && scored.sumSquares < best->sumSquares * 0.25) best = std::move(scored);
  }
  found.settings = best->settings;
  found.residuals = best->residuals;
  found.maxArcSeconds = best->maxArcSeconds;
  found.explained = best->maxArcSeconds <= kExplainedArcSeconds;

  const FitSettings own = candidates.front();
  std::string largest;
  for (const BodyResidual& residual : found.residuals)
    if (std::fabs(residual.arcSeconds) == found.maxArcSeconds) largest = Body(residual.body);
  if (found.explained) {
    found.sentences.push_back(found.settings == own && !found.settings.fittedAyanamsa
                                  ? "The values agree with this chart's own settings: every body within " +
                                        AngleText(found.maxArcSeconds) + "."
                                  : "The values are reproduced by " + SettingsWords(found.settings) +
                                        ": every body within " + AngleText(found.maxArcSeconds) + ".");
    DescribeDifferences(birth, own, found, given, found.sentences);
  } else {
    found.sentences.push_back("No settings that Orvano knows reproduce the values. The closest are " +
                              SettingsWords(found.settings) + ", and " + largest + " still differs by " +
                              AngleText(found.maxArcSeconds) +
                              ": a different birth date, time or place, or a slip in the values, would explain that.");
  }
  if (!found.nodeKnown)
    found.sentences.push_back("Without Rahu or Ketu among the values the node cannot be told; this chart's is kept.");
  return found;
}

Explanation ExplainValues(const horoscope::BirthData& birth, const horoscope::CalculationSettings& chosen,
                          const std::vector<GivenLongitude>& longitudes,
                          const std::vector<GivenDasaStart>& dasaStarts) {
  if (dasaStarts.empty()) return ExplainLongitudes(birth, chosen, longitudes);
  const ClockTime birthClock = ClockOf(birth);
  Explanation found;
  std::vector<FitSettings> tried;
  if (longitudes.empty()) {
    // The dasa starts alone: every setting and year length is tried on them.
    tried = Candidates(chosen, birth.Ayanamsa, false);
  } else {
    found = ExplainLongitudes(birth, chosen, longitudes);
    tried = {found.settings};
  }
  std::optional<DasaFit> best;
  for (const FitSettings& candidate : tried) {
    const Calculated chart = Calculate(birth, candidate);
    if (!chart.ok) continue;
    for (const dasa::YearLength length : kYearLengths) {
      DasaFit fit = FitDasas(birthClock, chart.facts, length, dasaStarts);
      if (!best || fit.maxDays < best->maxDays - 0.01) {
        best = std::move(fit);
        found.settings = candidate;
        found.settings.yearLength = length;
      }
    }
  }
  if (!best) {
    found.sentences.push_back("The birth cannot be calculated with any of the settings.");
    return found;
  }
  found.dasaResiduals = best->residuals;
  found.maxDays = best->maxDays;
  const bool datesAgree = best->maxDays <= kExplainedDays;
  const std::string year = YearWords(*found.settings.yearLength);
  if (longitudes.empty()) {
    found.explained = datesAgree;
    found.sentences.push_back(
        datesAgree ? "The dasa starts are reproduced by " + SettingsWords(found.settings) + " and " + year +
                         ": every start within " + DaysText(best->maxDays) + " days."
                   : "No settings that Orvano knows reproduce the dasa starts; the closest are " +
                         SettingsWords(found.settings) + " with " + year + ", still " + DaysText(best->maxDays) +
                         " days off.");
    // A day of dasa is some minutes of the Moon: several settings may give the same dates.
    found.sentences.push_back("Dates alone tell the settings only roughly; give the other program's longitudes "
                              "too to tell the ephemeris and the ayanamsa apart.");
    return found;
  }
  found.explained = found.explained && datesAgree;
  if (!datesAgree) {
    found.sentences.push_back("The dasa starts still differ by up to " + DaysText(best->maxDays) +
                              " days with every dasa year Orvano knows: the other program reckons the dasas "
                              "otherwise.");
  } else if (*found.settings.yearLength == dasa::kDefaultYearLength) {
    found.sentences.push_back("The dasa starts agree with " + year + ", this program's own: within " +
                              DaysText(best->maxDays) + " days.");
  } else {
    const Calculated chart = Calculate(birth, found.settings);
    const DasaFit julian = FitDasas(birthClock, chart.facts, dasa::kDefaultYearLength, dasaStarts);
    found.sentences.push_back("The dasa starts follow " + year + ", not this program's 365.25 days: with 365.25 "
                              "they would differ by up to " + DaysText(julian.maxDays) + " days.");
  }
  return found;
}

}  // namespace orvano::analysis::explain
