// The texts of the "About Orvano" page.
#pragma once

#include <QString>
#include <array>

namespace orvano::app {

struct AboutLink {
  QString Caption;  // the word-wrapped label at the left of the link
  QString Section;  // the section of the help page the link opens
};

// Sections of the help page that ships with the program.
const std::array<AboutLink, 5>& AboutLinks();

QString CompatibilityText();  // Label19
QString ReleaseText();        // Label20
QString DisclaimerTitle();    // Label21
QString DisclaimerText();     // MemoDisclaimer, one paragraph per line

}  // namespace orvano::app
