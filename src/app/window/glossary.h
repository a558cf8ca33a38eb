// The astrological names of one language (signs, nakshatras, planets, the
// chart drawing's abbreviations), kept as data in data/glossary/<code>.tsv
// with the source or convention each follows; the window shows them in the
// chosen language. Keys are the engine's English names ("sign:Aries",
// "nakshatra:Aswini", "planet:Sun", "abbr:Su"); the engine's texts in files
// and on the command line stay English.
#pragma once

#include <QHash>
#include <QString>

namespace orvano::app {

class Glossary {
 public:
  // The glossary of `code`; empty for English or a language without one.
  static Glossary Load(const QString& code);
  // The glossary of the window's installed language (empty for English).
  static const Glossary& Installed();

  // The term of `key`, or `english` when the glossary has none.
  QString Term(const QString& key, const QString& english) const;
  // The terms whose keys start with `kind` ("abbr:"), keyed by the rest.
  QHash<QString, QString> OfKind(const QString& kind) const;
  bool Has(const QString& key) const { return terms_.contains(key); }
  qsizetype Size() const { return terms_.size(); }

 private:
  QHash<QString, QString> terms_;
};

}  // namespace orvano::app
