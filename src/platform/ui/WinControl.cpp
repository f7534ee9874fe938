/*
 * Joins a tree of controls to native windows and handles their layout, showing, painting and
 * focus. A window is created late, parents first, by HandleNeeded; UpdateShowing then shows it
 * after its children. Bounds changes reach the window, come back as Move and Size notices, and a
 * Size leads to Realign. Paint requests gather at the root and run as one posted pass. Handlers
 * may destroy controls at many of these steps, so the code holds weak references and tests them
 * before going on.
 */
#include "platform/ui/WinControl.h"

#include <QScopeGuard>

#include <algorithm>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/Keyboard.h"
#include "platform/ui/native/NativeWindow.h"
#include "platform/ui/native/Pointer.h"

namespace {

TWinControl* AsWindowed(TControl* control) { return dynamic_cast<TWinControl*>(control); }

// One more than the highest order in use: siblings with 0 and 3 give 4, and no windowed sibling
// gives 0.
int NextTabOrder(const std::vector<TControl*>& siblings) {
  int last = -1;
  for (TControl* sibling : siblings) {
    if (auto* windowed = AsWindowed(sibling)) last = std::max(last, windowed->GetTabOrder());
  }
  return ClampedSum(last, 1);
}

// Of the controls aligned to one side, the one that is nearest to it comes first.
std::pair<int, int> AlignmentRank(const TControl* control) {
  const TRect bounds = control->GetBoundsRect();
  switch (control->GetAlign()) {
    case alTop: return {alTop, bounds.Top};
    // Far edges are negated so that the larger one sorts first: bottoms at 300 and 280 rank as
    // -300 and -280.
    case alBottom: return {alBottom, ClampedDifference(0, bounds.Bottom)};
    case alLeft: return {alLeft, bounds.Left};
    case alRight: return {alRight, ClampedDifference(0, bounds.Right)};
    default: return {control->GetAlign(), 0};
  }
}

}  // namespace

TWinControl* NearestWindow(TControl* control) {
  TWinControl* windowed = AsWindowed(control);
  return windowed || !control ? windowed : control->GetParent();
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  BeginDestruction();
  // Children are detached, not deleted. The list is emptied before ParentChanged runs, and their
  // windows leave this one before it is reset, since Qt deletes child widgets along with their
  // parent.
  for (TControl* control : std::exchange(FControls, {})) {
    control->FParent = nullptr;
    control->ParentChanged();
  }
  FWindow.reset();
}

const TClassInfo& TWinControl::Class() {
  using T = TWinControl;
  static const TClassInfo info = Publish<T>("TWinControl", TControl::Class())
                                     .OfferTheRest()
                                     .ReadOnly("AlignDisabled", &T::GetAlignDisabled)
                                     .Field("DockSite", &T::DockSite, false)
                                     .Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder, -1)
                                     .Property("TabStop", &T::GetTabStop, &T::SetTabStop, false)
                                     .Field("UseDockManager", &T::UseDockManager, false)
                                     .Field("OnDockDrop", &T::OnDockDrop)
                                     .Field("OnDockOver", &T::OnDockOver)
                                     .Field("OnEnter", &T::OnEnter)
                                     .Field("OnExit", &T::OnExit)
                                     .Field("OnGetSiteInfo", &T::OnGetSiteInfo)
                                     .Field("OnKeyDown", &T::OnKeyDown)
                                     .Field("OnKeyPress", &T::OnKeyPress)
                                     .Field("OnKeyUp", &T::OnKeyUp)
                                     .Field("OnUnDock", &T::OnUnDock);
  return info;
}

// Children

std::vector<TWeak<TControl>> TWinControl::WatchControls() const {
  return {FControls.begin(), FControls.end()};
}

TWinControl* TWinControl::GetRoot() { return GetParent() ? GetParent()->GetRoot() : this; }

void TWinControl::InsertControl(TControl* control) {
  // FControls keeps controls without a window before windowed ones, because a child window lies
  // above anything drawn on its parent. Adding plain g2 to [g1, w1] gives [g1, g2, w1]. The tab
  // order is chosen before the control joins the list.
  control->FParent = this;
  if (TWinControl* windowed = AsWindowed(control)) {
    if (windowed->FTabOrder < 0) windowed->FTabOrder = NextTabOrder(FControls);
    FControls.push_back(control);
  } else {
    FControls.insert(std::ranges::find_if(FControls, AsWindowed), control);
  }
}

void TWinControl::RemoveControl(TControl* control) {
  std::erase(FControls, control);
  control->FParent = nullptr;
  if (FWindow) FWindow->Refresh();
  if (control->FAlign != alNone) Realign();
}

