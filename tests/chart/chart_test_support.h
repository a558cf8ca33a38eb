// Shared helpers of the chart tests: a clock fixed at one moment, horoscopes
// whose sign table is filled by hand, and a chart that counts its repaints.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>

#include "chart/recording_canvas.h"
#include "chart/rashi.h"

namespace orvano::chart::testing {

// 2012-07-16 09:41:07.250 on the machine's clock, a clock 5:30 ahead of
// universal time: 04:11:07.250 UTC.
constexpr LocalDateTime kFixedNow{2012, 7, 16, 9, 41, 7, 250};
inline UtcInstant FixedNowUtc() {
  using namespace std::chrono;
  return sys_days{2012y / July / 16} + hours{4} + minutes{11} + seconds{7} + milliseconds{250};
}

class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalDateTime now, UtcInstant utc = FixedNowUtc()) : now_(now), utc_(utc) {}
  LocalDateTime Now() const override { return now_; }
  UtcInstant NowUtc() const override { return utc_; }

 private:
  LocalDateTime now_;
  UtcInstant utc_;
};

// A calculated horoscope whose VargaSigns column `slot` holds the given sign
// of each body, body-index order (0 Lagna, 1 Sun, 2 Mercury ...).
inline std::shared_ptr<horoscope::THorosVCL> HandMadeHoroscope(const std::array<int, 13>& signs,
                                                               int slot = 1) {
  auto h = std::make_shared<horoscope::THorosVCL>();
  for (std::size_t body = 0; body < signs.size(); ++body)
    h->VargaSigns[body][static_cast<std::size_t>(slot)] = signs[body];
  h->Calculated = true;
  return h;
}

// A 353 x 249 chart with a fixed clock that counts repaint requests and
// immediate paints.
class ChartTest : public ::testing::Test {
 protected:
  ChartTest() {
    chart.SetSize(353, 249);
    chart.SetRepaintCallback([this] { ++repaints; });
    chart.SetPaintNowCallback([this] { ++immediatePaints; });
  }

  std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(kFixedNow);
  TRashi chart{clock};
  int repaints = 0;
  int immediatePaints = 0;
};

}  // namespace orvano::chart::testing
