// The chart drawing's words in the window's language: whole words of the
// drawn texts (the bodies' abbreviations "Su", "Mo" ...) shown by their names
// in another script. Drawing and measuring both go through it, so the
// layout's fitting (lines broken to the room of a place) holds for the names
// shown. Empty unless the window sets it: the command line's images stay as
// they are.
#pragma once

#include <QHash>
#include <QString>

namespace orvano::chart {

void SetChartDisplayNames(QHash<QString, QString> names);
// `text` with each space-separated word found among the names replaced; a
// word's trailing marks ("Ma*", "Sa(R)") are kept after the name.
QString ChartDisplayText(const QString& text);

}  // namespace orvano::chart
