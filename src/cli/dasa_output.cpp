// Text and JSON of a dasa report.
#include "cli/dasa_output.h"

#include <cstdio>

#include "analysis/dasa/dasa_catalogue.h"
#include "cli/chart_json.h"
#include "cli/json_writer.h"
#include "cli/text_table.h"

namespace orvano::cli {
namespace {

namespace dasa = analysis::dasa;

std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string ClockText(const DasaReport& report, double years) {
  return analysis::IsoText(dasa::ClockAt(report.birth, years, report.choice.yearLength));
}

std::string LordText(const dasa::DasaPeriod& period) {
  std::string text(period.lordName);
  if (!period.alias.empty()) text = std::string(period.alias) + " (" + text + ")";
  return text;
}

void AddRows(const DasaReport& report, const std::vector<dasa::DasaPeriod>& periods, int depth, TextTable& table) {
  for (const dasa::DasaPeriod& period : periods) {
    table.AddRow({std::string(2 * static_cast<std::size_t>(depth), ' ') + LordText(period),
                  ClockText(report, period.start), ClockText(report, period.end), Fixed(period.Years(), 4),
                  Fixed(period.start, 2)});
    AddRows(report, period.periods, depth + 1, table);
  }
}

void WritePeriods(JsonWriter& json, const DasaReport& report, const std::vector<dasa::DasaPeriod>& periods) {
  json.BeginArray();
  for (const dasa::DasaPeriod& period : periods) {
    json.BeginObject();
    json.Key("Lord");
    json.Utf8String(period.lordName);
    if (!period.alias.empty()) {
      json.Key("LordAlias");
      json.Utf8String(period.alias);
    }
    json.Key("Start");
    json.Utf8String(ClockText(report, period.start));
    json.Key("End");
    json.Utf8String(ClockText(report, period.end));
    json.Key("Years");
    json.Number(period.Years());
    if (!period.periods.empty()) {
      json.Key("Periods");
      WritePeriods(json, report, period.periods);
    }
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

DasaReport MakeDasaReport(const horoscope::THorosVCL& natal, const DasaChoice& choice) {
  DasaReport report;
  report.choice = choice;
  report.birth = analysis::ClockOf(natal.Input());
  const dasa::ChartFacts facts = dasa::FactsOf(natal);
  report.applicability = choice.system->AppliesTo(facts);
  report.periods = dasa::BuildDasaTree(*choice.system, facts, choice.levels);
  if (choice.at) {
    const double years = dasa::YearsFromBirth(report.birth, *choice.at, choice.yearLength);
    report.running = dasa::RunningDasa(*choice.system, facts, choice.levels, years);
  }
  return report;
}

void AppendDasaText(const DasaReport& report, std::string& out) {
  const dasa::DasaSystem& system = *report.choice.system;
  out += "Dasa: " + std::string(system.Title()) + " (" + std::string(system.Source()) + ")\n";
  out += std::string(system.Title()) + " " + report.applicability.why + '\n';
  out += "Birth: " + analysis::IsoText(report.birth) + "; year length " +
         std::string(dasa::YearLengthName(report.choice.yearLength)) + ", " +
         Fixed(dasa::DaysPerYear(report.choice.yearLength), 6) + " days\n";
  if (report.choice.at) {
    out += "Running at " + analysis::IsoText(*report.choice.at) + ": ";
    if (report.running.empty()) out += "none (the moment lies outside the periods)";
    for (std::size_t i = 0; i < report.running.size(); ++i) out += (i ? " / " : "") + LordText(report.running[i]);
    out += '\n';
  }
  out += '\n';
  TextTable table({"Lord", "Start", "End", "Years", "Age at start"});
  AddRows(report, report.periods, 0, table);
  table.AppendTo(out);
}

void AppendDasaJson(const DasaReport& report, const horoscope::THorosVCL& natal, std::string& out) {
  const dasa::DasaSystem& system = *report.choice.system;
  JsonWriter json(out);
  json.BeginObject();
  json.Key("Calculated");
  json.Bool(natal.Calculated);
  WriteChartInput(json, natal);
  json.Key("System");
  json.Utf8String(system.Id());
  json.Key("Title");
  json.Utf8String(system.Title());
  json.Key("Source");
  json.Utf8String(system.Source());
  json.Key("Applicable");
  json.Bool(report.applicability.applies);
  json.Key("Why");
  json.Utf8String(report.applicability.why);
  json.Key("YearLength");
  json.Utf8String(dasa::YearLengthName(report.choice.yearLength));
  json.Key("Periods");
  WritePeriods(json, report, report.periods);
  json.Key("Running");
  if (!report.choice.at) {
    json.Null();
  } else {
    json.BeginArray();
    for (const dasa::DasaPeriod& period : report.running) json.Utf8String(period.lordName);
    json.EndArray();
  }
  json.EndObject();
}

void AppendDasaList(std::string& out) {
  TextTable table({"System", "Title", "Rules"});
  for (const dasa::DasaSystem* system : dasa::AllDasaSystems())
    table.AddRow({std::string(system->Id()), std::string(system->Title()), std::string(system->Source())});
  table.AppendTo(out);
}

}  // namespace orvano::cli
