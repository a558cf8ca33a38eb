// The timeline picture of a dasa system: the maha dasas across the life as
// bands, the antar dasas as divisions inside them, today and the chosen moment
// marked. Years run from the birth to the end of the last maha dasa shown.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "analysis/dasa/dasa_period.h"

namespace orvano::app {

class DasaTimeline : public QWidget {
 public:
  explicit DasaTimeline(QWidget* parent);

  // Periods with their antar dasas; moments in years from birth.
  void Show(std::vector<analysis::dasa::DasaPeriod> mahas, std::optional<double> today,
            std::optional<double> moment);
  QSize sizeHint() const override;

  // Draws the picture into a rectangle of any painter (the screen, a printed page).
  void Draw(QPainter& painter, const QRect& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<analysis::dasa::DasaPeriod> mahas_;
  std::optional<double> today_;
  std::optional<double> moment_;
};

}  // namespace orvano::app
