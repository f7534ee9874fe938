// A bar gauge bent along an ellipse and coloured by a gradient through a list of stops. Its window
// is cut to the ring.
#pragma once

#include <array>
#include <cstdint>

#include "gauges/ellipse/ColorStops.h"
#include "gauges/ellipse/EllipseTrack.h"
#include "platform/ui/WinControl.h"

enum TKVDisplayType : std::uint8_t {
  dtBar,    // the gradient reaches up to the value
  dtGauge,  // the whole gradient, with a line at the value
};
constexpr auto EnumNames(TKVDisplayType) { return std::array{"dtBar", "dtGauge"}; }

// A tick's label, with as many decimals as the step between two labels needs, and at least one.
AnsiString FormatTickLabel(double value, double step);

class TKVEllipseBar : public TCustomControl {
 public:
  explicit TKVEllipseBar(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  float GetDisplayValue() const { return FDisplayValue; }
  void SetDisplayValue(float value);
  float GetMinValue() const { return FMinValue; }
  void SetMinValue(float value);
  float GetMaxValue() const { return FMaxValue; }
  void SetMaxValue(float value);
  TKVDisplayType GetDisplayType() const { return FDisplayType; }
  void SetDisplayType(TKVDisplayType type);

  // Clockwise from six o'clock. Equal angles close the ring.
  float GetStartDegree() const { return FStartDegree; }
  void SetStartDegree(float degrees);
  float GetEndDegree() const { return FEndDegree; }
  void SetEndDegree(float degrees);

  bool GetOutlineVisible() const { return FOutlineVisible; }
  void SetOutlineVisible(bool visible);
  int GetOutlineWidth() const { return FOutlineWidth; }
  void SetOutlineWidth(int width);
  TColor GetOutlineColor() const { return FOutlineColor; }
  void SetOutlineColor(TColor color);
  TColor GetGaugeBackgroundColor() const { return FGaugeBackgroundColor; }
  void SetGaugeBackground(TColor color);
  bool GetTransparent() const { return FOutputBitmap.GetTransparent(); }
  void SetTransparent(bool transparent);
  // No drawing reads it, but a change rebuilds the geometry.
  int GetBorderInside() const { return FBorderInside; }
  void SetBorderInside(int border);

  // The list starts with blue at 0 and red at 10.
  const std::vector<ColorStop>& GetColorStops() const { return FColorStops; }
  void AddColor(float position, TColor color);
  void ClearColors();

  const TEllipseTrack& GetTrack() const { return FTrack; }
  // A darker frame around the track, for a host that wants one.
  void DrawBorder(TCanvas* canvas) const;

  // These show when the geometry is next rebuilt.
  int Border = 5;
  int GaugeThickness = 25;  // per cent of the outer ellipse

  // These show when the value is next drawn.
  TColor MarkerColor = clBlack;
  int MajorTicks = 9;  // between the two ends
  int MinorTicks = 9;  // between two major ones
  TColor MajorTickColor = clBlack;
  TColor MinorTickColor = clBlack;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Loaded() override;
  void WMSize() override;
  void WMEraseBkgnd() override {}
  void CMFontChanged() override;
  void Paint() override;

 private:
  // What a change outdates, besides the output.
  enum Layer { Geometry, Background, Colors };
  using Layers = TSet<Layer>;

  void Rebuild(Layers outdated);
  void Refresh(Layers outdated = {});

  TEllipseTrack CalcValues() const;
  TBitmap BuildBarMask() const;
  void DrawBackground();
  void DrawColors();
  void DrawRadialGrad(TCanvas* canvas, ColorStop from, ColorStop to) const;
  void AssembleGauge();
  void DrawMarker(TCanvas* canvas) const;
  void DrawTicks(TCanvas* canvas) const;
  void DrawLabel(TCanvas* canvas, double share, double labelStep) const;
  double ShareOf(float value) const;

  float FDisplayValue = 5;
  float FMinValue = 0;
  float FMaxValue = 10;
  float FStartDegree = 30;
  float FEndDegree = 330;
  TKVDisplayType FDisplayType = dtBar;
  bool FOutlineVisible = true;
  int FOutlineWidth = 2;
  TColor FOutlineColor = clSilver;
  TColor FGaugeBackgroundColor = clBtnFace;
  int FBorderInside = 25;
  std::vector<ColorStop> FColorStops{{clBlue, 0}, {clRed, 10}};

  TEllipseTrack FTrack = CalcValues();
  TBitmap FBackgroundBitmap;  // the white track in its rim
  TBitmap FColorBitmap;       // the whole gradient
  TBitmap FMarkerBitmap;      // the gradient with the value
  TBitmap FOutputBitmap;
};
