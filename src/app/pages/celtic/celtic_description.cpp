#include <QCoreApplication>

#include "app/pages/celtic/celtic_description.h"

#include "app/pages/celtic/celtic_tree.h"
#include "horoscope/name_tables.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "CelticDescription" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(CelticDescription)
};

}  // namespace

namespace {

namespace names = horoscope::names;

QString FromView(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The sign of a longitude in [0, 360), 1..12; 0 for any other value.
int SignOf(double longitude) {
  if (!(longitude >= 0.0 && longitude < 360.0)) return 0;
  return static_cast<int>(longitude / 30.0) + 1;
}

}  // namespace

QString CelticWheelDescription(const BodyLongitudes& bodyLongitude, int tree) {
  QString text = PageText::tr("Celtic wheel");
  if (tree >= 0 && tree < kTreeCount) {
    const auto index = static_cast<std::size_t>(tree);
    text += PageText::tr(", tree sign ") + FromView(TreeNames[index]) +
            PageText::tr(", symbol ") + FromView(TreeSymbols[index]);
  }
  text += QLatin1Char('.');
  for (std::size_t body = 0; body < bodyLongitude.size(); ++body) {
    const double longitude = bodyLongitude[body];
    text += QLatin1Char(' ') + FromView(names::kBodyName[body]).trimmed() + QLatin1Char(' ') +
            QString::number(longitude, 'f', 1) + PageText::tr(" degrees");
    if (const int sign = SignOf(longitude); sign != 0)
      text += QStringLiteral(", ") + FromView(names::kSanskritSign[static_cast<std::size_t>(sign)]);
    text += QLatin1Char('.');
  }
  return text;
}

}  // namespace orvano::app
