// The Vargas page's ruling planets, each line labelled with its moment: those
// of the birth, and the KP ruling planets of the moment of judgement (the
// present moment unless the person picks another), both at the birth place.
#pragma once

#include <memory>

#include "horoscope/horos_vcl.h"

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace orvano::chart {
class Clock;
}  // namespace orvano::chart

namespace orvano::app {

struct RulingPlanetsPart {
  QLabel* LabelBirth = nullptr;
  QLabel* LabelJudgementCaption = nullptr;
  // The moment of judgement on the clock of the birth's zone.
  QDateTimeEdit* EditJudgement = nullptr;
  QPushButton* BtnNow = nullptr;
  QLabel* LabelJudgement = nullptr;

  // What the judgement line is calculated from; shared with the controls'
  // handlers, which outlive copies of this part.
  struct Source {
    std::shared_ptr<const horoscope::THorosVCL> natal;
    const chart::Clock* clock = nullptr;
  };
  std::shared_ptr<Source> source = std::make_shared<Source>();
};

// Builds the part's controls on `parent` and adds them to `layout`.
RulingPlanetsPart FillRulingPlanetsPart(QWidget& parent, QVBoxLayout& layout);

// Shows the birth's ruling planets; for a new natal chart the moment of
// judgement returns to the present moment of `clock`, which outlives the page.
void ShowRulingPlanets(RulingPlanetsPart& part, const std::shared_ptr<const horoscope::THorosVCL>& natal,
                       const chart::Clock& clock);

}  // namespace orvano::app
