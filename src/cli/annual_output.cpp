#include "cli/annual_output.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "analysis/annual/tajaka_aspects.h"
#include "cli/chart_json.h"
#include "cli/chart_text.h"
#include "cli/json_writer.h"

namespace orvano::cli {
namespace {

namespace annual = analysis::annual;

int SignOf(double longitude) { return static_cast<int>(std::fmod(longitude, 360.0) / 30.0) % 12 + 1; }

std::string_view KindName(const annual::AnnualRequest& request) {
  if (request.tithiPravesha) return "tithi-pravesha";
  return request.month > 0 ? "month" : "year";
}

// "Scorpio 2°04′" (UTF-8), minutes rounded.
std::string SignDegreeText(double longitude) {
  const double inSign = std::fmod(longitude, 30.0);
  long minutes = std::lround(inSign * 60.0);
  int sign = SignOf(longitude);
  if (minutes >= 30 * 60) {
    minutes -= 30 * 60;
    sign = sign % 12 + 1;
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s %ld\u00b0%02ld\u2032", std::string(annual::SignName(sign)).c_str(),
                minutes / 60, minutes % 60);
  return buffer;
}

std::string Fixed(double value, int decimals) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

void WritePeriods(JsonWriter& json, std::string_view key, const std::vector<annual::DasaPeriod>& periods) {
  json.Key(key);
  json.BeginArray();
  for (const annual::DasaPeriod& p : periods) {
    json.BeginObject();
    json.Key("Lord");
    json.Utf8String(p.name);
    json.Key("Start");
    json.Utf8String(analysis::IsoText(p.start));
    json.Key("End");
    json.Utf8String(analysis::IsoText(p.end));
    json.Key("Days");
    json.Number(p.days);
    if (!p.sub.empty()) WritePeriods(json, "Sub", p.sub);
    json.EndObject();
  }
  json.EndArray();
}

void WriteYearKeys(const AnnualOutput& o, JsonWriter& json) {
  const annual::AnnualChart& a = o.annual;
  json.Key("Age");
  json.Integer(o.request.age);
  json.Key("Kind");
  json.Utf8String(KindName(o.request));
  json.Key("Month");
  json.Integer(o.request.month);
  json.Key("YearStart");
  json.Utf8String(analysis::IsoText(a.yearStart.clock));
  json.Key("Moment");
  json.Utf8String(analysis::IsoText(a.moment.clock));
  json.Key("SunLongitude");
  json.Number(a.moment.sunLongitude);
  json.Key("YearDays");
  json.Number(a.yearDays);
  json.Key("DayChart");
  json.Bool(a.day);
  json.Key("Muntha");
  json.BeginObject();
  json.Key("Sign");
  json.Utf8String(annual::SignName(a.munthaSign));
  json.Key("SignNumber");
  json.Integer(a.munthaSign);
  json.Key("Lord");
  json.Utf8String(annual::BodyName(a.munthaLord));
  json.EndObject();
  json.Key("YearLord");
  json.Utf8String(annual::BodyName(a.yearLord));
  json.Key("OfficeBearers");
  json.BeginArray();
  for (const annual::OfficeBearer& bearer : a.officeBearers) {
    json.BeginObject();
    json.Key("Office");
    json.Utf8String(annual::OfficeName(bearer.office));
    json.Key("Planet");
    json.Utf8String(annual::BodyName(bearer.body));
    json.EndObject();
  }
  json.EndArray();
  json.Key("PanchaVargeeyaBala");
  json.BeginArray();
  for (int body : annual::kTajakaPlanets) {
    const annual::PanchaVargeeya& s = a.strength[static_cast<std::size_t>(body)];
    json.BeginObject();
    json.Key("Planet");
    json.Utf8String(annual::BodyName(body));
    json.Key("Kshetra");
    json.Number(s.kshetra);
    json.Key("Uchcha");
    json.Number(s.uchcha);
    json.Key("Hadda");
    json.Number(s.hadda);
    json.Key("Drekkana");
    json.Number(s.drekkana);
    json.Key("Navamsa");
    json.Number(s.navamsa);
    json.Key("Total");
    json.Number(s.Total());
    json.EndObject();
  }
  json.EndArray();
  json.Key("Sahams");
  json.BeginArray();
  for (const annual::Saham& s : a.sahams) {
    json.BeginObject();
    json.Key("Name");
    json.Utf8String(s.name);
    json.Key("Longitude");
    json.Number(s.longitude);
    json.Key("Sign");
    json.Utf8String(annual::SignName(SignOf(s.longitude)));
    json.EndObject();
  }
  json.EndArray();
  json.Key("TajakaYogas");
  json.BeginArray();
  for (const annual::TajakaYoga& y : a.yogas) {
    json.BeginObject();
    json.Key("Name");
    json.Utf8String(y.name);
    json.Key("Planets");
    json.BeginArray();
    for (int body : y.bodies) json.Utf8String(annual::BodyName(body));
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  WritePeriods(json, "MuddaDasa", a.mudda);
  WritePeriods(json, "PatyayiniDasa", a.patyayini);
  WritePeriods(json, "NarayanaDasa", a.narayana);
}

void AppendPeriodLines(std::string_view title, const std::vector<annual::DasaPeriod>& periods, std::string& out) {
  out += title;
  out += '\n';
  for (const annual::DasaPeriod& p : periods) {
    out += "  " + std::string(p.name) + "  " + analysis::IsoText(p.start) + " to " +
           analysis::IsoText(p.end) + "  " + Fixed(p.days, 2) + " days\n";
    for (const annual::DasaPeriod& s : p.sub)
      out += "      " + std::string(s.name) + "  " + analysis::IsoText(s.start) + " to " +
             analysis::IsoText(s.end) + "  " + Fixed(s.days, 2) + " days\n";
  }
}

}  // namespace

void AppendAnnualJson(const AnnualOutput& output, std::string& out) {
  std::string year;
  {
    JsonWriter json(year);
    json.BeginObject();
    WriteYearKeys(output, json);
    json.EndObject();
  }
  std::string chart;
  AppendChartJson(output.annual.chart, chart);
  // One object: the year's members, then the chart's.
  year.pop_back();
  out += year;
  out += ',';
  out.append(chart, 1, std::string::npos);
}

void AppendAnnualText(const AnnualOutput& output, std::string& out) {
  const annual::AnnualChart& a = output.annual;
  const annual::AnnualRequest& r = output.request;
  out += "Annual chart (Tajaka), completed years " + std::to_string(r.age) + ": year " + std::to_string(r.age + 1) +
         " begins " + analysis::IsoText(a.yearStart.clock) + " (birth clock), " + Fixed(a.yearDays, 4) + " days\n";
  if (r.tithiPravesha) out += "Tithi Pravesha chart at " + analysis::IsoText(a.moment.clock) + '\n';
  if (r.month > 0) out += "Month " + std::to_string(r.month) + " chart at " + analysis::IsoText(a.moment.clock) + '\n';
  out += "Precise Sun " + SignDegreeText(a.moment.sunLongitude) + " (" + Fixed(a.moment.sunLongitude, 6) + "), " +
         (a.day ? "day" : "night") + " chart\n";
  out += "Muntha " + std::string(annual::SignName(a.munthaSign)) + ", its lord " +
         std::string(annual::BodyName(a.munthaLord)) + "; lord of the year " +
         std::string(annual::BodyName(a.yearLord)) + '\n';
  out += "Office-bearers:";
  for (const annual::OfficeBearer& b : a.officeBearers)
    out += " " + std::string(annual::OfficeName(b.office)) + " " + std::string(annual::BodyName(b.body)) + ";";
  out.back() = '\n';
  out += "Pancha-vargeeya bala   kshetra  uchcha  hadda  drekkana  navamsa  total\n";
  for (int body : annual::kTajakaPlanets) {
    const annual::PanchaVargeeya& s = a.strength[static_cast<std::size_t>(body)];
    char line[128];
    std::snprintf(line, sizeof line, "  %-20s %7.2f %7.2f %6.2f %9.2f %8.2f %6.2f\n",
                  std::string(annual::BodyName(body)).c_str(), s.kshetra, s.uchcha, s.hadda, s.drekkana, s.navamsa,
                  s.Total());
    out += line;
  }
  out += "Sahams\n";
  for (const annual::Saham& s : a.sahams) {
    char line[128];
    std::snprintf(line, sizeof line, "  %-12s %-18s %8.4f\n", std::string(s.name).c_str(),
                  SignDegreeText(s.longitude).c_str(), s.longitude);
    out += line;
  }
  out += "Tajaka yogas\n";
  for (const annual::TajakaYoga& y : a.yogas) {
    out += "  " + std::string(y.name);
    for (int body : y.bodies) out += " " + std::string(annual::BodyName(body));
    out += '\n';
  }
  AppendPeriodLines("Mudda dasa", a.mudda, out);
  AppendPeriodLines("Patyayini dasa", a.patyayini, out);
  AppendPeriodLines("Narayana dasa of the year", a.narayana, out);
  out += "The annual chart\n";
  AppendChartText(a.chart, out);
}

}  // namespace orvano::cli