void TWinControl::RaiseControl(TControl* control) {
  std::vector<TControl*> order = FControls;
  std::erase(order, control);
  order.push_back(control);
  // Restores the split after the move to the end: raising g1 in [g1, g2, w1] gives [g2, g1, w1].
  // An unchanged order ends the work below.
  std::stable_partition(order.begin(), order.end(), std::not_fn(AsWindowed));
  if (!Change(FControls, order)) return;
  StackWindows();
  PictureChanged();
}

void TWinControl::StackWindows() {
  // Raising from back to front leaves the last control on top, so the native stacking matches the
  // list.
  for (TControl* control : FControls) {
    const TWinControl* windowed = AsWindowed(control);
    if (windowed && windowed->FWindow) windowed->FWindow->GetWidget()->raise();
  }
}

TControl* TWinControl::ControlAtPos(TPoint point) {
  // Walks from front to back. A disabled window or one whose region excludes the point lets the
  // search go on to what lies behind it.
  for (auto next = FControls.rbegin(); next != FControls.rend(); ++next) {
    TControl* control = *next;
    if (!control->FVisible || !control->AcceptsInput()) continue;
    if (!control->GetBoundsRect().Contains(point)) continue;
    TWinControl* windowed = AsWindowed(control);
    if (!windowed) return control;
    // Each level works in its own coordinates: point (50, 40) in a child at (30, 10) becomes (20,
    // 30).
    const TPoint inside = point - control->FPosition;
    if (!windowed->FRegion || windowed->FRegion->Contains(inside)) {
      return windowed->ControlAtPos(inside);
    }
  }
  return this;
}

bool TWinControl::InsertChild(TComponent* child) {
  auto* control = dynamic_cast<TControl*>(child);
  if (control) control->SetParent(this);
  return control != nullptr;
}

std::vector<TComponent*> TWinControl::GetChildren() const {
  return {FControls.begin(), FControls.end()};
}

void TWinControl::PassOnInherited() {
  for (const TWeak<TControl>& control : WatchControls()) {
    if (control) control->FollowParent();
  }
}

// Layout

void TWinControl::Realign() {
  // FAligning makes GetAlignDisabled true, so a child's resize that calls back here cannot start a
  // nested layout.
  if (GetAlignDisabled() || IsDestroying() || FControls.empty()) return;
  const TWeak<TWinControl> self = this;
  // Clears the flag on an exception too, and leaves it alone if a handler destroyed this control.
  const auto finish = qScopeGuard([&self] {
    if (self) self->FAligning = false;
  });
  FAligning = true;
  AlignControls();
}

void TWinControl::AlignControls() {
  const TSize size = GetClientSize();
  TRect freeSpace = GetAlignRect();
  std::vector<TWeak<TControl>> controls = WatchControls();
  // Groups the controls by side, nearest to the edge first. The stable sort keeps list order among
  // equals, so the result is repeatable.
  std::ranges::stable_sort(controls, {}, AlignmentRank);

  for (const TWeak<TControl>& control : controls) {
    if (!control) continue;
    if (control->FAlign != alNone) {
      // A hidden aligned control takes no part of the free space.
      if (!control->FVisible) continue;
      control->SetBoundsRect(TakeAligned(freeSpace, control->FAlign, control->FSize));
    } else if (control->FAnchors != TAnchors{akLeft, akTop}) {
      // Growth is measured from the parent size stored with the anchor bounds, not from the last
      // layout. A parent that went from 200 to 260 wide gives 60, however many steps it took, so
      // rounding cannot build up.
      const TSize growth{size.Width - control->FAnchorParentSize.Width,
                         size.Height - control->FAnchorParentSize.Height};
      control->SetBoundsRect(FollowAnchors(control->FAnchorBounds, control->FAnchors, growth));
    }
  }
}

void TWinControl::BoundsChanged(bool moved, bool resized) {
  if (!FWindow) {
    // Without a window there are no notices, but the children still need their layout. The
    // qualified call bypasses overrides in derived classes.
    if (resized) TWinControl::WMSize();
    return;
  }
  const TWeak<TControl> self = this;
  // The window gets its new bounds before the handlers run, and a Move handler may destroy the
  // control before Size is sent.
  FWindow->SetBounds(GetBoundsRect());
  if (moved) Dispatch(TNotice::Move);
  if (resized && self) Dispatch(TNotice::Size);
}

void TWinControl::WMSize() {
  const TWeak<TControl> self = this;
  // Children are laid out before the inherited handling, which therefore meets them in their new
  // places.
  Realign();
  if (self) TControl::WMSize();
}

