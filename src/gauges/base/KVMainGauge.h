// The base of every gauge that the layout editor can hold: the value range, marker and alarm, and
// the grips and mouse handling by which a gauge is resized and moved inside its parent. It draws
// nothing itself; every change ends in DrawMainGauge, where a descendant does.
#pragma once

#include "gauges/base/Grips.h"
#include "gauges/base/ValueHistory.h"
#include "platform/ui/WinControl.h"

// Where the pointer is now, in the coordinates of the control's bounds.
TPoint PointerInParent(const TControl& control);

class TKVMainGauge : public TCustomControl {
 public:
  explicit TKVMainGauge(TComponent* owner) : TCustomControl(owner) {}

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // An end that reaches the other pushes it away, by the whole part of the old span.
  double GetMinimumValue() const { return FMinimumValue; }
  void SetMinValue(double value);
  double GetMaximumValue() const { return FMaximumValue; }
  void SetMaxValue(double value);

  // A gauge that draws in layers overrides these, to redraw only the layer concerned.
  virtual double GetMarkerValue() const { return FMarkerValue; }
  virtual void SetMrkerVal(double value);  // kept within the range
  virtual bool GetShowMarker() const { return FShowMarker; }
  virtual void SetMrkerOn(bool show);
  virtual TColor GetMarkerColor() const { return FMarkerColor; }
  virtual void SetClrMrker(TColor color);
  virtual bool GetShowAlarmRing() const { return FShowAlarmRing; }
  virtual void SetAlarmOn(bool on);
  virtual TColor GetColorAlarmOn() const { return FColorAlarmOn; }
  virtual void SetClrAlmOn(TColor color);
  virtual TColor GetColorAlarmOff() const { return FColorAlarmOff; }
  virtual void SetClrAlmOf(TColor color);

  int GetAveraging() const { return FAveraging; }
  void SetAveraging(int count);  // refuses all but 1 to 20

  // Whether the mouse edits the gauge. Turning it off also ends the selection.
  bool GetBorderActive() const { return FBorderActive; }
  void SetBorderActive(bool active);
  bool GetSelected() const { return FSelected; }
  virtual void SetSelected(bool selected);
  int GetGripSize() const { return FGripSize; }
  void SetGripSize(int size);  // refuses all but 1 to 19
  TColor GetGripColor() const { return FGripColor; }
  void SetGripColor(TColor color);

  // A press sets the mode, and a release leaves it as it is.
  TTrackMode GetTrackMode() const { return FTrackMode; }
  void SetTrackMode(TTrackMode mode) { FTrackMode = mode; }
  // Moves as far as `point` lies from `reference`, both in the parent's coordinates.
  void MoveBy(TPoint point, TPoint reference);
  // Along each axis, a size that would leave the parent or reach the minimum constraint is refused,
  // and the position is kept inside the parent. Always answers true.
  bool SetClampedBounds(int left, int top, int width, int height);

  virtual void DrawMainGauge() {}

  bool UseAveraging = false;
  TGripShape GripShape = gsCircle;  // shows at the next drawing
  float StepSize = 1;               // stored and streamed only
  TNotifyEvent OnExitSizeMove;

 protected:
  // Takes what every copy of a gauge takes: bounds, alignment, constraints, handlers, range,
  // marker, alarm, averaging settings and the look of the grips. The descendant takes the parent,
  // once it is whole and can draw.
  TKVMainGauge(TComponent* owner, const TKVMainGauge& source);

  void Paint() override;
  void WMEraseBkgnd() override {}
  void WMSize() override { DrawMainGauge(); }
  void WMLButtonDown(const TWMMouse& message) override;
  void WMMouseMove(const TWMMouse& message) override;
  void WMExitSizeMove() override;
  void WMNCHitTest(TWMNCHitTest& message) override;
  void CMMouseLeave() override;
  // Ends the tracking. No message comes here unless a descendant sends it.
  virtual void WMMouseUp(const TWMMouse& message);
  // Gives the screen the cursor that belongs to this screen point.
  virtual THitTest ResolveHitTest(TPoint position);

  // The first step of a drawing: paints the grips, or else fills the body with the canvas's brush,
  // and brings the border region up to date.
  virtual void DrawGrips(TCanvas* canvas);
  // The body and, while selected, the grips, as of the last DrawGrips.
  const TRegion& GetBorderRegion() const { return FBorderRegion; }
  // The client area inside the band that holds the grips.
  TRect GetBodyRect() const;
  int GetShorterSide() const { return std::min(GetWidth(), GetHeight()); }
  // Nothing needs drawing while a form is read, except in a designer.
  bool IsLoadingAtRunTime() const { return IsLoading() && !IsDesigning(); }

  // The value to show for a raw one. Without UseAveraging the history is left alone.
  double Averaged(TValueHistory& history, double raw) const;

  // Notes the pointer and the bounds at a press.
  void StartTracking(TTrackMode mode);
  // Whether this move carries a drag on.
  bool IsTracking(const TWMMouse& move) const;
  // Where the drag would have the gauge now.
  TRect GetTrackedBounds() const;
  // Has the parent paint at once what a drag uncovered.
  void UpdateParent();

  TBitmap FBackBitmap;  // what Paint shows
  double FMinimumValue = 0;
  double FMaximumValue = 0;
  double FMarkerValue = 0;
  TColor FMarkerColor = clBlack;
  TColor FColorAlarmOn = clBlack;
  TColor FColorAlarmOff = clBlack;
  bool FShowMarker = false;
  bool FShowAlarmRing = false;
  int FGripSize = 8;

 private:
  bool ShowsSizingCursors() const { return FBorderActive && !IsDesigning(); }

  int FAveraging = 0;
  bool FBorderActive = false;
  bool FSelected = false;
  TColor FGripColor = clRed;
  TGrips FGrips;
  TRegion FBorderRegion;

  TTrackMode FTrackMode = tmNone;
  TPoint FMouseRef;  // in the parent's coordinates
  TRect FStartBounds;
};
