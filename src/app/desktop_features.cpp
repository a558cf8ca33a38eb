#include "app/desktop_features.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

#include "app/pages/data/address_atlas.h"
#include "app/pages/charts/chart_context_menu.h"
#include "app/pages/charts/chart_sheet_print.h"
#include "app/platform/desktop_colours.h"
#include "app/window/desktop_files.h"
#include "app/window/main_window.h"
#include "app/window/window_shortcuts.h"
#include "atlas/geonames_atlas.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

// Under the zone and correction boxes, in the small font of the page.
constexpr int kZoneLineLeft = 280;
constexpr int kZoneLineTop = 482;
constexpr int kZoneLineWidth = 250;
constexpr int kZoneLineHeight = 13;
constexpr int kSmallFontPixels = 9;

QLabel* MakeZoneLine(QWidget* page) {
  auto* line = new QLabel(page);
  line->setObjectName(QStringLiteral("LabelZone"));
  line->setGeometry(kZoneLineLeft, kZoneLineTop, kZoneLineWidth, kZoneLineHeight);
  QFont small = line->font();
  small.setPixelSize(kSmallFontPixels);
  line->setFont(small);
  return line;
}

}  // namespace

DesktopFeatures::DesktopFeatures(TFormOrvano& form, MessageBox& messages)
    : QObject(&form),
      form_(form),
      zoneLine_(MakeZoneLine(form.TabSheetData)),
      atlas_(new AddressAtlas({form.EditAddress, form.EditLat, form.EditLng, form.EditYear,
                               form.EditMonth, form.EditDay, form.EditHour, form.EditMin,
                               form.EditTZ, form.EditCorr, zoneLine_},
                              std::make_unique<atlas::GeonamesAtlas>(), this)),
      imageFiles_(std::make_unique<QtImageFileChooser>(&form)) {
  for (chart::RashiWidget* chart :
       {form.RashiFront, form.RashiMain, form.RashiTransit, form.RashiDivisional}) {
    KeepLightColours(*chart);
    new ChartContextMenu(*chart, *imageFiles_, messages, [this] { PrintChartSheetAsked(); });
  }
  // Black on yellow, as on a light desktop.
  KeepLightColours(*form.Label18);
  AddWindowShortcuts(form, [this] { PrintChartSheetAsked(); });
  new OrvDropTarget(form, messages);
}

DesktopFeatures::~DesktopFeatures() = default;

void DesktopFeatures::PrintChartSheetAsked() {
  AskAndPrint(&form_, tr("Print Chart Sheet"),
              [this](QPrinter& printer) { PrintChartSheet(form_, printer); });
}

DesktopFeatures& AttachDesktopFeatures(TFormOrvano& form, MessageBox& messages) {
  return *new DesktopFeatures(form, messages);
}

}  // namespace orvano::app
