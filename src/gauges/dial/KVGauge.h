// The dial that the layout editor can hold. Its range, averaging and grips are the base gauge's.
#pragma once

#include "gauges/base/KVMainGauge.h"
#include "gauges/dial/Dial.h"

class TKVGauge : public TKVMainGauge, public TDial {
 public:
  explicit TKVGauge(TComponent* owner);
  // The editor's copy, on the source's parent. It is a full dial with the source's sweep, its title
  // fonts are its label font, and its needle and read-out have their first look.
  TKVGauge(TComponent* owner, const TKVGauge& source);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // The grip size, without its limits.
  int GetBorderSize() const { return FGripSize; }
  void SetBSize(int size) { SetAndRedraw(FGripSize, size); }

  // The dial's own marker and alarm take the place of the base gauge's.
  double GetMarkerValue() const override { return TDial::GetMarkerValue(); }
  void SetMrkerVal(double value) override { TDial::SetMrkerVal(value); }
  bool GetShowMarker() const override { return TDial::GetShowMarker(); }
  void SetMrkerOn(bool show) override { TDial::SetMrkerOn(show); }
  TColor GetMarkerColor() const override { return TDial::GetMarkerColor(); }
  void SetClrMrker(TColor color) override { TDial::SetClrMrker(color); }
  bool GetShowAlarmRing() const override { return TDial::GetShowAlarmRing(); }
  void SetAlarmOn(bool on) override { TDial::SetAlarmOn(on); }
  TColor GetColorAlarmOn() const override { return TDial::GetColorAlarmOn(); }
  void SetClrAlmOn(TColor color) override { TDial::SetClrAlmOn(color); }
  TColor GetColorAlarmOff() const override { return TDial::GetColorAlarmOff(); }
  void SetClrAlmOf(TColor color) override { TDial::SetClrAlmOf(color); }

  void DrawMainGauge() override { DrawGauge(); }

 protected:
  void Loaded() override;
  void Paint() override;

 private:
  Frame GetFrame() const override { return {FMinimumValue, FMaximumValue, FGripSize}; }
  double Smoothed(double raw) override { return Averaged(FValueHistory, raw); }
  void DrawFaceGround(TCanvas* canvas) override;
  TColor GetSelectRingColor() const override { return GetColorAlarmOff(); }
  TRegion GetOutline() const override;

  TValueHistory FValueHistory;
};