void TWinControl::Settle() {
  Realign();
  UpdateShowing();
}

// The window

std::unique_ptr<TNativeWindow> TWinControl::CreateNativeWindow() {
  return std::make_unique<TNativeWindow>(*this);
}

void TWinControl::HandleNeeded() {
  const TWeak<TControl> self = this;
  if (GetParent()) GetParent()->HandleNeeded();
  // Creating the parent can run handlers that destroy this control or already give it a window, so
  // both are tested again.
  if (!self || FWindow) return;

  CreateParams(FParams);
  FWindow = CreateNativeWindow();
  AttachWindow();
  FWindow->SetShape(FRegion);
  FWindow->GetWidget()->setEnabled(FWindowEnabled);
  CreateWnd();
  // Sent after CreateWnd, so handlers find a finished window. The first notice may destroy the
  // control, hence the second test.
  if (self) Dispatch(TNotice::Size);
  if (self) Dispatch(TNotice::Move);
}

void TWinControl::AttachWindow() {
  TWinControl* parent = GetParent();
  if (parent) parent->HandleNeeded();
  FWindow->SetParent(parent ? parent->FWindow.get() : nullptr);
  FWindow->SetBounds(GetBoundsRect());
  // A newly attached widget lands on top of its siblings. Restacking is needed unless this control
  // is the frontmost one; the parent's list must already contain it.
  if (parent && parent->FControls.back() != this) parent->StackWindows();
}

void TWinControl::ParentChanged() {
  if (FWindow) AttachWindow();
  UpdateShowing();
}

bool TWinControl::StandsAlone() const { return FWindow && FWindow->IsEmbedded(); }

bool TWinControl::IsShowing() const {
  return GetVisible() && (GetParent() ? GetParent()->IsShowing() : StandsAlone());
}

// Children come first, so that a window appears whole.
void TWinControl::UpdateShowing() {
  if (IsLoading()) return;
  if (!IsShowing()) {
    // When just an ancestor is hidden, nothing is done here: Qt does not show a child widget
    // inside a hidden parent.
    if (FWindow && !GetVisible()) FWindow->SetShown(false);
    return;
  }
  const TWeak<TControl> self = this;
  // Creating the window sends notices, so the control may be gone afterwards.
  HandleNeeded();
  if (!self) return;
  for (const TWeak<TControl>& control : WatchControls()) {
    if (TWinControl* windowed = AsWindowed(control)) windowed->UpdateShowing();
  }
  if (!self || !IsShowing()) return;  // a size handler may have hidden it
  SchedulePaint();
  FWindow->SetShown(true);
}

void TWinControl::CMVisibleChanged() {
  const TWeak<TControl> self = this;
  TControl::CMVisibleChanged();
  if (self) UpdateShowing();
}

void TWinControl::CMEnabledChanged() {
  FWindowEnabled = GetEnabled();
  TControl::CMEnabledChanged();
  if (!FWindow) return;
  const TWeak<TControl> self = this;
  // Focus is taken away before the widget is disabled, because Qt would otherwise drop it by
  // itself. This may run handlers, which is why the control is tested before the last step.
  if (!FWindowEnabled) Keyboard().TakeFocusFrom(*this);
  // A plain widget too, or Qt would still give the focus and the wheel to what lies inside it.
  if (self) FWindow->GetWidget()->setEnabled(FWindowEnabled);
}

TPoint TWinControl::GetClientOrigin() const {
  if (GetParent() || !FWindow || !FWindow->IsEmbedded()) return TControl::GetClientOrigin();
  // An embedded root is placed by its host's layout, so Qt is asked for the position on the
  // screen.
  return FromQt(FWindow->GetWidget()->mapToGlobal(QPoint()));
}

void TWinControl::SetWindowRegion(std::optional<TRegion> region) {
  if (Change(FRegion, std::move(region)) && FWindow) FWindow->SetShape(FRegion);
}

void TWinControl::RenewParams() {
  // Starts from the defaults, so a setting that CreateParams no longer makes does not linger.
  FParams = {};
  CreateParams(FParams);
  Invalidate();
}

void TWinControl::DragWindow() { Pointer().DragWindow(*this); }

void TWinControl::DefaultHandler() {
  if (FWindow) FWindow->PassInputOn();
}

// Painting

