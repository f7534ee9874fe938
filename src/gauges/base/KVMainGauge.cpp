/*
 * Handles a drag in three steps: a press picks a mode from the grips and notes the pointer and the
 * bounds, a move turns the way since then into wanted bounds, and SetClampedBounds fits those into
 * the parent. The grips are those that DrawGrips last left in FGrips, so the gauge must have been
 * drawn while selected before a press or a cursor can find one. The property setters store a value
 * and call DrawMainGauge, several of them only on a real change. Paint merely copies FBackBitmap.
 */
#include "gauges/base/KVMainGauge.h"

#include "common/Rounding.h"
#include "platform/core/Trace.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kMaxGripSize = 19;

// A control's place along one axis.
struct TExtent {
  int Start;
  int Length;
};

// Overstepping either end refuses the new length along with the place. With a room of 200 and a
// current length of 50, a wanted start of 180 and length of 60 would end at 240, so the answer is
// start 150, length 50.
TExtent KeepInside(TExtent wanted, TExtent current, int room) {
  if (wanted.Start < 0) wanted = {0, current.Length};
  if (ClampedSum(wanted.Start, wanted.Length) > room) {
    wanted = {room - current.Length, current.Length};
  }
  return wanted;
}

}  // namespace

TPoint PointerInParent(const TControl& control) {
  // Asks for the pointer as it is now, not as it was when a message was sent. Without a parent the
  // bounds are screen coordinates already.
  const TPoint pointer = Screen().GetCursorPos();
  return control.GetParent() ? control.GetParent()->ScreenToClient(pointer) : pointer;
}

TKVMainGauge::TKVMainGauge(TComponent* owner, const TKVMainGauge& source)
    : TCustomControl(owner),
      UseAveraging(source.UseAveraging),
      GripShape(source.GripShape),
      FMinimumValue(source.FMinimumValue),
      FMaximumValue(source.FMaximumValue),
      FMarkerValue(source.FMarkerValue),
      FMarkerColor(source.FMarkerColor),
      FColorAlarmOn(source.FColorAlarmOn),
      FColorAlarmOff(source.FColorAlarmOff),
      FShowMarker(source.FShowMarker),
      FShowAlarmRing(source.FShowAlarmRing),
      FGripSize(source.FGripSize),
      FAveraging(source.FAveraging),
      FGripColor(source.FGripColor) {
  // While this constructor runs, virtual calls stop at this class, so a size message raised here
  // meets the empty DrawMainGauge and not a half-built descendant's.
  SetBoundsRect(source.GetBoundsRect());
  SetAlign(source.GetAlign());
  SetConstraints(source.GetConstraints());
  OnClick = source.OnClick;
  OnDblClick = source.OnDblClick;
  OnMouseDown = source.OnMouseDown;
  OnMouseMove = source.OnMouseMove;
  OnMouseUp = source.OnMouseUp;
  OnStartDrag = source.OnStartDrag;
  OnKeyDown = source.OnKeyDown;
}

const TClassInfo& TKVMainGauge::Class() {
  using T = TKVMainGauge;
  // Built once, at the first call. The accessors that are virtual still dispatch through these
  // pointers, so a descendant's override is what a property reaches.
  static const TClassInfo info =
      Publish<T>("TKVMainGauge", TCustomControl::Class())
          .Field("UseAveraging", &T::UseAveraging, false)
          .Property("Averaging", &T::GetAveraging, &T::SetAveraging, 0)
          .Property("GripSize", &T::GetGripSize, &T::SetGripSize, 8)
          .Property("BorderActive", &T::GetBorderActive, &T::SetBorderActive, false)
          .Property("Selected", &T::GetSelected, &T::SetSelected, false)
          .Property("ShowAlarmRing", &T::GetShowAlarmRing, &T::SetAlarmOn, false)
          .Property("ShowMarker", &T::GetShowMarker, &T::SetMrkerOn, false)
          .Property("MaximumValue", &T::GetMaximumValue, &T::SetMaxValue, 8)
          .Property("MinimumValue", &T::GetMinimumValue, &T::SetMinValue, 0)
          .Property("MarkerValue", &T::GetMarkerValue, &T::SetMrkerVal, 0)
          .Field("OnExitSizeMove", &T::OnExitSizeMove)
          .Property("GripColor", &T::GetGripColor, &T::SetGripColor, clBlue)
          .Property("ColorAlarmOn", &T::GetColorAlarmOn, &T::SetClrAlmOn, clRed)
          .Property("ColorAlarmOff", &T::GetColorAlarmOff, &T::SetClrAlmOf, clBlack)
          .Field("StepSize", &T::StepSize, 0)
          .Field("GripShape", &T::GripShape, gsCircle)
          .Republish({"OnClick", "OnMouseUp", "OnMouseDown", "OnMouseMove", "OnDblClick",
                      "OnStartDrag", "OnKeyDown", "PopupMenu", "Align", "Constraints"});
  return info;
}

