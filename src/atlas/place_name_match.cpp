#include "atlas/place_name_match.h"

#include <glib.h>

#include <QByteArray>

namespace orvano::atlas {

QString PlainName(const QString& name) {
  // GLib's transliteration in the "C" locale gives the same plain forms as
  // the geonames search, so a plain text finds what its accented form names.
  const QByteArray utf8 = name.toUtf8();
  gchar* ascii = g_str_to_ascii(utf8.constData(), "C");
  const QString plain = QString::fromLatin1(ascii).toCaseFolded();
  g_free(ascii);
  return plain;
}

NameMatcher::NameMatcher(const QString& typed) : plainTyped_(PlainName(typed)) {}

NameMatch NameMatcher::Of(const QString& name) const {
  const QString plainName = PlainName(name);
  if (plainName == plainTyped_) return NameMatch::Exact;
  if (plainName.startsWith(plainTyped_)) return NameMatch::Prefix;
  return NameMatch::Other;
}

}  // namespace orvano::atlas
