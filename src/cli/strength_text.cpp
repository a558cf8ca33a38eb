#include "cli/strength_text.h"

#include <cstdio>
#include <vector>

#include "analysis/kp_lords.h"
#include "analysis/varga_table.h"
#include "cli/text_table.h"

namespace orvano::cli {
namespace {

using namespace analysis;

std::string Fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::vector<std::string> PlanetHeadings(std::string first) {
  std::vector<std::string> headings{std::move(first)};
  for (const int body : kShadbalaPlanets) headings.emplace_back(LordName(body));
  return headings;
}

void AppendDay(const VedicDay& day, const StrengthOptions& options, double zone, std::string& out) {
  if (day.status == SunStatus::RisesAndSets) {
    out += "Sunrise " + ClockTextOf(day.sunrise, zone) + ", sunset " + ClockTextOf(day.sunset, zone) +
           ", next sunrise " + ClockTextOf(day.nextSunrise, zone) + " (" +
           std::string(SunriseDefinitionName(options.day.definition)) + ")\n";
  } else {
    out += "No sunrise: " + day.note + '\n';
  }
  out += "Vedic day " + std::string(WeekdayName(day.weekday)) + " (lord " + std::string(LordName(day.weekdayLord)) +
         "), hora of " + std::string(LordName(day.horaLord)) + " (" + std::string(HoraLengthName(options.day.hora)) +
         " horas), " + (day.dayBirth ? "day" : "night") + " birth, " + Fixed(day.ghatisSinceSunrise) +
         " ghatis since sunrise\n";
}

void AppendShadbala(const Shadbala& table, std::string& out) {
  out += "\nShadbala (virupas; BPHS 27)\n";
  TextTable text(PlanetHeadings("Part"));
  const auto row = [&](std::string name, auto value) {
    std::vector<std::string> cells{std::move(name)};
    for (const PlanetShadbala& planet : table) cells.push_back(value(planet));
    text.AddRow(std::move(cells));
  };
  for (int part = 0; part < kShadbalaPartCount; ++part) {
    const auto which = static_cast<ShadbalaPart>(part);
    row(std::string(ShadbalaPartName(which)), [which](const PlanetShadbala& p) { return Fixed(p.Part(which)); });
  }
  for (int group = 0; group < kShadbalaGroupCount; ++group) {
    const auto which = static_cast<ShadbalaGroup>(group);
    row(std::string(ShadbalaGroupName(which)) + " Bala",
        [which](const PlanetShadbala& p) { return Fixed(p.Group(which)); });
  }
  row("Total", [](const PlanetShadbala& p) { return Fixed(p.total); });
  row("Rupas", [](const PlanetShadbala& p) { return Fixed(p.rupas); });
  row("Required", [](const PlanetShadbala& p) { return Fixed(p.required); });
  row("Ratio", [](const PlanetShadbala& p) { return Fixed(p.ratio); });
  row("Rank", [](const PlanetShadbala& p) { return std::to_string(p.rank); });
  text.AppendTo(out);
}

void AppendIshtaKashta(const std::array<IshtaKashta, 7>& table, std::string& out) {
  out += "\nIshta and Kashta phala (virupas; BPHS 28)\n";
  TextTable text(PlanetHeadings(""));
  std::vector<std::string> ishta{"Ishta"}, kashta{"Kashta"};
  for (const IshtaKashta& planet : table) {
    ishta.push_back(Fixed(planet.ishta));
    kashta.push_back(Fixed(planet.kashta));
  }
  text.AddRow(std::move(ishta));
  text.AddRow(std::move(kashta));
  text.AppendTo(out);
}

void AppendBhavaBala(const BhavaBala& table, const HouseCusps& houses, std::string& out) {
  out += "\nBhava Bala (virupas; " + std::string(HouseSystemName(houses.system)) + " houses)\n";
  if (!houses.note.empty()) out += houses.note + '\n';
  TextTable text({"House", "Sign", "Lord", "Bhavadhipati", "Dig", "Drishti", "Total", "Rupas", "Rank"});
  for (const HouseStrength& house : table)
    text.AddRow({std::to_string(house.house), std::string(SignShortName(house.sign)), std::string(LordName(house.lord)),
                 Fixed(house.bhavadhipati), Fixed(house.dig), Fixed(house.drishti), Fixed(house.total),
                 Fixed(house.rupas), std::to_string(house.rank)});
  text.AppendTo(out);
}

std::vector<std::string> SignHeadings(std::string first) {
  std::vector<std::string> headings{std::move(first)};
  for (int sign = 1; sign <= 12; ++sign) headings.emplace_back(SignShortName(sign));
  return headings;
}

std::vector<std::string> RowCells(std::string name, const SignRow& row) {
  std::vector<std::string> cells{std::move(name)};
  for (const int value : row) cells.push_back(std::to_string(value));
  return cells;
}

void AppendAshtakavarga(const std::optional<AshtakavargaReduction>& reduction, std::string& out) {
  out += "\nAshtakavarga reduced (BPHS 67-69)\n";
  if (!reduction) {
    out += "not calculated (the chart was calculated without the Ashtakavarga)\n";
    return;
  }
  TextTable text(SignHeadings("Table"));
  for (const PlanetReduction& planet : reduction->planets) {
    const std::string name(LordName(planet.body));
    text.AddRow(RowCells(name, planet.bindus));
    text.AddRow(RowCells(name + " trikona", planet.trikona));
    text.AddRow(RowCells(name + " ekadhipatya", planet.ekadhipatya));
  }
  text.AddRow(RowCells("Lagna", reduction->lagnaBindus));
  text.AddRow(RowCells("Sarva", reduction->sarvaWithoutLagna));
  text.AddRow(RowCells("Sarva+Lagna", reduction->sarvaWithLagna));
  text.AppendTo(out);
  TextTable pindas(PlanetHeadings("Pinda"));
  std::vector<std::string> rasi{"Rasi"}, graha{"Graha"}, shodhya{"Shodhya"};
  for (const PlanetReduction& planet : reduction->planets) {
    rasi.push_back(std::to_string(planet.pindas.rasi));
    graha.push_back(std::to_string(planet.pindas.graha));
    shodhya.push_back(std::to_string(planet.pindas.shodhya));
  }
  pindas.AddRow(std::move(rasi));
  pindas.AddRow(std::move(graha));
  pindas.AddRow(std::move(shodhya));
  pindas.AppendTo(out);
  out += "Sarva: the seven planets' tables; Sarva+Lagna: with the Lagna's own table too\n";
}

void AppendUpagrahas(const std::array<UpagrahaPosition, kUpagrahaCount>& upagrahas, const StrengthOptions& options,
                     std::string& out) {
  out += "\nUpagrahas (BPHS 3; Gulika at the " + std::string(PartPointName(options.upagrahas.gulika)) +
         ", Mandi at the " + std::string(PartPointName(options.upagrahas.mandi)) + " of Saturn's part)\n";
  std::vector<std::string> headings{"Upagraha", "Longitude"};
  for (const int division : horoscope::kDivisionNumbers) headings.push_back("D" + std::to_string(division));
  TextTable text(std::move(headings));
  for (const UpagrahaPosition& position : upagrahas) {
    std::vector<std::string> cells{std::string(UpagrahaName(position.upagraha)), Fixed(position.longitude)};
    for (const int sign : position.signs) cells.emplace_back(SignShortName(sign));
    text.AddRow(std::move(cells));
  }
  text.AppendTo(out);
}

}  // namespace

void AppendStrengthText(const StrengthReport& report, const StrengthOptions& options, double zone, std::string& out) {
  AppendDay(report.day, options, zone, out);
  AppendShadbala(report.shadbala, out);
  AppendIshtaKashta(report.ishtaKashta, out);
  AppendBhavaBala(report.bhavaBala, report.houses, out);
  AppendAshtakavarga(report.ashtakavarga, out);
  AppendUpagrahas(report.upagrahas, options, out);
}

}  // namespace orvano::cli
