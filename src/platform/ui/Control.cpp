/*
 * Gives controls their common behaviour: bounds, looks inherited from the parent, painting into a
 * surface of their own, and events made from mouse messages. Setters built on Change do nothing
 * when the value stays the same; otherwise they repaint, realign or pass the value on through the
 * parent. Messages enter through Dispatch, go to a WM or CM method, and from there to the On
 * events. A handler may free the control it is called for, which is why many methods hold a TWeak
 * to themselves and test it before they go on.
 */
#include "platform/ui/Control.h"

#include "platform/core/Exception.h"
#include "platform/ui/Action.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinControl.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"
#include "platform/ui/native/Pointer.h"

namespace {

// Events get what messages leave out: the Alt key and the mark of a double click.
TShiftState ShiftOf(const TWMMouse& message) {
  TShiftState shift = message.Keys;
  shift.Set(ssAlt, Pointer().GetShiftState().Contains(ssAlt));
  shift.Set(ssDouble, message.Action == TMouseAction::DoubleClick);
  return shift;
}

}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // Drawing on the canvas at any time, not just during a paint, is reported up to the parents.
  FSurface.GetCanvas()->OnChange = [this] { PictureChanged(); };
}

TControl::~TControl() {
  BeginDestruction();
  if (FParent) Guarded([this] { FParent->RemoveControl(this); });  // siblings may be resized
}

const TClassInfo& TControl::Class() {
  using T = TControl;
  // Color, Font and ShowHint are stored only while the control doesn't follow its parent in them.
  // Their setters end the following, so an inherited value set through them would cut the control
  // off from its parent.
  static const TClassInfo info =
      Publish<T>("TControl", TComponent::Class())
          .Property("Left", &T::GetLeft, &T::SetLeft)
          .Property("Top", &T::GetTop, &T::SetTop)
          .Property("Width", &T::GetWidth, &T::SetWidth)
          .Property("Height", &T::GetHeight, &T::SetHeight)
          .Property("Cursor", &T::GetCursor, &T::SetCursor, crDefault)
          .Property("Hint", &T::GetHint, &T::SetHint, "")
          .Field("HelpContext", &T::HelpContext, 0)
          .OfferTheRest()
          .Property("Action", &T::GetAction, &T::SetAction)
          .Property("Align", &T::GetAlign, &T::SetAlign, alNone)
          .Property("Anchors", &T::GetAnchors, &T::SetAnchors, {akLeft, akTop})
          .Field("BiDiMode", &T::BiDiMode, bdLeftToRight)
          .Property("Caption", &T::GetCaption, &T::SetCaption, "")
          .Property("Color", &T::GetColor, &T::SetColor)
          .StoredIf("Color", std::not_fn(&T::GetParentColor))
          .Property("Constraints", &T::GetConstraints, &T::SetConstraints)
          .Default("Constraints", 0)
          .Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag)
          .Field("DragKind", &T::DragKind, dkDrag)
          .Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual)
          .Property("Enabled", &T::GetEnabled, &T::SetEnabled, true)
          .Property("Font", &T::GetFont, &T::SetFont)
          .StoredIf("Font", std::not_fn(&T::GetParentFont))
          .Field("ParentBiDiMode", &T::ParentBiDiMode, true)
          .Property("ParentColor", &T::GetParentColor, &T::SetParentColor)
          .Property("ParentFont", &T::GetParentFont, &T::SetParentFont)
          .Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true)
          .Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu)
          .Property("ShowHint", &T::GetShowHint, &T::SetShowHint)
          .StoredIf("ShowHint", std::not_fn(&T::GetParentShowHint))
          .Property("Visible", &T::GetVisible, &T::SetVisible, true)
          .Field("OnCanResize", &T::OnCanResize)
          .Field("OnClick", &T::OnClick)
          .Field("OnConstrainedResize", &T::OnConstrainedResize)
          .Field("OnDblClick", &T::OnDblClick)
          .Field("OnDragDrop", &T::OnDragDrop)
          .Field("OnDragOver", &T::OnDragOver)
          .Field("OnEndDock", &T::OnEndDock)
          .Field("OnEndDrag", &T::OnEndDrag)
          .Field("OnMouseDown", &T::OnMouseDown)
          .Field("OnMouseMove", &T::OnMouseMove)
          .Field("OnMouseUp", &T::OnMouseUp)
          .Field("OnResize", &T::OnResize)
          .Field("OnStartDock", &T::OnStartDock)
          .Field("OnStartDrag", &T::OnStartDrag);
  return info;
}

