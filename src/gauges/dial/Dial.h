// What the three dials share: their settings, needle and read-out, and a picture built in layers so
// that a new value redraws only the topmost. A dial control derives from this beside its control
// class, and supplies its range and its surroundings.
#pragma once

#include <memory>

#include "gauges/dial/DialPainter.h"
#include "gauges/readout/DigitalDisp.h"
#include "platform/ui/WinControl.h"

class TDial {
 public:
  TDial(const TDial&) = delete;
  TDial& operator=(const TDial&) = delete;
  virtual ~TDial() = default;

  // Averaged first, then kept on the scale. NaN is refused, here and in the other numbers.
  double GetDisplayValue() const { return FSettings.DisplayValue; }
  void SetValue(double value);
  // Kept between the scale's low end and the maximum.
  double GetMarkerValue() const { return FSettings.MarkerValue; }
  void SetMrkerVal(double value);
  TGaugeModeType GetMode() const { return FSettings.Mode; }
  void SetGaugeMode(TGaugeModeType mode);

  // Diameters as fractions of the resize area, kept between 0 and 2.
  double GetSizeAlarmRing() const { return FSettings.Sizes.AlarmRing; }
  void SetDiamAlm(double size) { SetRingDiameter(FSettings.Sizes.AlarmRing, size); }
  double GetSizeSelectRing() const { return FSettings.Sizes.SelectRing; }
  void SetDiamSel(double size) { SetRingDiameter(FSettings.Sizes.SelectRing, size); }
  double GetSizeOutDiameter() const { return FSettings.Sizes.OutDiameter; }
  void SetDiamMax(double size) { SetFaceDiameter(FSettings.Sizes.OutDiameter, size); }
  double GetSizeTickExtent() const { return FSettings.Sizes.TickExtent; }
  void SetDiamTic(double size) { SetFaceDiameter(FSettings.Sizes.TickExtent, size); }
  double GetSizeArcExtent() const { return FSettings.Sizes.ArcExtent; }
  void SetDiamArc(double size) { SetFaceDiameter(FSettings.Sizes.ArcExtent, size); }
  double GetSizeArcBegin() const { return FSettings.Sizes.ArcBegin; }
  void SetDiamMid(double size) { SetFaceDiameter(FSettings.Sizes.ArcBegin, size); }
  double GetSizeHalfRect() const { return FSettings.Sizes.HalfRect; }
  void SetHHMult(double depth);

  // A font's height then grows and shrinks with the dial.
  const TFont& GetLabelValueFont() const { return FSettings.LabelFont.Font; }
  void SetLblValFont(const TFont& font) { SetDialFont(FSettings.LabelFont, font); }
  const TFont& GetTitleUpperFont() const { return FSettings.UpperFont.Font; }
  void SetTtlUprFont(const TFont& font) { SetDialFont(FSettings.UpperFont, font); }
  const TFont& GetTitleLowerFont() const { return FSettings.LowerFont.Font; }
  void SetTtlLwrFont(const TFont& font) { SetDialFont(FSettings.LowerFont, font); }
  const AnsiString& GetTitleUpper() const { return FSettings.TitleUpper; }
  void SetUpperTitle(const AnsiString& title) { SetAndRedraw(FSettings.TitleUpper, title); }
  const AnsiString& GetTitleLower() const { return FSettings.TitleLower; }
  void SetLowerTitle(const AnsiString& title) { SetAndRedraw(FSettings.TitleLower, title); }

  TColor GetColorBackground() const { return FSettings.Colors.Background; }
  void SetClrBkgnd(TColor color);
  TColor GetColorOuterRing() const { return FSettings.Colors.OuterRing; }
  void SetClrO_Rng(TColor color) { SetAndRedraw(FSettings.Colors.OuterRing, color); }
  TColor GetColorInside() const { return FSettings.Colors.Inside; }
  void SetClrLblBk(TColor color) { SetAndRedraw(FSettings.Colors.Inside, color); }
  TColor GetColorHiCaution() const { return FSettings.Colors.HiCaution; }
  void SetClrHiCtn(TColor color);
  TColor GetColorHiDanger() const { return FSettings.Colors.HiDanger; }
  void SetClrHiDgr(TColor color);
  TColor GetColorTickMarks() const { return FSettings.Colors.TickMarks; }
  void SetClrVlTic(TColor color);
  TColor GetColorAlarmOn() const { return FSettings.Colors.AlarmOn; }
  void SetClrAlmOn(TColor color);
  TColor GetColorAlarmOff() const { return FSettings.Colors.AlarmOff; }
  void SetClrAlmOf(TColor color);
  TColor GetMarkerColor() const { return FSettings.Colors.Marker; }
  void SetClrMrker(TColor color);
  // The colour of the border band, on the dials that have one.
  TColor GetColorCaption() const { return FSettings.Colors.Caption; }
  void SetClrCaption(TColor color);

