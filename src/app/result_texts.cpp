#include "app/result_texts.h"

#include <algorithm>
#include <array>

#include "app/ansi_text.h"

namespace orvano::app {
namespace {

// "%2d": right-aligned in at least two characters.
QString TwoWide(int value) { return QStringLiteral("%1").arg(value, 2); }

// The list shows the pada (cell 12) before the direction (cell 8).
constexpr std::array<int, 12> kDetailsCellOrder = {1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11};
constexpr int kDetailsRows = 12;
constexpr int kAshtakListRows = 8;
constexpr int kAshtakListColumns = 14;

}  // namespace

QStringList MemoLines(const horoscope::THorosVCL& h) {
  return {
      "Lagna: " + FromAnsi(h.Lagna),
      " -Lord: " + FromAnsi(h.LagnaLord),
      "Rashi: " + FromAnsi(h.Rashi),
      " -Lord: " + FromAnsi(h.RashiLord),
      "Dasa: " + FromAnsi(h.DasaBorn),
      "Lunar Day: " + TwoWide(h.LunarDay),
      " -Tithi: " + FromAnsi(h.Tithi),
      " -Paksha: " + FromAnsi(h.Paksha),
      "Nakshatra: " + FromAnsi(h.Nakshatra),
      " -Num: " + TwoWide(h.NakshatraNum + 1),  // the property counts from 0
      " -Pada: " + TwoWide(h.NakshatraPada),
      " -Lord: " + FromAnsi(h.NakshatraLord),
      "Yoga: " + FromAnsi(h.Yoga),
      "Gana: " + FromAnsi(h.Gana),
      "Yoni: " + FromAnsi(h.Yoni),
      "Nadi: " + FromAnsi(h.Nadi),
      "Rajju: " + FromAnsi(h.Rajju),
      "Varna: " + FromAnsi(h.Varna),
      "Mahantarey: " + FromAnsi(h.Mahantarey),
      "Ayanamsa: " + FromAnsi(h.Ayanamsa),
      "Obliquity: " + FromAnsi(h.Obliquity),
      "Sidereal Time: " + FromAnsi(h.SiderealTime),
      "Balance Dasa: " + FromAnsi(h.BalDasa),
  };
}

QList<ListRow> DetailsRows(const horoscope::THorosVCL& h) {
  QList<ListRow> rows;
  for (int row = 1; row <= kDetailsRows; ++row) {
    ListRow cells;
    for (const int cell : kDetailsCellOrder) cells << FromAnsi(h.PlanetDetails[row][cell]);
    rows << cells;
  }
  return rows;
}

QList<ListRow> DasaRows(const horoscope::THorosVCL& h) {
  QList<ListRow> rows;
  const int count = std::min(h.BhimFinal, horoscope::kDasaRowCapacity);
  for (int i = 1; i <= count; ++i) {
    rows << ListRow{FromAnsi(h.DasaMahaLord[i]), FromAnsi(h.DasaAntarLord[i]),
                    FromAnsi(h.DasaEndDate[i])};
  }
  return rows;
}

QList<ListRow> AshtakRows(const horoscope::THorosVCL& h) {
  QList<ListRow> rows;
  for (int row = 1; row <= kAshtakListRows; ++row) {
    ListRow cells;
    for (int column = 1; column <= kAshtakListColumns; ++column) {
      cells << FromAnsi(h.AshtakTable[column][row]);
    }
    rows << cells;
  }
  return rows;
}

QString DasaSummary(const horoscope::THorosVCL& h) {
  return "Vimsottari - Start " + FromAnsi(h.DasaBorn) + ", Balance: " + FromAnsi(h.BalDasa);
}

}  // namespace orvano::app
