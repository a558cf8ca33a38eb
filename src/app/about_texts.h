// The texts of the "About Orvano" page.
#pragma once

#include <QString>
#include <array>

namespace orvano::app {

struct AboutLink {
  QString Caption;  // the word-wrapped label at the left of the link
  QString Address;  // the link label's caption, opened when pressed
};

// The maker's web site and the pages about the program's other editions.
const std::array<AboutLink, 5>& AboutLinks();

QString CompatibilityText();  // Label19
QString ReleaseText();        // Label20
QString DisclaimerTitle();    // Label21
QString DisclaimerText();     // MemoDisclaimer, one paragraph per line

}  // namespace orvano::app
