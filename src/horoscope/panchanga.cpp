// Tithi, paksha, nakshatra and pada, yoga, the Moon's sign and the birth-star
// attributes, from the Sun's and the Moon's birth longitudes.
#include <array>
#include <string_view>

#include "horoscope/arithmetic.h"
#include "horoscope/name_tables.h"
#include "horoscope/steps.h"
#include "horoscope/text_format.h"

namespace orvano::horoscope {
namespace {

constexpr std::array<std::string_view, 30> kTithi = {
    "Pratipad", "Dvitiya", "Tritiya",  "Chaturthi", "Panchami",  "Sashti",     "Saptami", "Ashtami",
    "Navami",   "Dasami",  "Ekadasi",  "Dvadasi",   "Trayodasi", "Chaturdasi", "Purnima", "Pratipad",
    "Dvitiya",  "Tritiya", "Chaturthi", "Panchami", "Sashti",    "Saptami",    "Ashtami", "Navami",
    "Dasami",   "Ekadasi", "Dvadasi",  "Trayodasi", "Chaturdasi", "Amavasya"};

constexpr std::array<std::string_view, 27> kYoga = {
    "Viskumbha", "Priti",  "Ayusman", "Saubhagya", "Sobhana", "Atiganda", "Sukarma",
    "Dhriti",    "Sula",   "Ganda",   "Vriddhi",   "Dhruva",  "Vyaghata", "Harshana",
    "Vajra",     "Siddhi", "Vyatipata", "Variyan", "Parigha", "Siva",     "Siddha",
    "Sadhya",    "Subha",  "Sukla",   "Brahma",    "Indra",   "Vaidhriti"};

struct NakshatraRow {
  std::string_view lord;      // lord of the sign in which the nakshatra begins
  std::string_view dasaLord;  // Vimsottari lord
  std::string_view gana, yoni, nadi, rajju;
};

constexpr std::string_view kVata = "Aadi (Vata)";
constexpr std::string_view kPitha = "Madhya (Pitha)";
constexpr std::string_view kSleshma = "Pristha (Sleshma)";

constexpr std::array<NakshatraRow, 27> kNakshatraRows = {{
    {"Mars", "Ketu", "Deva", "Horse", kVata, "Pada"},
    {"Mars", "Venus", "Nar", "Elephant", kPitha, "Kati"},
    {"Mars", "Sun", "Rakhshas", "Sheep", kSleshma, "Nabhi"},
    {"Venus", "Moon", "Nar", "Serpent", kSleshma, "Kanta"},
    {"Venus", "Mars", "Deva", "Serpent", kPitha, "Sira"},
    {"Mercury", "Rahu", "Nar", "Dog", kVata, "Kanta"},
    {"Mercury", "Jupiter", "Deva", "Cat", kVata, "Nabhi"},
    {"Moon", "Saturn", "Deva", "Sheep", kPitha, "Kati"},
    {"Moon", "Mercury", "Rakhshas", "Cat", kSleshma, "Pada"},
    {"Sun", "Ketu", "Rakhshas", "Rat", kSleshma, "Pada"},
    {"Sun", "Venus", "Nar", "Rat", kPitha, "Kati"},
    {"Sun", "Sun", "Nar", "Cow", kVata, "Nabhi"},
    {"Mercury", "Moon", "Deva", "Buffalo", kVata, "Kanta"},
    {"Mercury", "Mars", "Rakshas", "Tiger", kPitha, "Sira"},
    {"Venus", "Rahu", "Deva", "Buffalo", kSleshma, "Kanta"},
    {"Venus", "Jupiter", "Rakshas", "Tiger", kSleshma, "Nabhi"},  // gana depends on the sign
    {"Mars", "Saturn", "Deva", "Hare", kPitha, "Kati"},
    {"Mars", "Mercury", "Rakshas", "Hare", kVata, "Pada"},
    {"Jupiter", "Ketu", "Rakshas", "Dog", kVata, "Pada"},
    {"Jupiter", "Venus", "Nar", "Monkey", kPitha, "Kati"},
    {"Jupiter", "Sun", "Nar", "Mongoose", kSleshma, "Nabhi"},
    {"Saturn", "Moon", "Deva", "Monkey", kSleshma, "Kanta"},
    {"Saturn", "Mars", "Rakshas", "Lion", kPitha, "Sira"},
    {"Saturn", "Rahu", "Rakshas", "Horse", kVata, "Kanta"},
    {"Saturn", "Jupiter", "Nar", "Lion", kVata, "Nabhi"},
    {"Jupiter", "Saturn", "Nar", "Cow", kPitha, "Kati"},
    {"Jupiter", "Mercury", "Deva", "Elephant", kSleshma, "Pada"},
}};

struct SignRow {
  std::string_view varna, mahantarey;
  int firstNakshatra;  // the sign holds this nakshatra and the next two
};

constexpr std::array<SignRow, 12> kSignRows = {{
    {"Kshatriya", "Vaishya", 0},   {"Vaishya", "Sudra", 2},       {"Sudra", "Vaishya", 4},
    {"Brahmin", "Brahmin", 6},     {"Kshatriya", "Kshatriya", 9}, {"Vaishya", "Sudra", 11},
    {"Sudra", "Kshatriya", 13},    {"Brahmin", "Brahmin", 15},    {"Kshatriya", "Kshatriya", 18},
    {"Vaishya", "Sudra", 20},      {"Sudra", "Vaishya", 22},      {"Brahmin", "Brahmin", 24},
}};

constexpr int kVishakha = 15;
constexpr int kTula = 6;

}  // namespace

void CalcPanchanga(const WorkingState& w, THorosVCL& h) {
  const double S = w.BirthLongitude[kSun];
  const double M = w.BirthLongitude[kMoon];

  double t = (M - S) / 12;
  if (t < 0) t += 30;
  const double n = M * 3 / 40;
  const int pada = TruncInt(Frac(n) * 4 + 1);
  double y = (M + S) * 3 / 40;
  if (y >= 27) y -= 27;
  const int r = TruncInt(M / 30);

  const int tithi = TruncInt(t);
  const int nakshatra = TruncInt(n);
  h.Tithi = At(kTithi, tithi);
  h.Paksha = t < 15 ? "Sukla " : "Krishna ";
  h.Paksha += FormatInt(tithi + 1, 2);
  h.LunarDay = tithi + 1;
  h.Nakshatra = At(names::kNakshatra, nakshatra);
  h.NakshatraNum = nakshatra;
  h.NakshatraPada = pada;

  const NakshatraRow& star = At(kNakshatraRows, nakshatra);
  h.NakshatraLord = star.lord;
  h.DasaBorn = star.dasaLord;
  h.Yoga = At(kYoga, TruncInt(y));

  const SignRow& sign = At(kSignRows, r);
  h.Rashi = At(names::kSanskritSign, r + 1);
  h.RashiLord = At(names::kSignLord, r + 1);
  h.Varna = sign.varna;
  h.Mahantarey = sign.mahantarey;

  // The birth-star attributes only where the nakshatra can occur in the sign.
  if (nakshatra >= sign.firstNakshatra && nakshatra <= sign.firstNakshatra + 2) {
    h.Gana = (nakshatra == kVishakha && r == kTula) ? std::string_view("Rakhsas") : star.gana;
    h.Yoni = star.yoni;
    h.Nadi = star.nadi;
    h.Rajju = star.rajju;
  }
}

}  // namespace orvano::horoscope
