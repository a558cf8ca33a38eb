// Result lines that screen readers read out: a label named for assistive
// tools ("Running dasa") hides its text from them, since the name stands in
// for the text. A result line keeps its name and gives its text, whatever
// it is at the moment, as its accessible description and value.
#pragma once

class QLabel;
class QString;

namespace orvano::app {

// Names `line` and makes its text readable by assistive tools.
void MakeResultLine(QLabel& line, const QString& name);

// Sets a result line's text; a label that is not one yet becomes one under
// its present accessible name.
void ShowResultLine(QLabel& line, const QString& text);

}  // namespace orvano::app
