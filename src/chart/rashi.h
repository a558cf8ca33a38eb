// TRashi: one chart. It keeps one set of birth data, calculates horoscopes
// from it, copies the sign positions of one divisional chart out of the
// horoscope and draws them through a Canvas in the South, North or East
// style, with the aspect lines of one planet and a mouse-over highlight.
//
// The chart never draws inside a setter: it asks its owner for a repaint
// through the installed callback, and draws when the owner calls PaintChart.
// Horoscopes are shared: one lives while any chart (or anyone else) shows it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "chart/canvas.h"
#include "chart/clock.h"
#include "horoscope/calculation_settings.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/types.h"

namespace orvano::chart {

using horoscope::TAyanType;
using horoscope::THorosVCL;

enum TDispStyle : std::uint8_t { tdSouth = 0, tdNorth = 1, tdBengali = 2 };
enum TChartType : std::uint8_t { tcD1 = 0, tcD3 = 1, tcD7 = 2, tcD9 = 3, tcD12 = 4 };

// The 13 sign positions of the shown chart, in the chart's own field order
// (not the body-index order).
enum class ZField : std::uint8_t {
  Lagna, Ravi, Chandra, Jupiter, Saturn, Venus, Mercury, Mars, Rahu, Ketu, Uranus, Neptune, Pluto
};
constexpr int kZFieldCount = 13;

// The aspect outputs, in declaration order: AspRavi, AspChandra, AspJupiter1 ...
enum class AspField : std::uint8_t {
  Ravi, Chandra, Jupiter1, Saturn1, Jupiter2, Saturn2, Jupiter3, Saturn3, Venus, Mercury,
  Mars1, Mars2, Mars3, Rahu1, Ketu1, Rahu2, Ketu2
};
constexpr int kAspFieldCount = 17;

// Default place of the chart of the present moment.
constexpr double kDefaultLatitude = 40.69847;
constexpr double kDefaultLongitude = -73.95144;
constexpr double kDefaultZone = -5.0;

class TRashi {
 public:
  // The clock is read by CalcNow and by HDate; the system clock by default.
  explicit TRashi(std::shared_ptr<const Clock> clock = nullptr);
  TRashi(const TRashi&) = delete;
  TRashi& operator=(const TRashi&) = delete;

  // --- owner hooks -----------------------------------------------------------
  // Marks the chart's area invalid; the owner paints later.
  void SetRepaintCallback(std::function<void()> callback);
  // Paints at once (the pointer has just entered); without it a repaint is
  // requested instead.
  void SetPaintNowCallback(std::function<void()> callback);

  // --- paint-box settings ----------------------------------------------------
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // --- calculation -----------------------------------------------------------
  // Stores the birth data and calculates a new horoscope (HSec untouched).
  void CalcChart(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year, std::uint16_t Hour,
                 std::uint16_t Minute, double Latitude, double Longitude, double Zone, bool Full);
  // The chart of the present moment at the default place: the present
  // instant on the clock of zone -5, whatever the machine's own zone.
  void CalcNow();
  // A new horoscope from the stored birth data (not Full), transit rule applied.
  void Recalculate();
  // Refreshes the Z fields from the horoscope's VargaSigns column of VargaSlot,
  // or from the sign source when one is set; with the transit rule the Lagna
  // is TransitLagna (when that is a sign).
  void CopySigns(bool applyTransitRule);
  // The sign 1..12 a chart other than the classic ones puts body (body index,
  // 0 the Lagna) in; read at every CopySigns, so it follows each new horoscope.
  using SignSource = std::function<int(const THorosVCL& horoscope, std::size_t body)>;
  // Shows the chart of the source, called `name` ("D60 Shashtiamsa") where
  // the chart is described, instead of the varga slot, until the next
  // SetChart; a repaint is requested.
  void SetSignSource(SignSource source, std::string name);
  bool HasSignSource() const { return static_cast<bool>(signSource_); }
  const std::string& SignSourceName() const { return signSourceName_; }
  // The sign of body in the chart shown: the sign source's for a calculated
  // horoscope, else the horoscope's VargaSigns column of VargaSlot. Needs a
  // horoscope.
  int ShownSign(std::size_t body) const;

  // --- drawing and pointer ---------------------------------------------------
  // Draws the whole chart; rewrites the Z and Asp fields as a drawing does.
  void PaintChart(Canvas& canvas);
  // A mouse move at (x, y) in chart coordinates. canCapture: the chart is
  // enabled and visible and its window is the active one.
  void MouseMove(int x, int y, bool canCapture);
  bool HoldsCapture() const { return holdsCapture_; }

  // --- properties ------------------------------------------------------------
  std::uint16_t Z(ZField field) const { return z_[static_cast<int>(field)]; }
  // A sign 1..12 is stored and a repaint requested; anything else is ignored.
  void SetZ(ZField field, std::uint16_t value);
  std::uint16_t ZLagna() const { return Z(ZField::Lagna); }

  std::uint16_t Asp(AspField field) const { return asp_[static_cast<int>(field)]; }
  void SetAsp(AspField field, std::uint16_t value) { asp_[static_cast<int>(field)] = value; }

  std::uint16_t AspWhichOne() const { return aspWhichOne_; }
  void SetAspWhichOne(std::uint16_t value) { aspWhichOne_ = value; }
  std::uint16_t TransitLagna() const { return transitLagna_; }
  void SetTransitLagna(std::uint16_t value) { transitLagna_ = value; }
  bool MouseOver() const { return mouseOver_; }
  void SetMouseOver(bool value) { mouseOver_ = value; }

