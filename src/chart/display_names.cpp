#include "chart/display_names.h"

#include <QStringList>

namespace orvano::chart {
namespace {

QHash<QString, QString>& Names() {
  static QHash<QString, QString> names;
  return names;
}

}  // namespace

void SetChartDisplayNames(QHash<QString, QString> names) { Names() = std::move(names); }

QString ChartDisplayText(const QString& text) {
  const QHash<QString, QString>& names = Names();
  if (names.isEmpty()) return text;
  QStringList words = text.split(QLatin1Char(' '));
  for (QString& word : words) {
    qsizetype letters = 0;
    while (letters < word.size() && word[letters].isLetter()) ++letters;
    const auto found = names.constFind(word.left(letters));
    if (letters > 0 && found != names.cend()) word = *found + word.mid(letters);
  }
  return words.join(QLatin1Char(' '));
}

}  // namespace orvano::chart