// Parent and z-order

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  // Climbs from the new parent before anything is changed. If A holds B, giving A the parent B
  // climbs from B to A and throws; otherwise walks up the parents, such as IsReachable, would
  // never end.
  for (const TControl* above = parent; above; above = above->FParent) {
    if (above == this) throw Exception("A control cannot lie inside itself");
  }
  const TWeak<TControl> self = this;
  const TWeak<TWinControl> next = parent;
  if (FParent) FParent->RemoveControl(this);
  if (!self || FParent) return;  // a sibling's handler has freed the control, or placed it
  // The same handlers may have freed the new parent, and then the control stays without one.
  if (next) next->InsertControl(this);
  RecordAnchorBase();
  Invalidate();
  FollowParent();
  // Following the parent's font can fire OnResize, so the control and its parent are tested again.
  if (self && FParent && FAlign != alNone) FParent->Realign();
  if (self) ParentChanged();
}

void TControl::BringToFront() {
  if (FParent) FParent->RaiseControl(this);
}

// Bounds

void TControl::SetBounds(int left, int top, int width, int height) {
  const TWeak<TControl> self = this;
  TSize size{width, height};
  // A refused size comes back as the present one, while the move still counts. A control of 100 by
  // 50 at 10, 10 that is asked to be 200 by 50 at 20, 10 then moves to 20, 10 and stays 100 wide.
  if (size != FSize && !NegotiateSize(size)) return;

  const bool moved = Change(FPosition, TPoint{left, top});
  const bool resized = Change(FSize, size);
  if (!moved && !resized) return;
  // Bounds that the parent sets while it aligns are a result of the anchors, not a new start for
  // them.
  if (!FParent || !FParent->FAligning) RecordAnchorBase();
  // A move alone needs no new paint, since the surface still holds the picture.
  if (resized) Invalidate();
  BoundsChanged(moved, resized);
  if (self && FParent && FAlign != alNone) FParent->Realign();
}

// While loading, only the constraints count and no event is fired. OnCanResize may alter the size
// or refuse it, and the limits are applied after it, so they have the last word.
// OnConstrainedResize gets a copy of the limits, and what it changes holds for this one resize. On
// false, the caller must stop without touching the control.
bool TControl::NegotiateSize(TSize& size) {
  bool allowed = true;
  TSizeConstraints limits = FConstraints;
  if (!IsLoading()) {
    if (!Fire(OnCanResize, this, size, allowed)) return false;
    if (allowed && !Fire(OnConstrainedResize, this, limits)) return false;
  }
  size = allowed ? limits.Apply(size) : FSize;
  return true;
}

void TControl::BoundsChanged(bool, bool resized) {
  PictureChanged();
  if (resized && !IsLoading()) Resize();
}

// The bounds and the parent's client size belong together as the start for the anchors, so both
// are taken at the same moment.
void TControl::RecordAnchorBase() {
  FAnchorBounds = GetBoundsRect();
  FAnchorParentSize = FParent ? FParent->GetClientSize() : TSize{};
}

TPoint TControl::GetClientOrigin() const {
  return FParent ? FParent->ClientToScreen(FPosition) : FPosition;
}

void TControl::SetAlign(TAlign align) {
  if (!Change(FAlign, align)) return;
  RecordAnchorBase();
  if (FParent) FParent->Realign();
}

void TControl::SetAnchors(TAnchors anchors) {
  if (Change(FAnchors, anchors)) RecordAnchorBase();
}

void TControl::SetConstraints(const TSizeConstraints& constraints) {
  // The present size is fitted to the new limits at once, through the same path as any other
  // resize.
  if (Change(FConstraints, constraints)) SetSize(FConstraints.Apply(FSize));
}

