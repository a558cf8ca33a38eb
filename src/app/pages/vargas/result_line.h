// A result line that assistive tools read: the label keeps its fixed
// accessible name ("Ruling planets"), and its text is its description too.
#pragma once

class QLabel;
class QString;

namespace orvano::app {

void ShowLine(QLabel& label, const QString& text);

}  // namespace orvano::app
