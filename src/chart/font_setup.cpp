#include "chart/font_setup.h"

#include <QFont>
#include <QString>

namespace orvano::chart {

void UseMetricCompatibleFonts() {
  // A substitute is used only when the named face itself is not installed.
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

}  // namespace orvano::chart