// Appearance

void TControl::SetVisible(bool visible) {
  if (Change(FVisible, visible)) CMVisibleChanged();
}

// One hidden ancestor is enough to hide the control, and without a parent it doesn't count as
// showing.
bool TControl::IsShowing() const { return FVisible && FParent && FParent->IsShowing(); }

bool TControl::IsReachable() const {
  for (const TControl* control = this; control; control = control->FParent) {
    if (!control->AcceptsInput()) return false;
  }
  return IsShowing();
}

void TControl::CMVisibleChanged() {
  Invalidate();
  // A hidden control may not paint again, so the parent is told directly that the picture differs.
  PictureChanged();
  if (FParent && FAlign != alNone) FParent->Realign();
}

void TControl::SetEnabled(bool enabled) {
  if (Change(FEnabled, enabled)) CMEnabledChanged();
}

void TControl::CMEnabledChanged() { Invalidate(); }

void TControl::SetCaption(const AnsiString& caption) {
  if (Change(FCaption, caption)) CMTextChanged();
}

// Ends the following of the parent even when the font is the same as before. FollowParent calls
// ApplyFont instead, which leaves the flag alone.
void TControl::SetFont(const TFont& font) {
  FParentFont = false;
  ApplyFont(font);
}

void TControl::SetColor(TColor color) {
  FParentColor = false;
  ApplyColor(color);
}

void TControl::SetShowHint(bool show) {
  FParentShowHint = false;
  if (Change(FShowHint, show)) PassOnInherited();
}

// Switched on, it takes the parent's font at once; switched off, it keeps the font it has.
void TControl::SetParentFont(bool follow) {
  if (Change(FParentFont, follow)) FollowParent();
}

void TControl::SetParentColor(bool follow) {
  if (Change(FParentColor, follow)) FollowParent();
}

void TControl::SetParentShowHint(bool follow) {
  if (Change(FParentShowHint, follow)) FollowParent();
}

void TControl::ApplyFont(const TFont& font) {
  if (!Change(FFont, font)) return;
  const TWeak<TControl> self = this;
  PassOnInherited();  // a child that fits itself to its text fires OnResize
  if (self) CMFontChanged();
}

void TControl::ApplyColor(TColor color) {
  if (!Change(FColor, color)) return;
  PassOnInherited();
  CMColorChanged();
}

// Takes only the values whose parent flag is set, and passes on only those that differ. The font
// comes last, because ApplyFont may run handlers that free the control, and nothing is read after
// it.
void TControl::FollowParent() {
  if (!FParent) return;
  if (FParentShowHint && Change(FShowHint, FParent->FShowHint)) PassOnInherited();
  if (FParentColor) ApplyColor(FParent->FColor);
  if (FParentFont) ApplyFont(FParent->FFont);
}

void TControl::SetCursor(TCursor cursor) {
  // The pointer may be resting on the control, so the change must show without waiting for a move.
  if (Change(FCursor, cursor)) Pointer().RefreshCursor();
}

TPopupMenu* TControl::GetPopupMenu() const { return FPopupMenu; }

void TControl::SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

TAction* TControl::GetAction() const { return FAction; }

void TControl::SetAction(TAction* action) {
  // Leaves the old action's list before joining the new one, so setting the same action twice
  // makes no second entry. With null, the control keeps the caption, hint and states it last took.
  if (FAction) std::erase(FAction->FClients, this);
  FAction = action;
  if (!action) return;
  action->FClients.emplace_back(this);
  FollowAction();
}

void TControl::FollowAction() {
  if (!FAction) return;
  const TWeak<TControl> self = this;
  SetHint(FAction->GetHint());
  SetCaption(FAction->GetCaption());
  // A new caption or state may run handlers that free the control or take its action away, so both
  // are tested before each further step.
  if (self && FAction) SetEnabled(FAction->GetEnabled());
  if (self && FAction) SetVisible(FAction->GetVisible());
}

// Painting

