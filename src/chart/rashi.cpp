#include "chart/rashi.h"

#include "chart/aspects.h"
#include "chart/chart_tables.h"
#include "chart/date_value.h"

namespace orvano::chart {

TRashi::TRashi(std::shared_ptr<const Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {}

void TRashi::SetRepaintCallback(std::function<void()> callback) { repaint_ = std::move(callback); }

void TRashi::SetPaintNowCallback(std::function<void()> callback) {
  paintNow_ = std::move(callback);
}

void TRashi::RequestRepaint() const {
  if (repaint_) repaint_();
}

template <typename T>
void TRashi::StoreAndRepaint(T& field, T value) {
  field = value;
  RequestRepaint();
}

void TRashi::SetSize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
}

void TRashi::SetFont(const Font& font) { StoreAndRepaint(font_, font); }
void TRashi::SetColor(TColor color) { StoreAndRepaint(color_, color); }

// --- calculation -------------------------------------------------------------

void TRashi::CalcChart(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year,
                       std::uint16_t Hour, std::uint16_t Minute, double Latitude,
                       double Longitude, double Zone, bool Full) {
  hDay_ = Day;
  hMonth_ = Month;
  hYear_ = Year;
  hHour_ = Hour;
  hMin_ = Minute;
  hLatitude_ = Latitude;
  hLongitude_ = Longitude;
  hZone_ = Zone;
  CalculateNew(Full, false);
}

void TRashi::CalcNow() {
  constexpr std::chrono::minutes kDefaultZoneOffset{static_cast<int>(kDefaultZone * 60)};
  const LocalDateTime now = WallClockAt(clock_->NowUtc(), kDefaultZoneOffset);
  hYear_ = static_cast<std::uint16_t>(now.year);
  hMonth_ = static_cast<std::uint16_t>(now.month);
  hDay_ = static_cast<std::uint16_t>(now.day);
  hHour_ = static_cast<std::uint16_t>(now.hour);
  hMin_ = static_cast<std::uint16_t>(now.minute);
  hSec_ = static_cast<std::uint16_t>(now.second);
  hLatitude_ = kDefaultLatitude;
  hLongitude_ = kDefaultLongitude;
  hZone_ = kDefaultZone;
  Recalculate();
}

void TRashi::Recalculate() { CalculateNew(false, true); }

// A new horoscope each time: a chart that shows the previous one keeps it.
void TRashi::CalculateNew(bool Full, bool applyTransitRule) {
  horoscope_ = std::make_shared<THorosVCL>();
  if (settings_.Ephemeris == horoscope::EphemerisKind::Precise)
    horoscope_->Calculate(horoscope::BirthData{hDay_, hMonth_, hYear_, hHour_, hMin_, hLatitude_, hLongitude_,
                                               hZone_, ayanamsa_},
                          Full, settings_);
  else
    horoscope_->Calculate("Trial", "Calcutta", hDay_, hMonth_, hYear_, hHour_, hMin_, hLatitude_,
                          hLongitude_, hZone_, 0.0, Full, ayanamsaCode_, 0, 0);
  CopySigns(applyTransitRule);
  RequestRepaint();
}

void TRashi::CopySigns(bool applyTransitRule) {
  if (!horoscope_ || !horoscope_->Calculated) return;
  for (std::size_t body = 0; body < kZFieldOfBody.size(); ++body) {
    z_[static_cast<std::size_t>(kZFieldOfBody[body])] = static_cast<std::uint16_t>(ShownSign(body));
  }
  if (applyTransitRule && doTransits_ && IsSign(transitLagna_))
    z_[static_cast<std::size_t>(ZField::Lagna)] = transitLagna_;
}

void TRashi::ComputeAspects() {
  for (int planet = 1; planet <= kLastAspectingPlanet; ++planet) {
    const AspectRow& row = AspectRowOf(planet);
    const int from = Z(kZFieldOfBody[static_cast<std::size_t>(planet)]);
    for (std::size_t i = 0; i < row.count; ++i)
      SetAsp(row.receivers[i], static_cast<std::uint16_t>(CountFrom(from, row.distances[i])));
  }
}

// --- pointer -----------------------------------------------------------------

void TRashi::MouseMove(int x, int y, bool canCapture) {
  if (!holdsCapture_ && canCapture) {
    holdsCapture_ = true;
    MouseEnter();
  }
  // Both bounds inclusive: the pointer at x = Width still counts as over.
  const bool outside = x < 0 || x > width_ || y < 0 || y > height_;
  if (holdsCapture_ && outside && mouseOver_) {
    MouseLeave();
    holdsCapture_ = false;
  }
}

// The highlight shows without delay: paint now, not at the next paint message.
void TRashi::MouseEnter() {
  mouseOver_ = true;
  if (paintNow_)
    paintNow_();
  else
    RequestRepaint();
}

void TRashi::MouseLeave() {
  mouseOver_ = false;
  RequestRepaint();
}

// --- properties --------------------------------------------------------------

void TRashi::SetZ(ZField field, std::uint16_t value) {
  if (IsSign(value)) StoreAndRepaint(z_[static_cast<std::size_t>(field)], value);
}

void TRashi::SetLineColor(TColor value) { StoreAndRepaint(lineColor_, value); }
void TRashi::SetColorHi(TColor value) { StoreAndRepaint(colorHi_, value); }
void TRashi::SetHighlightedBodies(std::uint16_t bodies) { StoreAndRepaint(highlightedBodies_, bodies); }
void TRashi::SetColorLo(TColor value) { StoreAndRepaint(colorLo_, value); }
void TRashi::SetStyle(TDispStyle value) { StoreAndRepaint(style_, value); }
void TRashi::SetShowNumbers(bool value) { StoreAndRepaint(showNumbers_, value); }
void TRashi::SetShowPlanets(bool value) { StoreAndRepaint(showPlanets_, value); }
void TRashi::SetShowAspects(bool value) { StoreAndRepaint(showAspects_, value); }
void TRashi::SetDoTransits(bool value) { StoreAndRepaint(doTransits_, value); }

int TRashi::ShownSign(std::size_t body) const {
  if (signSource_ && horoscope_->Calculated) return signSource_(*horoscope_, body);
  return horoscope_->VargaSigns[body][static_cast<std::size_t>(vargaSlot_)];
}

void TRashi::SetSignSource(SignSource source, std::string name) {
  signSource_ = std::move(source);
  signSourceName_ = std::move(name);
  CopySigns(false);
  RequestRepaint();
}

void TRashi::SetChart(TChartType value) {
  chart_ = value;
  signSource_ = nullptr;
  signSourceName_.clear();
  switch (value) {
    case tcD1: vargaSlot_ = 1; break;
    case tcD3: vargaSlot_ = 2; break;
    case tcD7: vargaSlot_ = 3; break;
    case tcD9: vargaSlot_ = 4; break;
    case tcD12: vargaSlot_ = 6; break;
  }
  CopySigns(false);
  RequestRepaint();
}

void TRashi::SetAyanamsa(TAyanType value) {
  ayanamsa_ = value;
  ayanamsaCode_ = static_cast<int>(value);
}

double TRashi::HDate() {
  if (hYear_ > 1800 && hMonth_ >= 1 && hDay_ >= 1)
    hDateValue_ = EncodeDate(hYear_, hMonth_, hDay_);
  else
    hDateValue_ = EncodeDateTime(clock_->Now());
  return hDateValue_;
}

void TRashi::SetHDate(double value) {
  const LocalDateTime date = DecodeDate(value);
  hDateValue_ = value;
  hYear_ = static_cast<std::uint16_t>(date.year);
  hMonth_ = static_cast<std::uint16_t>(date.month);
  hDay_ = static_cast<std::uint16_t>(date.day);
  Recalculate();
}

void TRashi::SetHHour(std::uint16_t value) {
  hHour_ = value;
  Recalculate();
}

void TRashi::SetHMin(std::uint16_t value) {
  hMin_ = value;
  Recalculate();
}

void TRashi::SetHSec(std::uint16_t value) {
  hSec_ = value;
  Recalculate();
}

}  // namespace orvano::chart
