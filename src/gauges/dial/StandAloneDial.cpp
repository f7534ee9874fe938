/*
 * Adds a range, averaging, a select ring and mouse handling to TDial, for a dial that stands
 * directly on a form. Setters store a value and redraw; DrawGauge composes the picture and Paint
 * copies it to the canvas. For the mouse, ResolveHitTest sorts out the part under the pointer,
 * WMLButtonDown starts a resize, WMMouseMove carries it on and WMLButtonUp ends it and reads off a
 * value. FBand supplies the parts and FTrackMode tells whether a resize is running.
 */
#include "gauges/dial/StandAloneDial.h"

#include "common/Numbers.h"
#include "gauges/base/KVMainGauge.h"
#include "gauges/dial/DialAngles.h"
#include "gauges/dial/PublishDial.h"
#include "platform/ui/Screen.h"

// TDial is given the parameter's traits because FModel, being a member, is initialised only after
// both bases.
TStandAloneDial::TStandAloneDial(TComponent* owner, const Model& model,
                                 std::unique_ptr<TNeedle> needle)
    : TCustomControl(owner), TDial(*this, model.Traits, std::move(needle)), FModel(model) {
  FSettings.Colors.AlarmOff = clBlack;
  // Sizing waits for the constructor's body, when FModel and the range are set, because a redraw
  // reads both.
  SetSize({model.InitialSize, model.InitialSize});
  SizeReadout();
}

const TClassInfo& TStandAloneDial::Class() {
  using Self = TStandAloneDial;
  static const TClassInfo info = []() -> TClassInfo {
    auto table = PublishDial<Self>("TStandAloneDial", TCustomControl::Class());
    table.Property("MaximumValue", &Self::GetMaximumValue, &Self::SetMaxValue)
        .Property("MinimumValue", &Self::GetMinimumValue, &Self::SetMinValue)
        .Property("SizeSelectRing", &Self::GetSizeSelectRing, &Self::SetDiamSel)
        .Property("ColorSelectOn", &Self::GetColorSelectOn, &Self::SetClrSelOn, clWhite)
        .Property("ColorSelectOff", &Self::GetColorSelectOff, &Self::SetClrSelOf)
        .Property("ColorGrip", &Self::GetColorGrip, &Self::SetClrGrip)
        .Property("ShowSelectRing", &Self::GetShowSelectRing, &Self::SetSelectOn, false)
        .Property("BorderActive", &Self::GetBorderActive, &Self::SetBorderActive, false)
        .Property("ShowBorder", &Self::GetShowBorder, &Self::SetShowBorder, false)
        .Property("Averaging", &Self::GetAveraging, &Self::SetAveraging, 0)
        .Field("UseAveraging", &Self::UseAveraging, false)
        .Field("OnExitSizeMove", &Self::OnExitSizeMove)
        .Republish({"Align", "Constraints", "PopupMenu", "OnClick", "OnDblClick", "OnMouseDown",
                    "OnMouseUp", "OnStartDrag", "OnKeyDown"})
        .Default("ColorOuterRing", clSilver);
    DeclareDefault(table, true,
                   {"ShowHiCautionArc", "ShowHiDangerArc", "ShowDigitalDisp", "AutoNeedleColor"});
    return table;
  }();
  return info;
}

void TStandAloneDial::SetBounds(int left, int top, int width, int height) {
  // Each side is raised on its own: 12 by 50 becomes 20 by 50.
  TCustomControl::SetBounds(left, top, std::max(width, kMinSize), std::max(height, kMinSize));
}

// A form gives the ends one after the other, so neither may be held back by the other's old value.
bool TStandAloneDial::PushesOtherEnd() const { return FModel.PushesOtherEnd || IsLoading(); }

// The value is stored first and the clash settled afterwards. With a maximum of 8, setting 10
// gives 10 to 11 if the other end is pushed, and 7 to 8 if not.
void TStandAloneDial::SetMinValue(double value) {
  if (!ValidFloat(value) || !Change(FMinimumValue, value)) return;
  if (value >= FMaximumValue) {
    if (PushesOtherEnd()) {
      FMaximumValue = value + 1;
    } else {
      FMinimumValue = FMaximumValue - 1;
    }
  }
  if (!IsLoading()) FSettings.DisplayValue = std::max(GetDisplayValue(), FScale.LoEndVal);
  RedrawGauge();
}

