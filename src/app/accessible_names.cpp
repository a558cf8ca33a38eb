#include "app/accessible_names.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

void Name(QWidget* control, const QString& name, const QString& description = QString()) {
  control->setAccessibleName(name);
  if (!description.isEmpty()) control->setAccessibleDescription(description);
}

void NameDataPage(TFormOrvano& f) {
  Name(f.ImageTop, QStringLiteral("Orvano banner"));
  Name(f.ImageLeft, QStringLiteral("Decorative picture"));
  Name(f.RashiFront, QStringLiteral("Chart of now"));
  Name(f.EditName, QStringLiteral("Name"), QStringLiteral("Name of the person"));
  Name(f.EditAddress, QStringLiteral("Address"),
       QStringLiteral("Place of birth; Search looks up its latitude, longitude and time zone"));
  Name(f.BtnGoogle, QStringLiteral("Search"),
       QStringLiteral("Looks up the latitude, longitude and time zone of the address"));
  Name(f.EditLat, QStringLiteral("Latitude"),
       QStringLiteral("Degrees, north positive and south negative, a point before the decimals"));
  Name(f.EditLng, QStringLiteral("Longitude"),
       QStringLiteral("Degrees, east positive and west negative, a point before the decimals"));
  Name(f.EditYear, QStringLiteral("Year"), QStringLiteral("Year of birth, 1850 to 2100"));
  Name(f.EditMonth, QStringLiteral("Month"), QStringLiteral("Month of birth, 1 to 12"));
  Name(f.EditDay, QStringLiteral("Day"), QStringLiteral("Day of the month of birth, 1 to 31"));
  Name(f.EditHour, QStringLiteral("Hour"),
       QStringLiteral("Hour of birth on the local clock, 0 to 24"));
  Name(f.EditMin, QStringLiteral("Minute"), QStringLiteral("Minute of birth, 0 to 59"));
  Name(f.EditTZ, QStringLiteral("Time zone"),
       QStringLiteral("Hours east of Greenwich, -12.0 to 12.0; west of Greenwich is negative"));
  Name(f.EditCorr, QStringLiteral("Hour correction"),
       QStringLiteral("Hours added to the time zone, -2 to 2, for example 1.0 for summer time"));
  Name(f.rgAyanamsa, QStringLiteral("Ayanamsa"),
       QStringLiteral("Ayanamsa of the natal chart; arrow keys choose"));
  Name(f.cbAgree, f.cbAgree->text(), QStringLiteral("GO can be pressed once this box is ticked"));
  Name(f.BtnDisclaimer, QStringLiteral("Disclaimer"),
       QStringLiteral("Shows the disclaimer on the About Orvano page"));
  Name(f.BtnGo, QStringLiteral("GO"),
       QStringLiteral("Checks the birth data, calculates the charts and opens the Charts page"));
  Name(f.BtnLoad, QStringLiteral("Open..."), QStringLiteral("Opens a birth-data file"));
  Name(f.BtnSave, QStringLiteral("Save..."), QStringLiteral("Saves the birth data to a file"));
  Name(f.BtnHelp, QStringLiteral("Help"), QStringLiteral("Opens the help page"));
}

void NameChartsPage(TFormOrvano& f) {
  Name(f.HeaderControl1, QStringLiteral("Chart titles"));
  Name(f.RashiMain, QStringLiteral("Natal chart"));
  Name(f.RashiTransit, QStringLiteral("Transit chart"));
  Name(f.RashiDivisional, QStringLiteral("Divisional chart"));
  Name(f.ListViewDasa, QStringLiteral("Dasa periods"),
       QStringLiteral("Maha dasa, antar dasa and the date each period ends"));
  Name(f.ListViewAshtak, QStringLiteral("Ashtak Varga Chart"),
       QStringLiteral("Points of each graha in the twelve signs, Aries first, and the total"));
}

void NameTextPages(TFormOrvano& f) {
  Name(f.MemoMain, QStringLiteral("Horoscope details"));
  Name(f.ListViewMain, QStringLiteral("Planet details"));
  Name(f.ImageCeltic, QStringLiteral("Celtic wheel"));
  Name(f.Image1, QStringLiteral("Celtic tree picture"));
  Name(f.MemoTree, QStringLiteral("Tree sign"));
  Name(f.About.ImageLogo, QStringLiteral("Orvano logo"));
  Name(f.About.MemoDisclaimer, QStringLiteral("Disclaimer and Copyright Notice"));
}

void NameRightPanel(TFormOrvano& f) {
  Name(f.RadioGroupStyle, QStringLiteral("Chart Style"),
       QStringLiteral("Style of all four charts; arrow keys choose"));
  Name(f.RadioGroupAspects, QStringLiteral("Aspects"),
       QStringLiteral("Planet whose aspects the charts draw; arrow keys choose"));
  Name(f.RadioGroupChart, QStringLiteral("Secondary Chart"),
       QStringLiteral("Division of the divisional chart; arrow keys choose"));
}

}  // namespace

void NameControlsForAssistiveTools(TFormOrvano& form) {
  Name(form.PageControlMain, QStringLiteral("Pages"),
       QStringLiteral("Ctrl+Tab and Ctrl+Shift+Tab change the page"));
  NameDataPage(form);
  NameChartsPage(form);
  NameTextPages(form);
  NameRightPanel(form);
}

}  // namespace orvano::app
