/*
 * Turns Qt mouse events into messages in the coordinates of the control they concern, and runs
 * window moves and drag and drop. Serve records the position and buttons, then lets a window move
 * take the event, else a drag, else ordinary delivery, where a captured control goes ahead of the
 * one under the pointer. Starting a move or a drag clears the capture. Handlers can destroy
 * controls, end a drag or run nested loops, so the shared state is read again after they return.
 */
#include "platform/ui/native/Pointer.h"

#include <QApplication>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/native/NativeWindow.h"
#include "platform/ui/native/QtInput.h"

namespace {

// Answers null outside the root's client area or shape, and for a disabled root.
TControl* ControlInRoot(TWinControl& root, TPoint screenPosition) {
  const TPoint point = root.ScreenToClient(screenPosition);
  const std::optional<TRegion>& shape = root.GetWindowRegion();
  const bool inside = root.GetClientRect().Contains(point) && (!shape || shape->Contains(point));
  return inside && root.GetEnabled() ? root.ControlAtPos(point) : nullptr;
}

bool IsBlockedByModal(const QWidget* widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  // Compares top-level windows, so widgets inside the modal window aren't blocked.
  return modal && widget && widget->window() != modal;
}

// For a drag: whether the left button came up unseen, as it does under a message box.
bool MissedRelease(const TWMMouse& message) {
  // A move or another button's event must still show the left button held. The left button's own
  // event must be its release, since a new press can only follow a release that wasn't seen.
  if (message.Action == TMouseAction::Move || message.Button != mbLeft) {
    return !message.Keys.Contains(ssLeft);
  }
  return message.Action != TMouseAction::Up;
}

}  // namespace

TPointer& Pointer() {
  static TPointer pointer;
  return pointer;
}

void TPointer::Serve(TWinControl& receiver, const QMouseEvent& event) {
  const std::optional<TWMMouse> message = MessageOf(event);
  if (!message) return;
  FPosition = message->Position;
  FShift = ShiftStateOf(event.modifiers(), event.buttons());
  FInside = true;
  FReceiver = &receiver;
  if (FMove) return ContinueMove(*message);

  const TWeak<TControl> under = FindControl(receiver);
  // After this the event is handled like any other.
  if (FDrag && MissedRelease(*message)) EndDrag(false);
  if (FDrag) return ContinueDrag(under, *message);

  DropUnreachableCapture();
  // During a capture only the capturing control can be hovered: dragging off a pressed button
  // leaves it, yet its neighbour isn't entered.
  SetHovered(!FCapture || FCapture.Get() == under ? under.Get() : nullptr);
  const TWeak<TControl> hovered = FHovered;
  if (TControl* target = FCapture ? FCapture : under) Deliver(*target, *message);
  // A message box that the handling opened took the pointer away, and the rest of the handling went
  // by where the event was, which may have undone the leave. So the control hears of it again.
  if (hovered && hovered.Get() != FHovered.Get()) hovered->Dispatch(TNotice::MouseLeave);
  RefreshCursor();
}

void TPointer::Leave() {
  // With a button down Qt keeps sending moves to the pressed widget, so the pointer is still being
  // followed.
  if (QApplication::mouseButtons() != Qt::NoButton) return;
  FInside = false;
  SetHovered(nullptr);
  DropUnreachableCapture();
  // No more moves will come, so a control that holds the capture while it is hovered gets a last
  // one.
  if (FCapture) Deliver(*FCapture, {.Position = Screen().GetCursorPos()});
}

TControl* TPointer::FindControl(TWinControl& receiver) const {
  // The receiver's own root comes first; another window is looked up only when the pointer is
  // outside it, as when a pressed button is dragged away.
  if (TControl* control = ControlInRoot(*receiver.GetRoot(), FPosition)) return control;
  const QWidget* widget = QApplication::widgetAt(ToQt(FPosition));
  const TNativeWindow* other = IsBlockedByModal(widget) ? nullptr : TNativeWindow::Around(widget);
  return other ? ControlInRoot(*other->GetControl().GetRoot(), FPosition) : nullptr;
}

// A control that is hidden or disabled while it is pressed must not be clicked by the release.
void TPointer::DropUnreachableCapture() {
  if (FCapture && !FCapture->IsReachable()) std::exchange(FCapture, nullptr)->FClicked = false;
}

void TPointer::SetHovered(TControl* control) {
  if (control == FHovered) return;
  const TWeak<TControl> left = std::exchange(FHovered, control);
  if (left) left->Dispatch(TNotice::MouseLeave);
  // Reads the member again, because the leave handler may have destroyed the new control or
  // changed what is hovered.
  if (FHovered) FHovered->Dispatch(TNotice::MouseEnter);
}

void TPointer::Deliver(TControl& target, TWMMouse message) {
  const TWeak<TControl> survivor = &target;
  const TWeak<TWinControl> window = NearestWindow(&target);
  TWMNCHitTest hitTest{message.Position};
  // A captured control gets its events without a hit test, so its window can't turn them into a
  // move.
  if (!FCapture && window) window->Dispatch(hitTest);
  if (!survivor) return;

  if (hitTest.Result == HTCLIENT) {
    message.Position = target.ScreenToClient(message.Position);
    target.Dispatch(message);
  } else if (window && message.Button == mbLeft && message.Action != TMouseAction::Move) {
    // The window claimed this point as something other than client area, so a left press there
    // moves it.
    DragWindow(*window);
  }
}

