/*
 * Turns Qt key events into messages and keeps a record of the focused control. A key press is
 * offered to a running drag, then to form navigation, and only then to the receiver, followed by a
 * message per typed character. Focus changes meet in FocusMoved, whether Qt reports them or the
 * code here has to stand in for Qt. Handlers may destroy controls or move the focus on, so weak
 * references are tested again between notices.
 */
#include "platform/ui/native/Keyboard.h"

#include <QApplication>

#include <algorithm>

#include "platform/ui/native/NativeWindow.h"
#include "platform/ui/native/Pointer.h"
#include "platform/ui/native/QtInput.h"

namespace {

// A control holds itself, and nothing holds null.
bool Holds(const TWinControl& outer, const TControl* inner) {
  while (inner && inner != &outer) inner = inner->GetParent();
  return inner != nullptr;
}

void ListInTabOrder(TWinControl& control, std::vector<TWinControl*>& list) {
  list.push_back(&control);
  std::vector<TWinControl*> children;
  for (TControl* child : control.GetControls()) {
    if (auto* windowed = dynamic_cast<TWinControl*>(child)) children.push_back(windowed);
  }
  // Stable, so siblings with the same tab order keep their order in GetControls.
  std::ranges::stable_sort(children, {}, &TWinControl::GetTabOrder);
  for (TWinControl* child : children) ListInTabOrder(*child, list);
}

// The control and those of its parents that don't hold `other`, from the inside out.
std::vector<TWeak<TWinControl>> ChainApartFrom(TWinControl* control, const TWinControl* other) {
  std::vector<TWeak<TWinControl>> chain;
  for (; control && !Holds(*control, other); control = control->GetParent()) {
    chain.emplace_back(control);
  }
  return chain;
}

}  // namespace

TKeyboard& Keyboard() {
  static TKeyboard keyboard;
  return keyboard;
}

void TKeyboard::Serve(TWinControl& receiver, const QKeyEvent& event) {
  const TWeak<TWinControl> survivor = &receiver;
  TWMKey message = MessageOf(event);
  Pointer().SetModifierKeys(message.Shift);
  if (message.Down && message.Key == vkEscape && Pointer().CancelDrag()) return;
  if (message.Down && SteerForm(receiver, message)) return;
  // The question asked in SteerForm runs handlers, which may have destroyed, hidden or disabled
  // the receiver.
  if (!survivor || !receiver.IsReachable()) return;

  receiver.Dispatch(message);
  if (!message.Down || message.Key == vkNone) return;
  for (const char32_t character : event.text().toUcs4()) {
    TWMChar typed{character};
    if (survivor) receiver.Dispatch(typed);
  }
}

bool TKeyboard::SteerForm(TWinControl& receiver, const TWMKey& message) {
  const TKey key = message.Key;
  if (key != vkTab && key != vkReturn && key != vkEscape) return false;
  TCMWantSpecialKey question{key};
  receiver.Dispatch(question);
  // The control wants the key for itself, so it goes on as an ordinary key message.
  if (question.Result) return false;
  if (key != vkTab) return OfferDialogKey(*receiver.GetRoot(), key);
  FocusNextTabStop(receiver, !message.Shift.Contains(ssShift));
  return true;
}

bool TKeyboard::OfferDialogKey(TWinControl& control, TKey key) {
  // A control that can't take the focus hides its whole branch from the key.
  if (!control.CanFocus()) return false;
  if (control.CMDialogKey(key)) return true;
  return std::ranges::any_of(control.WatchControls(), [key](TControl* child) {
    auto* windowed = dynamic_cast<TWinControl*>(child);
    return windowed && OfferDialogKey(*windowed, key);
  });
}

void TKeyboard::FocusNextTabStop(TWinControl& from, bool forward) {
  std::vector<TWinControl*> order;
  ListInTabOrder(*from.GetRoot(), order);
  if (!forward) std::ranges::reverse(order);
  // Puts `from` last, so the search starts behind it and wraps around: A B C D from B becomes C D
  // A B, and backward D C B A becomes A D C B. A root leads the forward list and ends the reversed
  // one, which gives its first or last stop. `from` has to be in the list.
  std::rotate(order.begin(), std::ranges::find(order, &from) + 1, order.end());
  const auto next = std::ranges::find_if(order, [](const TWinControl* control) {
    return control->GetTabStop() && control->CanFocus();
  });
  if (next != order.end()) (*next)->SetFocus();
}

void TKeyboard::GiveFocusTo(TWinControl& control) {
  const TWeak<TWinControl> survivor = &control;
  control.FWindow->GetWidget()->setFocus();
  // Qt reports nothing until the window is active, and callers count on the focus at once.
  if (survivor && !QApplication::focusWidget()) FocusMoved(&control);
}

void TKeyboard::TakeFocusFrom(const TWinControl& control) {
  // Also returns when nothing is focused, so `loser` starts out non-null.
  if (!Holds(control, FFocused)) return;
  const TWeak<TWinControl> loser = FFocused;
  loser->FWindow->GetWidget()->clearFocus();
  if (loser && loser->Focused()) FocusMoved(nullptr);  // Qt reports nothing in an inactive window
}

void TKeyboard::FocusMoved(TWinControl* control) {
  if (control == FFocused) return;
  const TWeak<TWinControl> gained = control;
  // The record changes before the notices go out, so handlers see the new focus and a repeated
  // report ends at the test above.
  const TWeak<TWinControl> lost = std::exchange(FFocused, gained);
  if (lost) lost->Dispatch(TNotice::KillFocus);
  if (gained) Enter(*gained);
  // An exit or enter handler may have moved the focus on, and then the nested call has already
  // sent its own notices.
  if (gained && gained->Focused()) gained->Dispatch(TNotice::SetFocus);
}

void TKeyboard::Enter(TWinControl& control) {
  TWinControl* before = std::exchange(FEntered, &control);
  // From an edit in one panel to a button in another, the edit and its panel are left, then the
  // other panel and the button are entered. The form holds both and hears nothing.
  const std::vector<TWeak<TWinControl>> left = ChainApartFrom(before, &control);
  std::vector<TWeak<TWinControl>> entered = ChainApartFrom(&control, before);
  std::ranges::reverse(entered);
  for (const TWeak<TWinControl>& window : left) {
    if (window) window->Dispatch(TNotice::Exit);
  }
  for (const TWeak<TWinControl>& window : entered) {
    if (window) window->Dispatch(TNotice::Enter);
  }
}