void TKVMainGauge::SetMinValue(double value) {
  // The span must be taken before the new end is stored. With a range of 0 to 10.5, a minimum of
  // 20 gives a span of 10 and a maximum of 30.
  const int span = Truncate(FMaximumValue - FMinimumValue);
  FMinimumValue = value;
  if (FMaximumValue <= value) FMaximumValue = value + span;
  DrawMainGauge();
}

void TKVMainGauge::SetMaxValue(double value) {
  const int span = Truncate(FMaximumValue - FMinimumValue);
  FMaximumValue = value;
  if (value <= FMinimumValue) FMinimumValue = value - span;
  DrawMainGauge();
}

void TKVMainGauge::SetMrkerVal(double value) {
  FMarkerValue = std::max(std::min(value, FMaximumValue), FMinimumValue);
  DrawMainGauge();
}

void TKVMainGauge::SetMrkerOn(bool show) {
  if (Change(FShowMarker, show)) DrawMainGauge();
}

void TKVMainGauge::SetClrMrker(TColor color) {
  FMarkerColor = color;
  DrawMainGauge();
}

void TKVMainGauge::SetAlarmOn(bool on) {
  if (Change(FShowAlarmRing, on)) DrawMainGauge();
}

void TKVMainGauge::SetClrAlmOn(TColor color) {
  FColorAlarmOn = color;
  DrawMainGauge();
}

void TKVMainGauge::SetClrAlmOf(TColor color) {
  FColorAlarmOff = color;
  DrawMainGauge();
}

void TKVMainGauge::SetAveraging(int count) {
  // A refused count leaves the old one. The initial 0 therefore stays until a valid count comes,
  // and TValueHistory::Average treats it as 1.
  if (count >= 1 && count <= TValueHistory::kLength) FAveraging = count;
}

double TKVMainGauge::Averaged(TValueHistory& history, double raw) const {
  return UseAveraging ? history.Average(raw, FAveraging) : raw;
}

void TKVMainGauge::SetBorderActive(bool active) {
  if (!Change(FBorderActive, active)) return;
  // Cleared directly and not through SetSelected, so that the one drawing below serves both
  // changes.
  if (!active) FSelected = false;
  if (!(IsLoading() && IsDesigning())) DrawMainGauge();
}

void TKVMainGauge::SetSelected(bool selected) {
  if (!Change(FSelected, selected)) return;
  DrawMainGauge();
  Invalidate();
}

void TKVMainGauge::SetGripSize(int size) {
  if (size >= 1 && size <= kMaxGripSize && Change(FGripSize, size)) DrawMainGauge();
}

void TKVMainGauge::SetGripColor(TColor color) {
  if (Change(FGripColor, color)) DrawMainGauge();
}

TRect TKVMainGauge::GetBodyRect() const {
  // The band comes off whether or not the grips show, so the body keeps its place when the
  // selection changes. A grip size of 8 leaves 84 by 44 of a client area of 100 by 60.
  const int band = ClampPixel(FGripSize);
  return GetClientRect().Inflated(-band, -band);
}

void TKVMainGauge::DrawGrips(TCanvas* canvas) {
  if (FSelected) {
    FGrips = TGrips(GetClientSize(), FGripSize, GripShape);
    canvas->Brush.SetColor(FGripColor);
    FGrips.Fill(canvas);
  } else {
    // Forgets the grips of the last selection, which the hit tests would otherwise still find.
    FGrips = {};
    canvas->FillRect(GetBodyRect());
  }
  FBorderRegion = FGrips.Outline(GetBodyRect());
}

void TKVMainGauge::Paint() { GetCanvas()->Draw({}, FBackBitmap); }

void TKVMainGauge::WMExitSizeMove() { Fire(OnExitSizeMove, this); }

