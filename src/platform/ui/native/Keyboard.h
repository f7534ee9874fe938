// Keeps the focus in step with Qt's, and turns key events into messages and form navigation.
#pragma once

#include "platform/ui/WinControl.h"

class QKeyEvent;

class TKeyboard {
 public:
  void Serve(TWinControl& receiver, const QKeyEvent& event);

  TWinControl* GetFocused() const { return FFocused; }
  // Qt has moved the focus; null when it has left our controls.
  void FocusMoved(TWinControl* control);
  void GiveFocusTo(TWinControl& control);
  // Also from any control inside it.
  void TakeFocusFrom(const TWinControl& control);
  // Goes to the tab stop after or before `from`; from a root, to its first or last one.
  void FocusNextTabStop(TWinControl& from, bool forward);

 private:
  bool SteerForm(TWinControl& receiver, const TWMKey& message);
  static bool OfferDialogKey(TWinControl& control, TKey key);
  void Enter(TWinControl& control);

  TWeak<TWinControl> FFocused;
  TWeak<TWinControl> FEntered;  // stays while another program has the focus
};

TKeyboard& Keyboard();
