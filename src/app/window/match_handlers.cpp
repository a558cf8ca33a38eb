// The "Match" page's buttons: match the Data page's chart (the bride) with
// the groom typed on the page, open the groom's birth-data file, print.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPrinter>

#include "analysis/match.h"
#include "app/pages/match/groom_check.h"
#include "app/widgets/chart_print.h"
#include "app/widgets/numeric_text.h"
#include "app/window/main_window.h"
#include "app/birth_data/orv_file_dialogs.h"
#include "chart/rashi.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "MatchHandlers" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(MatchHandlers)
};

}  // namespace


void TFormOrvano::BtnMatchClick() {
  const auto refuse = [this](const QString& reason) {
    ShowMatchRefused(Match, reason);
    services_.messages.Show(reason, MessageKind::Information);
  };
  const std::shared_ptr<horoscope::THorosVCL>& bride = Charts.Main().Horoscope();
  // Until the first GO the natal chart is the start-up chart of the present
  // moment, which the Data page's chart of now still shares.
  if (!bride || !bride->Calculated || bride == Data.Front().Horoscope()) {
    refuse(tr("Press GO on the Data page first: the bride (A) is the chart calculated there."));
    return;
  }
  GroomCheck check;
  try {
    check = CheckGroomBoxes(Match);
  } catch (const ConvertError& e) {
    // Reported by the general error handler, as GO's are.
    ShowMatchRefused(Match, QString::fromStdString(e.what()));
    throw;
  }
  if (!check.Refusal.isEmpty()) {
    refuse(check.Refusal);
    return;
  }
  horoscope::THorosVCL groom;
  // Both charts from the same ephemeris.
  groom.Calculate(check.Birth, false, bride->Settings());
  const auto match = analysis::MatchHoroscopes(*bride, groom);
  if (!match) {
    refuse(tr("The groom's chart cannot be calculated for this birth data."));
    return;
  }
  ShowMatch(Match, Data.EditName->text(), *bride, groom, *match);
}

void TFormOrvano::BtnMatchLoadClick() {
  if (const std::optional<OrvBoxTexts> boxes = LoadBoxesFromChosenFile(Files())) WriteGroomBoxes(Match, *boxes);
}

void TFormOrvano::BtnMatchPrintClick() {
  AskAndPrint(this, PageText::tr("Print Match"), [this](QPrinter& printer) { PrintMatch(Match, printer); });
}

}  // namespace orvano::app