TCanvas* TControl::GetCanvas() {
  // The surface takes on the control's size here and not in SetBounds, so drawing after a resize
  // has to go through this method.
  FSurface.SetSize(FSize);
  return FSurface.GetCanvas();
}

void TControl::Invalidate() {
  // Only marks the control; the painting is done later by PaintWaiting. The mark stays when there
  // is no window yet to schedule it.
  FNeedsPaint = true;
  if (TWinControl* window = NearestWindow(this)) window->SchedulePaint();
}

void TControl::Update() {
  if (IsShowing()) PaintWaiting();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

void TControl::PaintWaiting() {
  // The mark is cleared before painting, so an Invalidate from a paint handler counts for the next
  // paint. An empty control loses its mark too, but SetBounds sets it again with the next change
  // of size.
  if (!std::exchange(FNeedsPaint, false) || FSize.IsEmpty()) return;
  // A clip region left by earlier drawing would keep parts of the surface from being painted.
  GetCanvas()->SetClipRegion(std::nullopt);
  if (StartsFromBlank()) FSurface.Erase();
  PictureChanged();
  Dispatch(TNotice::EraseBkgnd);
  Dispatch(TNotice::Paint);
}

void TControl::PictureChanged() {
  if (FParent) FParent->PictureChanged();
}

TBitmap TControl::Snapshot() {
  const TWeak<TControl> self = this;
  // Unlike Update, this paints a control that isn't showing as well. The picture is empty if a
  // paint handler frees the control.
  PaintWaiting();
  if (!self) return {};
  TBitmap picture(FSize);
  Compose(picture.GetCanvas(), {});
  return picture;
}

void TControl::PaintTo(TCanvas* canvas, TPoint at) {
  const TWeak<TControl> self = this;
  PaintWaiting();
  if (self) Compose(canvas, at);
}

void TControl::Compose(TCanvas* canvas, TPoint origin) {
  const TClipScope clip(canvas, TRect::At(origin, FSize));
  canvas->Draw(origin, FSurface);
}

// Mouse

bool TControl::GetMouseCapture() const { return Pointer().GetCapture() == this; }

void TControl::SetMouseCapture(bool capture) {
  // Letting go does nothing while another control has the capture, so it is never taken from that
  // one.
  if (capture != GetMouseCapture()) SetCaptureControl(capture ? this : nullptr);
}

void SetCaptureControl(TControl* control) { Pointer().SetCapture(control); }

void TControl::BeginDrag() {
  // The release that ends a drag must not count as a click.
  FClicked = false;
  if (Fire(OnStartDrag, this)) Pointer().BeginDrag(*this);
}

bool TControl::Dragging() const { return Pointer().GetDragSource() == this; }

void TControl::Dispatch(const TWMMouse& original) {
  using enum TMouseAction;
  TWMMouse message = original;
  // Two quick clicks arrive as Down, Up, DoubleClick, Up. Without csDoubleClicks the third becomes
  // a Down, so the control clicks twice. With it, WMLButtonDblClk leaves FClicked unset, and the
  // last Up brings no second click.
  if (message.Action == DoubleClick && !ControlStyle.Contains(csDoubleClicks)) {
    message.Action = Down;
  }
  if (message.Action == Move) return WMMouseMove(message);

  // A double click isn't an Up, so with the right and middle buttons it is handled as a press.
  const bool up = message.Action == Up;
  switch (message.Button) {
    case mbLeft:
      if (message.Action == DoubleClick) return WMLButtonDblClk(message);
      return up ? WMLButtonUp(message) : WMLButtonDown(message);
    case mbRight: return up ? WMRButtonUp(message) : WMRButtonDown(message);
    case mbMiddle: return up ? Release(message) : Press(message);
  }
}

void TControl::Dispatch(TNotice notice) {
  switch (notice) {
    case TNotice::Size: return WMSize();
    case TNotice::Move: return WMMove();
    case TNotice::EraseBkgnd: return WMEraseBkgnd();
    case TNotice::Paint: return WMPaint();
    case TNotice::SetFocus: return WMSetFocus();
    case TNotice::KillFocus: return WMKillFocus();
    case TNotice::ExitSizeMove: return WMExitSizeMove();
    case TNotice::EnterMenuLoop: return WMEnterMenuLoop();
    case TNotice::ExitMenuLoop: return WMExitMenuLoop();
    case TNotice::MouseEnter: return CMMouseEnter();
    case TNotice::MouseLeave: return CMMouseLeave();
    case TNotice::Enter: return CMEnter();
    case TNotice::Exit: return CMExit();
  }
}

// Runs the default handling ahead of the event, and answers whether the control is still there to
// fire it.
bool TControl::SurvivesDefaultHandler() {
  const TWeak<TControl> self = this;
  DefaultHandler();
  return self;
}

void TControl::WMMouseMove(const TWMMouse& message) {
  if (SurvivesDefaultHandler()) MouseMove(ShiftOf(message), message.Position);
}

void TControl::WMLButtonDown(const TWMMouse& message) {
  // The drag takes the place of the press: no capture, no click and no OnMouseDown. In the
  // designer it stays an ordinary press.
  if (DragsOnPress() && !IsDesigning()) return BeginDrag();
  if (ControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  // Set before Press, because an OnMouseDown handler may call BeginDrag, which clears it again.
  FClicked = ControlStyle.Contains(csClickEvents);
  Press(message);
}

void TControl::WMLButtonDblClk(const TWMMouse& message) {
  const TWeak<TControl> self = this;
  if (ControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  if (!SurvivesDefaultHandler()) return;
  if (ControlStyle.Contains(csClickEvents)) DblClick();
  if (self) MouseDown(mbLeft, ShiftOf(message), message.Position);
}

void TControl::WMLButtonUp(const TWMMouse& message) {
  const TWeak<TControl> self = this;
  // The capture goes first, so that click handlers run with the mouse free.
  if (ControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (!SurvivesDefaultHandler()) return;
  // A click needs both press and release on the control. In a client area of 80 by 25, a release
  // at 90, 10 fires OnMouseUp but no click, and FClicked is cleared all the same.
  if (std::exchange(FClicked, false) && GetClientRect().Contains(message.Position)) Click();
  if (self) MouseUp(mbLeft, ShiftOf(message), message.Position);
}

void TControl::WMRButtonDown(const TWMMouse& message) { Press(message); }

void TControl::WMRButtonUp(const TWMMouse& message) {
  const TWeak<TControl> self = this;
  Release(message);
  // The menu opens on the release, after OnMouseUp, and takes its place in screen coordinates.
  if (self) ShowContextMenu(ClientToScreen(message.Position));
}

void TControl::Press(const TWMMouse& message) {
  if (SurvivesDefaultHandler()) MouseDown(message.Button, ShiftOf(message), message.Position);
}

void TControl::Release(const TWMMouse& message) {
  if (SurvivesDefaultHandler()) MouseUp(message.Button, ShiftOf(message), message.Position);
}

void TControl::ShowContextMenu(TPoint position) {
  // The nearest menu up the parents is used. PopupComponent is then the control that has the menu,
  // not the child that was clicked.
  if (TPopupMenu* menu = FPopupMenu) {
    menu->PopupComponent = this;
    menu->Popup(position);
  } else if (FParent) {
    FParent->ShowContextMenu(position);
  }
}

void TControl::WMSize() {
  if (!IsLoading()) Resize();
}

void TControl::Click() {
  // A handler of the control's own replaces the action, which is executed only when OnClick is
  // empty.
  if (OnClick) {
    Fire(OnClick, this);
  } else if (FAction) {
    FAction->Execute();
  }
}

void TControl::DblClick() { Fire(OnDblClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, TPoint position) {
  Fire(OnMouseDown, this, button, shift, position);
}

void TControl::MouseMove(TShiftState shift, TPoint position) {
  Fire(OnMouseMove, this, shift, position);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, TPoint position) {
  Fire(OnMouseUp, this, button, shift, position);
}

// Called from BoundsChanged and WMSize, which both hold it back while the control is loading.
void TControl::Resize() { Fire(OnResize, this); }
