// A dial that needs no layout editor. It can show a border band by which the user moves and resizes
// it, and a click on it reads off the value under the pointer.
#pragma once

#include "gauges/base/ValueHistory.h"
#include "gauges/dial/Dial.h"
#include "gauges/dial/DialBand.h"

class TStandAloneDial : public TCustomControl, public TDial {
 public:
  static constexpr int kMinSize = 20;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  void SetBounds(int left, int top, int width, int height) override;

  // Ends that would meet or cross are set 1 apart. Only finite values are taken.
  double GetMinimumValue() const { return FMinimumValue; }
  void SetMinValue(double value);
  double GetMaximumValue() const { return FMaximumValue; }
  void SetMaxValue(double value);

  int GetAveraging() const { return FAveraging; }
  void SetAveraging(int count);  // refuses all but 1 to 20

  int GetBorderSize() const { return FBorderSize; }
  void SetBSize(int size) { SetAndRedraw(FBorderSize, size); }
  bool GetShowBorder() const { return FShowBorder; }
  void SetShowBorder(bool show) { SetAndRedraw(FShowBorder, show); }
  // Shows the border for as long as the pointer is over the dial.
  bool GetBorderActive() const { return FBorderActive; }
  void SetBorderActive(bool active) { SetAndRedraw(FBorderActive, active); }
  TColor GetColorGrip() const { return FColorGrip; }
  void SetClrGrip(TColor color);
  TTrackMode GetTrackMode() const { return FTrackMode; }

  // The select ring lies inside the alarm ring, and is hidden while the alarm is on.
  bool GetShowSelectRing() const { return FShowSelectRing; }
  void SetSelectOn(bool on);
  TColor GetColorSelectOn() const { return FColorSelectOn; }
  void SetClrSelOn(TColor color);
  TColor GetColorSelectOff() const { return FColorSelectOff; }
  void SetClrSelOf(TColor color);

  bool UseAveraging = false;
  TNotifyEvent OnExitSizeMove;

 protected:
  // A model of stand-alone dial.
  struct Model {
    TDialTraits Traits;
    int InitialSize;
    bool PushesOtherEnd;  // rather than holding back the end that is being set
    bool HoverSelects;
    bool PaintsAtOnce;
  };

  static constexpr TDialPixelRules kPixels{
      .RadiusRounding = 0.5, .DiscExcess = 1, .RegionExcess = 2, .BaseRegionExcess = 1};

  TStandAloneDial(TComponent* owner, const Model& model, std::unique_ptr<TNeedle> needle);

  void Loaded() override;
  void Paint() override;
  void WMEraseBkgnd() override {}
  void WMSize() override { RedrawGauge(); }
  void WMNCHitTest(TWMNCHitTest& message) override;
  void CMMouseEnter() override;
  void CMMouseLeave() override;
  void WMLButtonDown(const TWMMouse& message) override;
  void WMMouseMove(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void WMExitSizeMove() override { Fire(OnExitSizeMove, this); }

 private:
  Frame GetFrame() const override { return {FMinimumValue, FMaximumValue, FBorderSize}; }
  double Smoothed(double raw) override;
  void DrawFaceGround(TCanvas* canvas) override;
  void DrawBorder(TCanvas* canvas) override;
  TColor GetSelectRingColor() const override;
  TRegion GetOutline() const override;
  void DrawGauge() override;

  bool PushesOtherEnd() const;
  bool IsBandVisible() const;
  bool IsEditable() const { return (FBorderActive || FShowBorder) && !IsDesigning(); }
  THitTest ResolveHitTest(TPoint position);
  void StartResize(TTrackMode grip);
  void ReadOffValue(TPoint point);

  const Model FModel;
  double FMinimumValue = 0;
  double FMaximumValue = 8;
  int FAveraging = 1;
  TValueHistory FValueHistory;

  int FBorderSize = 5;
  bool FShowBorder = false;
  bool FBorderActive = false;
  bool FShowSelectRing = false;
  TColor FColorGrip = clWhite;
  TColor FColorSelectOn = clWhite;
  TColor FColorSelectOff = clTeal;

  TDialBand FBand;  // as last drawn: its grips still work while it is hidden
  TTrackMode FTrackMode = tmNone;
  std::optional<TDialResize> FResize;
  TPoint FMouseRef;  // in the parent's coordinates
};
