#include <QCoreApplication>

#include "app/pages/charts/chart_sign_sources.h"

#include <array>
#include <cmath>

#include "horoscope/division_rules.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "ChartSignSources" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ChartSignSources)
};

}  // namespace

namespace {

// The names of the sixteen divisions, in the order of kDivisionNumbers.
constexpr std::array<const char*, horoscope::kDivisionCount> kDivisionNames = {
    "Rashi",         "Hora",           "Drekkana",      "Chaturthamsa", "Saptamsa",    "Navamsa",
    "Dasamsa",       "Dwadasamsa",     "Shodasamsa",    "Vimsamsa",     "Chaturvimsamsa",
    "Saptavimsamsa", "Trimsamsa",      "Khavedamsa",    "Akshavedamsa", "Shashtiamsa"};

bool IsDivisionIndex(int index) { return index >= 0 && index < horoscope::kDivisionCount; }

// Sign 1..12 of a longitude in [0, 360).
int SignOf(double longitude) {
  const double sign = std::floor(longitude / 30.0);
  return sign >= 0 && sign < 12 ? static_cast<int>(sign) + 1 : 1;
}

const horoscope::THorosVCL& NatalOr(const chart::TRashi& natal, const horoscope::THorosVCL& own) {
  const auto& horoscope = natal.Horoscope();
  return horoscope && horoscope->Calculated ? *horoscope : own;
}

}  // namespace

QString DivisionTitle(int index) {
  if (!IsDivisionIndex(index)) return {};
  const auto i = static_cast<std::size_t>(index);
  return QStringLiteral("D%1 %2").arg(horoscope::kDivisionNumbers[i]).arg(QLatin1String(kDivisionNames[i]));
}

chart::TRashi::SignSource DivisionSignSource(int index, const chart::TRashi& natal) {
  if (!IsDivisionIndex(index)) return {};
  const horoscope::DivisionRule& rule = horoscope::kDivisionRules[static_cast<std::size_t>(index)];
  return [&rule, &natal](const horoscope::THorosVCL& own, std::size_t body) {
    const horoscope::THorosVCL& horoscope = NatalOr(natal, own);
    return body < horoscope.BodyLongitude.size() ? horoscope::DivisionSign(rule, horoscope.BodyLongitude[body]) : 1;
  };
}

chart::TRashi::SignSource BhavaSignSource(analysis::HouseSystem system, const chart::TRashi& natal) {
  return [system, &natal](const horoscope::THorosVCL& own, std::size_t body) {
    const horoscope::THorosVCL& horoscope = NatalOr(natal, own);
    const int lagnaSign = SignOf(horoscope.BodyLongitude[0]);
    if (body == 0 || body >= horoscope.BodyLongitude.size()) return lagnaSign;
    const int house = analysis::HouseOf(analysis::HouseCuspsOf(horoscope, system), horoscope.BodyLongitude[body]);
    return (lagnaSign - 1 + house - 1) % 12 + 1;
  };
}

QString BhavaTitle(const horoscope::THorosVCL& horoscope, analysis::HouseSystem system) {
  const analysis::HouseCusps houses = analysis::HouseCuspsOf(horoscope, system);
  const std::string_view name = analysis::HouseSystemName(houses.system);
  return PageText::tr("Bhava chart, %1 houses").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace orvano::app
