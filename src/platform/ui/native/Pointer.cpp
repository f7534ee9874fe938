#include "platform/ui/native/Pointer.h"

#include <QApplication>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/native/NativeWindow.h"
#include "platform/ui/native/QtInput.h"

namespace {

TControl* ControlInRoot(TWinControl& root, TPoint screenPosition) {
  const TPoint point = root.ScreenToClient(screenPosition);
  const std::optional<TRegion>& shape = root.GetWindowRegion();
  const bool inside = root.GetClientRect().Contains(point) && (!shape || shape->Contains(point));
  return inside && root.GetEnabled() ? root.ControlAtPos(point) : nullptr;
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
  if (FDrag) return ContinueDrag(under, *message);

  if (FCapture && !FCapture->IsShowing()) FCapture = nullptr;
  SetHovered(!FCapture || FCapture.Get() == under ? under.Get() : nullptr);
  if (TControl* target = FCapture ? FCapture : under) Deliver(*target, *message);
  RefreshCursor();
}

void TPointer::Leave() {
  if (QApplication::mouseButtons() != Qt::NoButton) return;
  FInside = false;
  SetHovered(nullptr);
  // No more moves will come, so a control that holds the capture while it is hovered gets a last
  // one.
  if (FCapture) Deliver(*FCapture, {.Position = Screen().GetCursorPos()});
}

TControl* TPointer::FindControl(TWinControl& receiver) const {
  if (TControl* control = ControlInRoot(*receiver.GetRoot(), FPosition)) return control;
  const TNativeWindow* other = TNativeWindow::Around(QApplication::widgetAt(ToQt(FPosition)));
  return other ? ControlInRoot(*other->GetControl().GetRoot(), FPosition) : nullptr;
}

void TPointer::SetHovered(TControl* control) {
  if (control == FHovered) return;
  const TWeak<TControl> left = std::exchange(FHovered, control);
  if (left) left->Dispatch(TNotice::MouseLeave);
  if (FHovered) FHovered->Dispatch(TNotice::MouseEnter);
}

void TPointer::Deliver(TControl& target, TWMMouse message) {
  const TWeak<TControl> survivor = &target;
  const TWeak<TWinControl> window = NearestWindow(&target);
  TWMNCHitTest hitTest{message.Position};
  if (!FCapture && window) window->Dispatch(hitTest);

  if (hitTest.Result == HTCLIENT && survivor) {
    message.Position = target.ScreenToClient(message.Position);
    target.Dispatch(message);
  } else if (window && message.Button == mbLeft && message.Action != TMouseAction::Move) {
    DragWindow(*window);
  }
}

std::optional<TPoint> TPointer::GetPosition() const {
  return FInside && FReceiver ? std::optional(FPosition) : std::nullopt;
}

void TPointer::SetModifierKeys(TShiftState keys) {
  for (TShiftFlag key : {ssShift, ssCtrl, ssAlt}) FShift.Set(key, keys.Contains(key));
}

void TPointer::RefreshCursor() {
  const TControl* control = FCapture ? FCapture : FHovered;
  TNativeWindow* window = FReceiver ? TNativeWindow::Of(*FReceiver) : nullptr;
  if (window) window->ShowCursor(control ? control->GetCursor() : crDefault);
}

// The move loop

void TPointer::DragWindow(TWinControl& window) {
  if (FMove || !FShift.Contains(ssLeft)) return;
  const TWeak<TWinControl> survivor = &window;
  FCapture = nullptr;
  FMove = {&window, FPosition, window.GetBoundsRect()};
  Application().RunWhile([&] { return FMove && survivor && survivor->IsShowing(); });
  FMove.reset();
  if (survivor) window.Dispatch(TNotice::ExitSizeMove);
}

void TPointer::ContinueMove(const TWMMouse& message) {
  const WindowMove move = *FMove;
  if (!message.Keys.Contains(ssLeft)) FMove.reset();
  const TPoint to = move.StartBounds.TopLeft() + (message.Position - move.StartPointer);
  if (move.Window) move.Window->SetBoundsRect(TRect::At(to, move.Window->GetClientSize()));
}

bool TPointer::CancelDrag() {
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
  const TWeak<TControl> next = under;
  if (!FDrag->Source) return EndDrag(false);
  if (under != FDrag->Target) {
    AskTarget(dsDragLeave);
    if (FDrag) FDrag->Target = next;
    AskTarget(dsDragEnter);
  }
  const bool accepted = AskTarget(dsDragMove);
  if (!FDrag) return;
  // A click of another button, with the left one still held, drops nothing.
  if (message.Action == TMouseAction::Up && !message.Keys.Contains(ssLeft))
    return EndDrag(accepted);
  Screen().SetCursor(accepted && FDrag->Source ? FDrag->Source->GetDragCursor() : crNoDrop);
}

bool TPointer::AskTarget(TDragState state) {
  TControl* target = FDrag && FDrag->Source ? FDrag->Target.Get() : nullptr;
  if (!target || !target->OnDragOver) return false;
  bool accept = true;
  return target->Fire(target->OnDragOver, target, FDrag->Source.Get(),
                      target->ScreenToClient(FPosition), state, accept) &&
         accept;
}

void TPointer::EndDrag(bool drop) {
  AskTarget(dsDragLeave);
  if (!FDrag) return;
  const DragAndDrop drag = *std::exchange(FDrag, std::nullopt);
  Screen().SetCursor(drag.CursorBefore);

  const TWeak<TControl> target = drop ? drag.Target : nullptr;
  const TPoint position = target ? target->ScreenToClient(FPosition) : TPoint{};
  if (target && drag.Source) target->Fire(target->OnDragDrop, target, drag.Source, position);
  if (drag.Source) drag.Source->Fire(drag.Source->OnEndDrag, drag.Source, target, position);
}