  const std::shared_ptr<THorosVCL>& Horoscope() const { return horoscope_; }
  void SetHoroscope(std::shared_ptr<THorosVCL> horoscope) { horoscope_ = std::move(horoscope); }

  TColor LineColor() const { return lineColor_; }
  void SetLineColor(TColor value);
  TColor ColorHi() const { return colorHi_; }
  void SetColorHi(TColor value);
  TColor ColorLo() const { return colorLo_; }
  void SetColorLo(TColor value);
  TDispStyle Style() const { return style_; }
  void SetStyle(TDispStyle value);
  bool ShowNumbers() const { return showNumbers_; }
  void SetShowNumbers(bool value);
  bool ShowPlanets() const { return showPlanets_; }
  void SetShowPlanets(bool value);
  // Bodies (bit per body index) drawn in brackets, "[Ju]", to point them out;
  // none unless set. A repaint is requested.
  std::uint16_t HighlightedBodies() const { return highlightedBodies_; }
  void SetHighlightedBodies(std::uint16_t bodies);
  bool ShowAspects() const { return showAspects_; }
  void SetShowAspects(bool value);
  bool DoTransits() const { return doTransits_; }
  void SetDoTransits(bool value);

  TChartType Chart() const { return chart_; }
  // Chart selection: new varga slot (the sign source is dropped), CopySigns
  // without the transit rule, repaint; no calculation.
  void SetChart(TChartType value);
  int VargaSlot() const { return vargaSlot_; }

  TAyanType Ayanamsa() const { return ayanamsa_; }
  // Takes effect at the next calculation.
  void SetAyanamsa(TAyanType value);
  int AyanamsaCode() const { return ayanamsaCode_; }
  // Classic (the default) or the precise ephemeris with its node and
  // ayanamsa; takes effect at the next calculation.
  const horoscope::CalculationSettings& CalculationSettings() const { return settings_; }
  void SetCalculationSettings(const horoscope::CalculationSettings& value) { settings_ = value; }

  // The stored birth date as a date value (days since 1899-12-30) at 00:00,
  // or the present local date and time when no date is stored.
  double HDate();
  // Takes the calendar date of the value (not its time) and recalculates.
  void SetHDate(double value);
  double HDateValue() const { return hDateValue_; }

  std::uint16_t HYear() const { return hYear_; }
  std::uint16_t HMonth() const { return hMonth_; }
  std::uint16_t HDay() const { return hDay_; }
  std::uint16_t HHour() const { return hHour_; }
  void SetHHour(std::uint16_t value);
  std::uint16_t HMin() const { return hMin_; }
  void SetHMin(std::uint16_t value);
  std::uint16_t HSec() const { return hSec_; }
  void SetHSec(std::uint16_t value);
  double HLatitude() const { return hLatitude_; }
  double HLongitude() const { return hLongitude_; }
  double HZone() const { return hZone_; }

  // Fonts of the sign labels and of the body abbreviations: none before the
  // first drawing, then the chart's Font, and the chart's own Arial fonts
  // from the first North drawing on.
  const Font* NumberFont() const { return numberFont_; }
  const Font* PlanetFont() const { return planetFont_; }

 private:
  void RequestRepaint() const;
  void CalculateNew(bool Full, bool applyTransitRule);
  void ComputeAspects();
  void MouseEnter();
  void MouseLeave();
  void UseOwnArialFonts();
  template <typename T>
  void StoreAndRepaint(T& field, T value);

  std::shared_ptr<const Clock> clock_;
  std::function<void()> repaint_;
  std::function<void()> paintNow_;

  int width_ = 0;
  int height_ = 0;
  Font font_{};
  TColor color_ = kSystemButtonFace;

  std::array<std::uint16_t, kZFieldCount> z_{};
  std::array<std::uint16_t, kAspFieldCount> asp_{};
  std::uint16_t aspWhichOne_ = 0;
  std::uint16_t transitLagna_ = 0;
  std::uint16_t hYear_ = 0, hMonth_ = 0, hDay_ = 0;
  std::uint16_t hHour_ = 0, hMin_ = 0, hSec_ = 0;
  double hLatitude_ = 0.0, hLongitude_ = 0.0, hZone_ = 0.0;
  TColor lineColor_ = kBlack, colorHi_ = kBlack, colorLo_ = kBlack;
  TDispStyle style_ = tdSouth;
  TChartType chart_ = tcD1;
  TAyanType ayanamsa_ = horoscope::taStdAyan;
  const Font* numberFont_ = nullptr;
  const Font* planetFont_ = nullptr;
  Font ownNumberFont_{};
  Font ownPlanetFont_{};
  double hDateValue_ = 0.0;
  bool showPlanets_ = false, showNumbers_ = false, showAspects_ = false, doTransits_ = false;
  bool mouseOver_ = false;
  bool holdsCapture_ = false;
  std::uint16_t highlightedBodies_ = 0;
  int vargaSlot_ = 1;
  int ayanamsaCode_ = 0;
  horoscope::CalculationSettings settings_;
  std::shared_ptr<THorosVCL> horoscope_;
  SignSource signSource_;
  std::string signSourceName_;
};

}  // namespace orvano::chart