std::optional<TPoint> TPointer::GetPosition() const {
  // Unknown once the pointer has left or the window that last received it is gone.
  return FInside && FReceiver ? std::optional(FPosition) : std::nullopt;
}

void TPointer::SetModifierKeys(TShiftState keys) {
  // The button flags in FShift stay as the last mouse event left them.
  for (TShiftFlag key : {ssShift, ssCtrl, ssAlt}) FShift.Set(key, keys.Contains(key));
}

void TPointer::RefreshCursor() {
  const TControl* control = FCapture ? FCapture : FHovered;
  TNativeWindow* window = FReceiver ? TNativeWindow::Of(*FReceiver) : nullptr;
  if (window) window->ShowCursor(control ? control->GetCursor() : crDefault);
}

// The move loop

void TPointer::DragWindow(TWinControl& window) {
  // A release or a move already under way must not start a second loop.
  if (FMove || !FShift.Contains(ssLeft)) return;
  const TWeak<TWinControl> survivor = &window;
  FCapture = nullptr;
  FMove = {&window, FPosition, window.GetBoundsRect()};
  // Blocks here while nested events reach ContinueMove through Serve. The loop ends when that or
  // CancelDrag clears FMove, or when the window is hidden or destroyed.
  Application().RunWhile([&] { return FMove && survivor && survivor->IsShowing(); });
  FMove.reset();
  if (survivor) window.Dispatch(TNotice::ExitSizeMove);
}

void TPointer::ContinueMove(const TWMMouse& message) {
  if (MissedRelease(message)) return FMove.reset();
  // A copy, since FMove may be cleared on the next line or by handlers of the new bounds.
  const WindowMove move = *FMove;
  if (!message.Keys.Contains(ssLeft)) FMove.reset();
  // Measured from the start, so steps don't accumulate errors: a window at (200, 100) grabbed at
  // (250, 110) goes to (210, 120) when the pointer is at (260, 130).
  const TPoint to = move.StartBounds.TopLeft() + (message.Position - move.StartPointer);
  if (move.Window) move.Window->SetBoundsRect(TRect::At(to, move.Window->GetClientSize()));
}

bool TPointer::CancelDrag() {
  // Cleared before the window goes back to its old bounds, which also ends the loop in DragWindow.
  if (const std::optional<WindowMove> move = std::exchange(FMove, std::nullopt)) {
    if (move->Window) move->Window->SetBoundsRect(move->StartBounds);
    return true;
  }
  if (!FDrag) return false;
  EndDrag(false);
  return true;
}

// Drag and drop

void TPointer::BeginDrag(TControl& source) {
  if (FDrag) return;
  FCapture = nullptr;
  FDrag = {.Source = &source, .CursorBefore = Screen().GetCursor()};
}

void TPointer::ContinueDrag(TControl* under, const TWMMouse& message) {
  // The leave handler of the old target may destroy the control that is next.
  const TWeak<TControl> next = under;
  if (!FDrag->Source) return EndDrag(false);
  if (under != FDrag->Target) {
    AskTarget(dsDragLeave);
    // The target changes between the two questions, so leave goes to the old one and enter to the
    // new. A handler may have ended the drag meanwhile.
    if (FDrag) FDrag->Target = next;
    AskTarget(dsDragEnter);
  }
  const bool accepted = AskTarget(dsDragMove);
  if (!FDrag) return;
  // The release drops only if the target accepted the move question asked just above.
  if (!message.Keys.Contains(ssLeft)) return EndDrag(accepted);
  Screen().SetCursor(accepted && FDrag->Source ? FDrag->Source->GetDragCursor() : crNoDrop);
}

bool TPointer::AskTarget(TDragState state) { return FDrag && Ask(*FDrag, state); }

bool TPointer::Ask(const DragAndDrop& drag, TDragState state) const {
  TControl* target = drag.Source ? drag.Target.Get() : nullptr;
  if (!target || !target->OnDragOver) return false;
  bool accept = true;
  // Accepted unless the handler clears `accept`; a target destroyed by its own handler counts as a
  // refusal.
  return target->Fire(target->OnDragOver, target, drag.Source.Get(),
                      target->ScreenToClient(FPosition), state, accept) &&
         accept;
}

// The drag is over before any handler runs, and its source hears of that even if the target fails.
void TPointer::EndDrag(bool drop) {
  // Requires a drag in progress. With the member emptied, a handler may begin a new drag without
  // disturbing this one.
  const DragAndDrop drag = *std::exchange(FDrag, std::nullopt);
  Screen().SetCursor(drag.CursorBefore);

  TWeak<TControl> taker;
  // Taken before the handlers run, as the target may not outlive them. Without a drop it stays at
  // the zero point.
  const TPoint position = drop && drag.Target ? drag.Target->ScreenToClient(FPosition) : TPoint{};
  Guarded([&] {
    Ask(drag, dsDragLeave);
    if (!drop || !drag.Target || !drag.Source) return;
    drag.Target->Fire(drag.Target->OnDragDrop, drag.Target, drag.Source, position);
    // Reached only when the drop handler returns normally, so after an exception the source is
    // told of no taker.
    taker = drag.Target;
  });
  if (drag.Source) drag.Source->Fire(drag.Source->OnEndDrag, drag.Source, taker, position);
}
