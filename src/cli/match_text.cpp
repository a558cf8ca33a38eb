// The match as readable text: persons, kuta table, adjustment, poruthams and the Mars check.
#include "cli/match_text.h"

#include <cmath>
#include <vector>

#include "analysis/matching_names.h"
#include "analysis/matching_tables.h"
#include "cli/cp1252.h"
#include "cli/text_table.h"

namespace orvano::cli {
namespace {

namespace an = orvano::analysis;

// Points are whole or halves: "3", "1.5".
std::string PointsText(double points) {
  const long halves = std::lround(points * 2.0);
  return std::to_string(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

std::string Heading(std::string_view letter, std::string_view role, std::string_view name) {
  std::string heading = std::string(letter) + " (" + std::string(role) + ")";
  if (!name.empty()) heading += ": " + std::string(name);
  return heading;
}

std::string Joined(const std::vector<std::string_view>& parts) {
  if (parts.empty()) return "none";
  std::string text;
  for (const std::string_view part : parts) text += (text.empty() ? "" : "; ") + std::string(part);
  return text;
}

std::string StarText(const horoscope::THorosVCL& horoscope, const an::BirthStar& star) {
  return Cp1252ToUtf8(horoscope.Nakshatra) + " pada " + std::to_string(star.pada) + ", " +
         Cp1252ToUtf8(horoscope.Rashi);
}

void AppendPersons(const MatchSide& bride, const MatchSide& groom, const an::HoroscopeMatch& match,
                   std::string& out) {
  out += "Horoscope match: A is the bride, B the groom\n";
  if (!bride.name.empty()) out += Heading("A", "bride", bride.name) + "\n";
  if (!groom.name.empty()) out += Heading("B", "groom", groom.name) + "\n";
  out += '\n';
  TextTable table({"Birth star", "A (bride)", "B (groom)"});
  table.AddRow({"Moon", StarText(bride.horoscope, match.bride.star), StarText(groom.horoscope, match.groom.star)});
  const an::NakshatraClasses& a = an::ClassesOfNakshatra(match.bride.star.nakshatra);
  const an::NakshatraClasses& b = an::ClassesOfNakshatra(match.groom.star.nakshatra);
  table.AddRow({"Rajju", std::string(an::NameOf(a.rajju)), std::string(an::NameOf(b.rajju))});
  table.AppendTo(out);
}

void AppendDosha(std::string_view name, const an::DoshaAdjustment& dosha, std::string& out) {
  out += std::string(name) + " dosha: ";
  if (!dosha.dosha) {
    out += "none\n";
    return;
  }
  std::vector<std::string_view> rules;
  for (const an::DoshaCancellation rule : dosha.cancelledBy) rules.push_back(an::NameOf(rule));
  out += rules.empty() ? "present, not cancelled\n" : "cancelled (" + Joined(rules) + ")\n";
}

void AppendKutas(const an::HoroscopeMatch& match, std::string& out) {
  out += "\nAshtakoota, read from the bride's star to the groom's\n";
  TextTable table({"Kuta", "A (bride)", "B (groom)", "Points", "Maximum", "Meaning"});
  for (const an::KutaScore& kuta : match.ashtakoota.kutas)
    table.AddRow({std::string(an::NameOf(kuta.kuta)), std::string(an::KutaValueOf(kuta.kuta, match.bride.star)),
                  std::string(an::KutaValueOf(kuta.kuta, match.groom.star)), PointsText(kuta.points),
                  PointsText(kuta.maximum), std::string(an::MeaningOf(kuta.kuta))});
  table.AddRow({"Total", "", "", PointsText(match.ashtakoota.total), PointsText(an::kAshtakootaMaximum), ""});
  table.AppendTo(out);
  out += "\nAdjustment for cancelled doshas (the total above is the raw score):\n";
  AppendDosha("Nadi", match.ashtakoota.nadi, out);
  AppendDosha("Bhakoot", match.ashtakoota.bhakoot, out);
  out += "Adjusted total: " + PointsText(match.ashtakoota.adjustedTotal) + " of 36\n";
}

void AppendPoruthams(const an::PoruthamMatch& poruthams, std::string& out) {
  out += "\nTen poruthams, counted from the bride's star to the groom's\n";
  TextTable table({"Porutham", "Agrees"});
  for (const an::PoruthamResult& result : poruthams.poruthams)
    table.AddRow({std::string(an::NameOf(result.porutham)), result.agrees ? "yes" : "no"});
  table.AppendTo(out);
  out += std::to_string(poruthams.agreeing) + " of 10 agree: " + std::string(an::NameOf(poruthams.verdict)) + "\n";
}

std::string HouseText(const an::MarsFromReference& from) {
  std::string text = std::to_string(from.house);
  if (from.afflicting) text += from.exempt ? " (afflicting, lifted)" : " (afflicting)";
  return text;
}

std::string ExceptionsText(const an::MarsCheck& check) {
  std::vector<std::string_view> names;
  for (const an::MarsException exception : check.exceptions) names.push_back(an::NameOf(exception));
  return Joined(names);
}

void AppendMars(const an::HoroscopeMatch& match, std::string& out) {
  out += "\nMars affliction: Mars in house 1, 2, 4, 7, 8 or 12 from the Lagna, the Moon or Venus\n";
  TextTable table({"Mars", "A (bride)", "B (groom)"});
  for (std::size_t i = 0; i < an::kMarsReferenceCount; ++i)
    table.AddRow({"House from " + std::string(an::NameOf(match.bride.mars.fromReference[i].reference)),
                  HouseText(match.bride.mars.fromReference[i]), HouseText(match.groom.mars.fromReference[i])});
  table.AddRow({"Exceptions", ExceptionsText(match.bride.mars), ExceptionsText(match.groom.mars)});
  table.AddRow({"Afflicted", match.bride.mars.afflicted ? "yes" : "no", match.groom.mars.afflicted ? "yes" : "no"});
  table.AppendTo(out);
  out += std::string(an::NameOf(match.marsBalance)) + "\n";
}

}  // namespace

void AppendMatchText(const MatchSide& bride, const MatchSide& groom, const an::HoroscopeMatch& match,
                     std::string& out) {
  AppendPersons(bride, groom, match, out);
  AppendKutas(match, out);
  AppendPoruthams(match.poruthams, out);
  AppendMars(match, out);
}

}  // namespace orvano::cli
