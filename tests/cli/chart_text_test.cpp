// The text form of a horoscope: the memo lines, the details list in the
// window's column order, the dasa list with its summary, the Ashtakavarga.
#include "cli/chart_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orvano::cli {
namespace {

using horoscope::THorosVCL;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The blank-line separated sections of the text.
std::vector<std::vector<std::string>> Sections(const THorosVCL& horoscope) {
  std::string text;
  AppendChartText(horoscope, text);
  std::vector<std::vector<std::string>> sections(1);
  for (const std::string& line : Lines(text)) {
    if (line.empty()) {
      sections.emplace_back();
    } else {
      sections.back().push_back(line);
    }
  }
  return sections;
}

class ChartText : public ::testing::Test {
 protected:
  ChartText() {
    THorosVCL& h = horoscope_;
    h.Calculated = true;
    h.Lagna = "Mesha";
    h.LagnaLord = "Mars";
    h.Rashi = "Vrischika";
    h.RashiLord = "Mars";
    h.DasaBorn = "Saturn";
    h.LunarDay = 5;
    h.Tithi = "Panchami";
    h.Paksha = "Shukla 5";
    h.Nakshatra = "Aswini";
    h.NakshatraNum = 0;
    h.NakshatraPada = 4;
    h.NakshatraLord = "Mars";
    h.Yoga = "Vriddhi";
    h.Gana = "Deva";
    h.Yoni = "Horse";
    h.Nadi = "Adi (Vata)";
    h.Rajju = "Pada";
    h.Varna = "Kshatriya";
    h.Mahantarey = "Kshatriya";
    h.Ayanamsa = "23\xB0" "51'23\"";
    h.Obliquity = "23\xB0" "26'21\"";
    h.SiderealTime = "  18.70";
    h.BalDasa = "04Yrs 09Mos 09Days";
    for (std::size_t row = 1; row <= 12; ++row)
      for (std::size_t cell = 1; cell <= 12; ++cell)
        h.PlanetDetails[row][cell] = "r" + std::to_string(row) + "c" + std::to_string(cell);
    for (std::size_t row = 1; row <= 8; ++row)
      for (std::size_t column = 1; column <= 15; ++column)
        h.AshtakTable[column][row] = std::to_string(column);
  }

  THorosVCL horoscope_;
};

TEST_F(ChartText, WritesTheTwentyThreeMemoLines) {
  const auto memo = Sections(horoscope_).at(0);
  const std::vector<std::string> expected = {
      "Lagna: Mesha", " -Lord: Mars", "Rashi: Vrischika", " -Lord: Mars", "Dasa: Saturn",
      "Lunar Day:  5", " -Tithi: Panchami", " -Paksha: Shukla 5", "Nakshatra: Aswini",
      " -Num:  1", " -Pada:  4", " -Lord: Mars", "Yoga: Vriddhi", "Gana: Deva", "Yoni: Horse",
      "Nadi: Adi (Vata)", "Rajju: Pada", "Varna: Kshatriya", "Mahantarey: Kshatriya",
      "Ayanamsa: 23\u00B0" "51'23\"", "Obliquity: 23\u00B0" "26'21\"", "Sidereal Time:   18.70",
      "Balance Dasa: 04Yrs 09Mos 09Days"};
  EXPECT_EQ(memo, expected);
}

TEST_F(ChartText, ShowsThePadaCellBeforeTheDirection) {
  const auto details = Sections(horoscope_).at(1);
  ASSERT_EQ(details.size(), 13u);
  EXPECT_EQ(details[0],
            "Graha  Longitude  Sign   House  Sign   Dignity  Nakshatra  Pada    Dir    Sign Lord  "
            "Nak Lord  Sub Lord");
  EXPECT_EQ(details[1],
            "r1c1   r1c2       r1c3   r1c4   r1c5   r1c6     r1c7       r1c12   r1c8   r1c9       "
            "r1c10     r1c11");
  EXPECT_EQ(details[12].substr(0, 6), "r12c1 ");
}

TEST_F(ChartText, ListsTheDasaRowsAndTheSummaryLine) {
  horoscope_.BhimFinal = 2;
  horoscope_.DasaMahaLord[1] = "Sa";
  horoscope_.DasaAntarLord[1] = "Sa";
  horoscope_.DasaEndDate[1] = "09/07/1949";
  horoscope_.DasaMahaLord[2] = "Sa";
  horoscope_.DasaAntarLord[2] = "Me";
  horoscope_.DasaEndDate[2] = "05/16/1952";
  const std::vector<std::string> expected = {
      "Maha Dasa  Antar  Date", "Sa         Sa     09/07/1949", "Sa         Me     05/16/1952",
      "Vimsottari - Start Saturn, Balance: 04Yrs 09Mos 09Days"};
  EXPECT_EQ(Sections(horoscope_).at(2), expected);
}

TEST_F(ChartText, WithNoDasaRowsKeepsTheHeadingAndTheSummary) {
  for (const int rows : {0, -3}) {
    horoscope_.BhimFinal = rows;
    const std::vector<std::string> expected = {
        "Maha Dasa  Antar  Date", "Vimsottari - Start Saturn, Balance: 04Yrs 09Mos 09Days"};
    EXPECT_EQ(Sections(horoscope_).at(2), expected) << rows;
  }
}

TEST_F(ChartText, ShowsAshtakavargaColumnsOneToFourteen) {
  const auto ashtak = Sections(horoscope_).at(3);
  ASSERT_EQ(ashtak.size(), 9u);
  EXPECT_EQ(ashtak[0],
            "Grahas  Ari  Tau  Gem  Can  Leo  Vir  Lib  Sco  Sag  Cap  Aqu  Pis  Tot");
  EXPECT_EQ(ashtak[8],
            "1       2    3    4    5    6    7    8    9    10   11   12   13   14");
}

}  // namespace
}  // namespace orvano::cli
