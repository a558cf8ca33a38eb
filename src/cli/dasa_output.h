// The periods of one dasa system for one chart, as text and as JSON: the
// system and whether it applies, the tree of periods to the levels asked
// for, with clock times on the birth's clock, and the periods running at a
// moment. Shared by the dasa command and the batch's Dasa lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/clock_time.h"
#include "analysis/dasa/dasa_calendar.h"
#include "analysis/dasa/dasa_system.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

struct DasaChoice {
  const analysis::dasa::DasaSystem* system = nullptr;
  int levels = 2;
  std::optional<analysis::ClockTime> at;  // on the birth's clock
  analysis::dasa::YearLength yearLength = analysis::dasa::kDefaultYearLength;
};

struct DasaReport {
  DasaChoice choice;
  analysis::ClockTime birth;
  analysis::dasa::Applicability applicability;
  std::vector<analysis::dasa::DasaPeriod> periods;
  std::vector<analysis::dasa::DasaPeriod> running;  // maha first; empty without a moment
};

// For a calculated horoscope.
DasaReport MakeDasaReport(const horoscope::THorosVCL& natal, const DasaChoice& choice);

void AppendDasaText(const DasaReport& report, std::string& out);
// One JSON object: System, Title, Source, Applicable, Why, YearLength, Input,
// Periods (Lord, LordAlias where the system names its lords, Start, End,
// Years, Periods), Running (the lords, maha first; null without a moment).
void AppendDasaJson(const DasaReport& report, const horoscope::THorosVCL& natal, std::string& out);

// One line per system: its id, title, source.
void AppendDasaList(std::string& out);

}  // namespace orvano::cli