// One pass from the root paints parents before their children, and outside Qt's own painting.
void TWinControl::SchedulePaint() {
  TWinControl* root = GetRoot();
  // The flag on the root merges requests from the whole tree into one pass. Without a root window
  // there is nothing to schedule.
  if (root->FPaintScheduled || !root->FWindow) return;
  root->FPaintScheduled = true;
  Application().Post([root = TWeak(root)] {
    if (!root) return;
    // Cleared before painting, so that a request made during the pass schedules another one.
    root->FPaintScheduled = false;
    try {
      root->Update();
    } catch (...) {
      if (root) root->SchedulePaint();  // for the controls that come after the one that failed
      throw;
    }
  });
}

void TWinControl::PaintWaiting() {
  const TWeak<TControl> self = this;
  HandleNeeded();
  if (self) TControl::PaintWaiting();
  if (!self) return;
  // The control itself is painted first. The children are collected after that, so those added by
  // its paint handler are included.
  for (const TWeak<TControl>& control : WatchControls()) {
    if (control && control->FVisible) control->PaintWaiting();
  }
}

void TWinControl::WMEraseBkgnd() {
  if (FParams.Transparent) return;
  TCanvas* canvas = GetCanvas();
  // The canvas keeps its brush between paints, so the one in use is put back after the fill.
  const TBrush brush = std::exchange(canvas->Brush, TBrush(GetColor()));
  canvas->FillRect(GetClientRect());
  canvas->Brush = brush;
}

void TWinControl::PictureChanged() {
  if (FWindow) FWindow->Refresh();
}

void TWinControl::InvalidateRect(const TRect& rect) {
  Invalidate();
  for (TControl* control : FControls) {
    // Just the direct children are looked at, and those that are not transparent keep their
    // picture.
    if (control->StartsFromBlank() && control->GetBoundsRect().Intersects(rect)) {
      control->Invalidate();
    }
  }
}

void TWinControl::InvalidateAll() {
  Invalidate();
  for (TControl* control : FControls) {
    TWinControl* windowed = AsWindowed(control);
    windowed ? windowed->InvalidateAll() : control->Invalidate();
  }
}

void TWinControl::RedrawAll() {
  InvalidateAll();
  Update();
}

void TWinControl::SetRedraw(bool on) {
  if (FWindow) FWindow->GetWidget()->setUpdatesEnabled(on);
}

void TWinControl::Compose(TCanvas* canvas, TPoint origin) {
  const TRegion whole(GetClientRect());
  // Limits drawing to the client area and the region, both moved to where the control lies on the
  // target canvas. Children are composed inside this scope, so they are clipped by it as well.
  const TClipScope clip(canvas, (FRegion ? *FRegion & whole : whole).Offset(origin));
  const std::vector<TWeak<TControl>> controls = WatchControls();  // a stock widget paints here
  if (FWindow && FWindow->IsStock()) {
    canvas->Draw(origin, FromQt(FWindow->GetWidget()->grab().toImage()));
  } else {
    canvas->Draw(origin, GetSurface());
  }
  for (const TWeak<TControl>& control : controls) {
    // Positions add up on the way down: origin (10, 10) and a child at (5, 20) give (15, 30).
    if (control && control->FVisible) control->Compose(canvas, origin + control->FPosition);
  }
}

// Focus and keys

bool TWinControl::CanFocus() const {
  // One disabled ancestor is enough to refuse the focus, even when this control is enabled itself.
  for (const TControl* control = this; control; control = control->FParent) {
    if (!control->FEnabled) return false;
  }
  return IsShowing();
}

bool TWinControl::Focused() const { return Keyboard().GetFocused() == this; }

void TWinControl::SetFocus() {
  if (CanFocus() && FWindow) Keyboard().GiveFocusTo(*this);
}

void TWinControl::CMEnter() { Fire(OnEnter, this); }

void TWinControl::CMExit() { Fire(OnExit, this); }

void TWinControl::WMKeyDown(TWMKey& message) {
  const TWeak<TControl> self = this;
  // The key is passed by reference, so a handler that sets it to vkNone keeps it from
  // DefaultHandler. The handler may also destroy the control, so that is tested first.
  KeyDown(message.Key, message.Shift);
  if (self && message.Key != vkNone) DefaultHandler();
}

void TWinControl::WMKeyUp(TWMKey& message) {
  const TWeak<TControl> self = this;
  KeyUp(message.Key, message.Shift);
  if (self && message.Key != vkNone) DefaultHandler();
}

void TWinControl::WMChar(TWMChar& message) { KeyPress(message.Character); }

void TWinControl::KeyDown(TKey& key, TShiftState shift) { Fire(OnKeyDown, this, key, shift); }

void TWinControl::KeyUp(TKey& key, TShiftState shift) { Fire(OnKeyUp, this, key, shift); }

void TWinControl::KeyPress(char32_t& character) { Fire(OnKeyPress, this, character); }
