// What the bars and the trend charts have in common: a framed rectangular face, two fonts, up to
// four colour bands and a seven-segment read-out. Its setters draw, also for an unchanged value.
#pragma once

#include <initializer_list>
#include <optional>

#include "gauges/banded/BandedLook.h"
#include "gauges/base/KVMainGauge.h"
#include "gauges/readout/DigitalDisp.h"

// "#0", "#0.0" or ".000": the wider the range, the fewer decimals.
const char* ReadoutFormatFor(double minimum, double maximum);

class TKVBandedGauge : public TKVMainGauge {
 public:
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  double GetSizeAlarm() const { return FSizeAlarm; }
  void SetSizeAlm(double fraction) { Store(FSizeAlarm, Narrow(fraction)); }
  int GetNeedleSize() const { return FLook.NeedleSize; }
  void SetNdlSize(int pixels) { Store(FLook.NeedleSize, pixels); }

  double GetRange1() const { return FLook.Thresholds[0]; }
  void SetRng1(double threshold);
  double GetRange2() const { return FLook.Thresholds[1]; }
  void SetRng2(double threshold);
  double GetRange3() const { return FLook.Thresholds[2]; }
  void SetRng3(double threshold);
  TColor GetColor1() const { return FLook.BandColors[0]; }
  void SetClr1(TColor color) { Store(FLook.BandColors[0], color); }
  TColor GetColor2() const { return FLook.BandColors[1]; }
  void SetClr2(TColor color) { Store(FLook.BandColors[1], color); }
  TColor GetColor3() const { return FLook.BandColors[2]; }
  void SetClr3(TColor color) { Store(FLook.BandColors[2], color); }
  TColor GetColor4() const { return FLook.BandColors[3]; }
  void SetClr4(TColor color) { Store(FLook.BandColors[3], color); }

  TColor GetColorBorder() const { return FLook.ColorBorder; }
  void SetClrBorder(TColor color) { Store(FLook.ColorBorder, color); }
  TColor GetColorInside() const { return FLook.ColorInside; }
  void SetClrInside(TColor color) { Store(FLook.ColorInside, color); }
  TColor GetColorTickMarks() const { return FLook.ColorTickMarks; }
  void SetClrTicks(TColor color) { Store(FLook.ColorTickMarks, color); }
  TColor GetColorNeedle() const { return FLook.ColorNeedle; }
  void SetClrNdl(TColor color) { Store(FLook.ColorNeedle, color); }

  const TFont& GetLabelValueFont() const { return FLook.LabelValueFont; }
  void SetLblValFont(const TFont& font);
  const TFont& GetTitleFont() const { return FLook.TitleFont; }
  void SetTtlFont(const TFont& font);

  bool GetShowDigitalDisp() const { return FShowDigitalDisp; }
  void SetShwDigital(bool show) { Store(FShowDigitalDisp, show); }
  DigitalDisp* GetDigitalDisplay() { return &FDigitalDisplay; }

  virtual void ReInit() { DrawMainGauge(); }

 protected:
  struct Ring {
    TColor Color;
    int Width;
  };
  // What a drawing tells its read-outs.
  struct ReadoutScale {
    double Size;
    double Low;
    double High;
  };

  explicit TKVBandedGauge(TComponent* owner);
  // Leaves the read-out to the descendant.
  TKVBandedGauge(TComponent* owner, const TKVBandedGauge& source);

  void Loaded() override;
  // `font` is the one of the gauge's two that has just been set.
  virtual void FontChanged([[maybe_unused]] const TFont& font) { DrawMainGauge(); }
  // A real number in the precision in which this gauge keeps it.
  virtual double Narrow(double value) const { return value; }
  // A gauge that keeps its thresholds in order answers the value that switches one off.
  virtual std::optional<double> GetOffThreshold() const { return std::nullopt; }

  template <class Field>
  void Store(Field& field, const Field& value) {
    field = value;
    DrawMainGauge();
  }

  // Gives the back bitmap the control's size, and answers its canvas.
  TCanvas* StartDrawing();
  // Draws the rings from the outside in, and answers the face that they leave.
  TRect DrawRings(TRect area, std::initializer_list<Ring> rings);
  // The grips, and inside them the alarm ring between two frame bands. Answers the face.
  TRect DrawGripsAndFrame(int bandWidth, int alarmWidth);
  // The same, in the widths of the bar gauges.
  TRect DrawBarFrame();
  // Shows the drawing, cut to the body and the grips.
  void ShowInsideGrips();

  TColor GetAlarmColor() const { return FShowAlarmRing ? FColorAlarmOn : FColorAlarmOff; }
  void Render(DigitalDisp& readout, const ReadoutScale& scale, double value) const;

  TBandedLook FLook;
  double FSizeAlarm = 0.03;
  DigitalDisp FDigitalDisplay;

 private:
  bool FShowDigitalDisp = true;
};
