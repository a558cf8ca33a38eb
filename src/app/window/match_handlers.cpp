// The "Match" page's buttons: match the Data page's chart (the bride) with
// the groom typed on the page, open the groom's birth-data file, print.
#include <stdexcept>

#include <QPrinter>

#include "analysis/match.h"
#include "app/widgets/chart_print.h"
#include "app/window/main_window.h"
#include "app/pages/data/orv_file/orv_file_dialogs.h"
#include "chart/rashi.h"

namespace orvano::app {

void TFormOrvano::BtnMatchClick() {
  const std::shared_ptr<horoscope::THorosVCL>& bride = Charts.Main().Horoscope();
  if (!bride || !bride->Calculated)
    throw std::runtime_error("The bride's chart is not calculated: press GO on the Data page first.");
  horoscope::THorosVCL groom;
  // Both charts from the same ephemeris.
  groom.Calculate(ReadGroomBirthData(Match), false, bride->Settings());
  const auto match = analysis::MatchHoroscopes(*bride, groom);
  if (!match) throw std::runtime_error("The groom's chart cannot be calculated for this birth data.");
  ShowMatch(Match, *bride, groom, *match);
}

void TFormOrvano::BtnMatchLoadClick() {
  if (const std::optional<OrvBoxTexts> boxes = LoadBoxesFromChosenFile(Files())) WriteGroomBoxes(Match, *boxes);
}

void TFormOrvano::BtnMatchPrintClick() {
  AskAndPrint(this, QStringLiteral("Print Match"), [this](QPrinter& printer) { PrintMatch(Match, printer); });
}

}  // namespace orvano::app
