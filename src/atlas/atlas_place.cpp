#include "atlas/atlas_place.h"

#include <QStringList>

namespace orvano::atlas {

QString AtlasPlace::Label() const {
  QStringList parts{city};
  if (!state.isEmpty() && state != city) parts << state;
  if (!country.isEmpty()) parts << country;
  return parts.join(QStringLiteral(", "));
}

}  // namespace orvano::atlas