  bool GetShowHiCautionArc() const { return FSettings.ShowHiCautionArc; }
  void SetHiCautionArc(bool show) { SetAndRedraw(FSettings.ShowHiCautionArc, show); }
  bool GetShowHiDangerArc() const { return FSettings.ShowHiDangerArc; }
  void SetHiDangerArc(bool show) { SetAndRedraw(FSettings.ShowHiDangerArc, show); }
  bool GetShowDigitalDisp() const { return FSettings.ShowDigitalDisp; }
  void SetEnable7Seg(bool show);
  bool GetAutoNeedleColor() const { return FSettings.AutoNeedleColor; }
  void SetAutoNdlChg(bool automatic);
  bool GetShowAlarmRing() const { return FSettings.ShowAlarmRing; }
  void SetAlarmOn(bool on);
  bool GetShowMarker() const { return FSettings.ShowMarker; }
  void SetMrkerOn(bool show);
  // Cuts the window to the dial's outline.
  bool GetTransparent() const { return FSettings.Transparent; }
  void SetTransparent(bool transparent);
  bool GetSizable() const { return FSettings.Sizable; }
  void SetSizable(bool sizable) { SetAndRedraw(FSettings.Sizable, sizable); }

  TNeedle* GetNeedle() const { return FNeedle.get(); }
  TG7SegDisp* GetDigitalDisplay() { return &FReadout; }
  const TG7SegDisp* GetDigitalDisplay() const { return &FReadout; }

  // As of the last full drawing.
  const TDialGeometry& GetGeometry() const { return FGeometry; }
  const TDialScale& GetScale() const { return FScale; }
  double GetHiCautionBegin() const { return FScale.HiCautionBegin; }
  double GetHiDangerEndVal() const { return FScale.HiDangerEndVal; }

  double GetLastClickVal() const { return FLastClickVal; }
  void ReInit() { DrawGauge(); }

  double LastClickTic = 0;

 protected:
  // What the control class keeps for itself.
  struct Frame {
    double MinimumValue;
    double MaximumValue;
    int BorderSize;
  };

  TDial(TWinControl& control, const TDialTraits& traits, std::unique_ptr<TNeedle> needle);

  virtual Frame GetFrame() const = 0;
  // The value to show for a raw one.
  virtual double Smoothed(double raw) = 0;
  // Blackens what is to show of the lower layer around the face.
  virtual void DrawFaceGround(TCanvas* canvas) = 0;
  // Draws between the background and the alarm ring.
  virtual void DrawBorder([[maybe_unused]] TCanvas* canvas) {}
  virtual TColor GetSelectRingColor() const = 0;
  // The window's shape while the dial is transparent.
  virtual TRegion GetOutline() const = 0;

  // Each draws its own layer and all above it. All but the first wait for a full drawing.
  virtual void DrawGauge();
  void DrawAlarm();
  void DrawMarker();
  void DrawNeedle();
  const TBitmap& GetOutputLayer() const { return FOutputLayer; }
  bool IsDrawn() const { return FDrawn; }

  // Outdates the face, and draws it unless a form is being read at run time.
  void RedrawGauge() { Outdate(MayDraw()); }
  template <class Value>
  void SetAndRedraw(Value& field, const Value& value) {
    if (Change(field, value)) RedrawGauge();
  }

  // For when a form has been read: the fonts keep the heights that it gave them, and the scale
  // becomes the form's. Draws no face.
  void FinishLoading();
  // For when the control has its first size.
  void SizeReadout() { FReadout.SetSize(MeasureResizeArea()); }

  TDialSettings FSettings;
  TDialScale FScale;
  double FLastClickVal = 0;

 private:
  void SetRingDiameter(double& field, double size);
  void SetFaceDiameter(double& field, double size);
  void SetDialFont(TDialFont& field, const TFont& font);
  std::array<TDialFont*, 3> GetFonts();
  void RecordFontRatios();
  double ConfineMarker(double value) const;

  void RedrawNeedle();
  void Redraw7Seg();
  bool MayDraw(bool inDesigner = true) const;
  void Outdate(bool draw);
  double MeasureResizeArea() const;
  TDialPainter GetPainter() const { return {FSettings, FGeometry, FScale}; }
  void LayOut();
  void PlaceReadout();

  TWinControl& FControl;
  const TDialTraits FTraits;
  const std::unique_ptr<TNeedle> FNeedle;
  TG7SegDisp FReadout;
  TDialGeometry FGeometry;

  bool FDrawn = false;   // the layers hold a complete drawing
  TBitmap FDialMask;     // black where the face is
  TBitmap FFaceLayer;    // the face, on black
  TBitmap FBaseLayer;    // the face in its rings
  TBitmap FMarkerLayer;  // the same with the marker
  TBitmap FOutputLayer;  // the same with the read-out and the needle
};
