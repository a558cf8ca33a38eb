// The "Yogas" page: the yogas and doshas present in the Data page's chart,
// grouped (Pancha Mahapurusha, raja, dhana, lunar, solar, Nabhasa ...), each
// with its condition in words, the bodies and houses that make it, its
// cancellation, effect and source; a filter box; the natal chart beside the
// list with the chosen entry's bodies marked; printing of the list shown.
#pragma once

#include <cstdint>
#include <memory>

#include "analysis/yoga/yoga_parser.h"
#include "horoscope/horos_vcl.h"

class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QWidget;

namespace orvano::chart {
class RashiWidget;
}

namespace orvano::app {

struct YogasPage {
  QLabel* LabelSummary = nullptr;    // how many entries are present, and any skipped rules
  QLineEdit* EditFilter = nullptr;   // words that an entry's name, group, source or condition must hold
  QTreeWidget* TreeYogas = nullptr;  // groups, and in each the entries present
  QTextBrowser* TextDetails = nullptr;  // the chosen entry in full
  chart::RashiWidget* RashiNatal = nullptr;
  QPushButton* BtnPrint = nullptr;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them; every control is reachable by the Tab key.
YogasPage FillYogasPage(QWidget& page);

// Fills the list from the natal horoscope read against the catalogue, shows the
// chart in `style` (the Charts page's style) and clears the marks.
void ShowYogas(YogasPage& page, const std::shared_ptr<horoscope::THorosVCL>& natal,
               const analysis::yoga::ParsedRules& catalogue, int style);

// Hides the entries (and emptied groups) the filter box's words do not match.
void ApplyYogaFilter(YogasPage& page);

// Shows the chosen entry in full and marks its bodies in the page's chart;
// returns those bodies (bit per body index), none when a group or nothing is
// chosen.
std::uint16_t ShowChosenYoga(YogasPage& page);

// The entries shown, grouped, with their details, one after the other.
void PrintYogas(const YogasPage& page, QPagedPaintDevice& device);

}  // namespace orvano::app
