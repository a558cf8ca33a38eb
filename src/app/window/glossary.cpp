#include "app/window/glossary.h"

#include <QFile>
#include <QTextStream>

#include "app/platform/ui_language.h"
#include "app/window/resources.h"

namespace orvano::app {

Glossary Glossary::Load(const QString& code) {
  RegisterResources();
  Glossary glossary;
  QFile file(QStringLiteral(":/glossary/%1.tsv").arg(code));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return glossary;
  QTextStream lines(&file);
  lines.setEncoding(QStringConverter::Utf8);
  while (!lines.atEnd()) {
    const QString line = lines.readLine();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab > 0) glossary.terms_.insert(line.left(tab), line.mid(tab + 1).trimmed());
  }
  return glossary;
}

const Glossary& Glossary::Installed() {
  // Loaded again only when another language has been installed since.
  static QString code;
  static Glossary glossary;
  if (code != InstalledUiLanguage()) {
    code = InstalledUiLanguage();
    glossary = Load(code);
  }
  return glossary;
}

QString Glossary::Term(const QString& key, const QString& english) const {
  return terms_.value(key, english);
}

QHash<QString, QString> Glossary::OfKind(const QString& kind) const {
  QHash<QString, QString> terms;
  for (auto term = terms_.cbegin(); term != terms_.cend(); ++term)
    if (term.key().startsWith(kind)) terms.insert(term.key().mid(kind.size()), term.value());
  return terms;
}

}  // namespace orvano::app