// The mirror of SetMinValue. With a minimum of 0, setting -5 gives -6 to -5 if the other end is
// pushed, and 0 to 1 if not.
void TStandAloneDial::SetMaxValue(double value) {
  if (!ValidFloat(value) || !Change(FMaximumValue, value)) return;
  if (value <= FMinimumValue) {
    if (PushesOtherEnd()) {
      FMinimumValue = value - 1;
    } else {
      FMaximumValue = FMinimumValue + 1;
    }
  }
  if (!IsLoading()) FSettings.DisplayValue = std::min(GetDisplayValue(), FScale.HiDangerEndVal);
  RedrawGauge();
}

void TStandAloneDial::SetAveraging(int count) {
  if (count >= 1 && count <= TValueHistory::kLength) FAveraging = count;
}

double TStandAloneDial::Smoothed(double raw) {
  // Readings that arrive while averaging is off do not enter the history.
  return UseAveraging ? FValueHistory.Average(raw, FAveraging) : raw;
}

void TStandAloneDial::SetClrGrip(TColor color) {
  if (Change(FColorGrip, color) && IsDrawn()) DrawGauge();
}

void TStandAloneDial::SetSelectOn(bool on) {
  if (Change(FShowSelectRing, on) && IsDrawn()) DrawGauge();
}

void TStandAloneDial::SetClrSelOn(TColor color) {
  // Redraws only if this colour is the one on show: the ring must be selected and the alarm off.
  // Otherwise the colour is just stored.
  if (Change(FColorSelectOn, color) && FShowSelectRing && !GetShowAlarmRing()) DrawAlarm();
}

void TStandAloneDial::SetClrSelOf(TColor color) {
  if (Change(FColorSelectOff, color) && !FShowSelectRing && !GetShowAlarmRing()) DrawAlarm();
}

TColor TStandAloneDial::GetSelectRingColor() const {
  return FShowSelectRing ? FColorSelectOn : FColorSelectOff;
}

void TStandAloneDial::Loaded() {
  TCustomControl::Loaded();
  FinishLoading();
}

void TStandAloneDial::Paint() { GetCanvas()->Draw({}, GetOutputLayer()); }

void TStandAloneDial::DrawGauge() {
  TDial::DrawGauge();
  // Must follow the drawing, since Paint copies the finished layer.
  if (FModel.PaintsAtOnce) Paint();
}

void TStandAloneDial::DrawFaceGround(TCanvas* canvas) {
  canvas->SetColors(clBlack);
  canvas->FillRect(GetClientRect());
}

bool TStandAloneDial::IsBandVisible() const {
  // A running resize keeps the band visible even after the pointer has left. In the designer
  // hovering is ignored, so BorderActive alone shows it.
  return FTrackMode != tmNone || FShowBorder || (FBorderActive && IsDesigning());
}

void TStandAloneDial::DrawBorder(TCanvas* canvas) {
  if (!IsBandVisible()) return;
  canvas->SetColors(GetColorCaption());
  GetGeometry().DrawBackground(canvas, TDialBand::OuterDiameter(GetGeometry()));
  // Rebuilt at each drawing of the band, so that hit tests match the grips on screen.
  FBand = TDialBand(GetGeometry(), GetSizeAlarmRing());
  canvas->Brush.SetColor(FColorGrip);
  FBand.FillGrips(canvas);
}

TRegion TStandAloneDial::GetOutline() const {
  const TDialGeometry& geometry = GetGeometry();
  return geometry.BorderRgn(IsBandVisible() ? TDialBand::OuterDiameter(geometry)
                                            : geometry.ConvertToFullSize(GetSizeAlarmRing()));
}

void TStandAloneDial::WMNCHitTest(TWMNCHitTest& message) {
  if (IsEditable()) message.Result = ResolveHitTest(message.Position);
}