void TKVMainGauge::WMNCHitTest(TWMNCHitTest& message) {
  if (ShowsSizingCursors()) message.Result = ResolveHitTest(message.Position);
}

THitTest TKVMainGauge::ResolveHitTest(TPoint position) {
  Screen().SetCursor(FGrips.CursorAt(ScreenToClient(position)));
  // HTCLIENT makes Windows send ordinary client mouse messages, so a press on a grip arrives in
  // WMLButtonDown.
  return HTCLIENT;
}

void TKVMainGauge::CMMouseLeave() {
  // The cursor was set for the whole screen, so a sizing cursor would otherwise outlast the
  // pointer's stay here.
  if (ShowsSizingCursors()) Screen().SetCursor(crArrow);
}

void TKVMainGauge::WMLButtonDown(const TWMMouse& message) {
  OutputDebugString("kvmaingauge : button down");
  if (FBorderActive || message.Keys == TShiftState{ssLeft}) {
    const TTrackMode grip = FGrips.GripAt(message.Position);
    // With the capture, moves keep coming after the pointer has left the gauge, as it does when a
    // grip is pulled outwards.
    if (grip != tmNone) SetMouseCapture(true);
    StartTracking(grip == tmNone && FBorderActive ? tmMove : grip);
  }
  TCustomControl::WMLButtonDown(message);
}

void TKVMainGauge::WMMouseMove(const TWMMouse& message) {
  // New bounds can run foreign code that destroys the gauge, so no member may be touched
  // afterwards until this reference has been tested.
  const TWeak<TKVMainGauge> self = this;
  if (IsTracking(message)) {
    const TRect to = GetTrackedBounds();
    SetClampedBounds(to.Left, to.Top, to.Width(), to.Height());
    if (self) UpdateParent();
  }
  if (self) TCustomControl::WMMouseMove(message);
}

void TKVMainGauge::WMMouseUp(const TWMMouse&) {
  OutputDebugString("kvmaingauge : mouse up");
  FTrackMode = tmNone;
}

void TKVMainGauge::StartTracking(TTrackMode mode) {
  FTrackMode = mode;
  FMouseRef = PointerInParent(*this);
  FStartBounds = GetBoundsRect();
}

bool TKVMainGauge::IsTracking(const TWMMouse& move) const {
  // The mode outlives the release of the button, so the key test is what ends a drag. It asks for
  // the left button alone: holding Shift as well suspends the drag.
  return move.Keys == TShiftState{ssLeft} && FTrackMode != tmNone;
}

TRect TKVMainGauge::GetTrackedBounds() const {
  // The offset is the whole way since the press, in the parent's coordinates, because the gauge's
  // own coordinates shift as it moves.
  return DraggedBounds(FTrackMode, FStartBounds, GetBoundsRect(),
                       PointerInParent(*this) - FMouseRef);
}

void TKVMainGauge::UpdateParent() {
  if (GetParent()) GetParent()->Update();
}

void TKVMainGauge::MoveBy(TPoint point, TPoint reference) {
  FMouseRef = reference;
  // Counts from the present bounds, so a repeated call with the same two points moves the gauge
  // again. From (10, 10), a reference of (50, 50) and a point of (70, 45) lead to (30, 5).
  const TPoint to = GetBoundsRect().TopLeft() + (point - reference);
  SetClampedBounds(to.X, to.Y, GetWidth(), GetHeight());
}

bool TKVMainGauge::SetClampedBounds(int left, int top, int width, int height) {
  const TExtent currentX{GetLeft(), GetWidth()};
  const TExtent currentY{GetTop(), GetHeight()};
  TExtent x{left, width};
  TExtent y{top, height};
  if (const TWinControl* parent = GetParent()) {
    x = KeepInside(x, currentX, parent->GetWidth());
    y = KeepInside(y, currentY, parent->GetHeight());
  }
  // A move is exempt, since a gauge already at its minimum size would otherwise be put back at
  // every step. A minimum of 0 still refuses lengths of 0 and below.
  if (FTrackMode != tmMove) {
    if (x.Length <= GetConstraints().MinWidth) x = currentX;
    if (y.Length <= GetConstraints().MinHeight) y = currentY;
  }
  SetBounds(x.Start, y.Start, x.Length, y.Length);
  return true;
}