THitTest TStandAloneDial::ResolveHitTest(TPoint position) {
  switch (FBand.PartAt(ScreenToClient(position))) {
    // Windows then moves the control itself, as if by a title bar, and reports the end through
    // WMExitSizeMove. The grips return HTCLIENT instead, so that their clicks reach WMLButtonDown.
    case tmMove: return HTCAPTION;
    case tmTop:
    case tmBottom: Screen().SetCursor(crSizeNS); break;
    case tmLeft:
    case tmRight: Screen().SetCursor(crSizeWE); break;
    default:
      // During a resize the cursor keeps its arrows even when the pointer is off the grip.
      if (FTrackMode == tmNone) Screen().SetCursor(crArrow);
      if (FModel.HoverSelects) FShowSelectRing = true;  // shows when the rings are next drawn
  }
  return HTCLIENT;
}

void TStandAloneDial::CMMouseEnter() {
  if (!FBorderActive || IsDesigning()) return;
  FShowBorder = true;
  DrawGauge();
}

void TStandAloneDial::CMMouseLeave() {
  if (!IsEditable()) return;
  Screen().SetCursor(crArrow);
  // A border shown by ShowBorder alone stays; only one that follows the pointer is hidden.
  if (!FBorderActive) return;
  FShowBorder = false;
  if (FModel.HoverSelects) FShowSelectRing = false;
  DrawGauge();
}

void TStandAloneDial::WMLButtonDown(const TWMMouse& message) {
  // With the border hidden, a press counts only if the left button is down with no other button or
  // shift key.
  if (FShowBorder || message.Keys == TShiftState{ssLeft}) {
    const TTrackMode part = FBand.PartAt(message.Position);
    FTrackMode = tmNone;
    if (part != tmNone && part != tmMove) StartResize(part);
  }
  TCustomControl::WMLButtonDown(message);
}

void TStandAloneDial::StartResize(TTrackMode grip) {
  // Capture keeps the mouse messages coming when the pointer leaves the dial.
  SetMouseCapture(true);
  FTrackMode = grip;
  // Measured in the parent because the dial's own origin shifts when its left or top edge is
  // dragged.
  FMouseRef = PointerInParent(*this);
  FResize.emplace(grip, GetBoundsRect().TopLeft(), GetGeometry(), FSettings.Sizes);
}

// The message is not passed on.
void TStandAloneDial::WMMouseMove(const TWMMouse& message) {
  if (FTrackMode == tmNone || message.Keys != TShiftState{ssLeft}) return;
  const int minSize = std::max({GetConstraints().MinWidth, GetConstraints().MinHeight, kMinSize});
  const std::optional<TRect> bounds =
      FResize->BoundsAfter(PointerInParent(*this) - FMouseRef, minSize);
  if (!bounds) return;

  // Setting the bounds can run handlers that destroy the parent, so it is held weakly and checked
  // before its update.
  const TWeak<TWinControl> parent = GetParent();
  SetBoundsRect(*bounds);
  if (parent) parent->Update();
}

void TStandAloneDial::WMLButtonUp(const TWMMouse& message) {
  // A plain click changes nothing here and fires no event. After a resize the mode is already
  // tmNone when the handler runs, and a false result from Fire ends the method before the dial is
  // touched again.
  if (Change(FTrackMode, tmNone) && !Fire(OnExitSizeMove, this)) return;
  // Read before the inherited handler, so that OnClick and OnMouseUp find the new values.
  ReadOffValue(message.Position);

  const TWeak<TStandAloneDial> self = this;
  TCustomControl::WMLButtonUp(message);
  // Those handlers may destroy the dial, hence the weak reference.
  if (self) DrawGauge();
}

void TStandAloneDial::ReadOffValue(TPoint point) {
  // A click beyond the ends of the scale is confined to it, and the tick is then sought from the
  // confined value.
  FLastClickVal = FScale.Confine(FScale.Angle2Value(DialAngle(GetGeometry().Center, point)));
  LastClickTic = FScale.NearestMinorTick(FLastClickVal);
}
