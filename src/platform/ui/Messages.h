// What comes up from the window system to a control.
#pragma once

#include "platform/core/AnsiString.h"
#include "platform/graphics/Geometry.h"
#include "platform/ui/Input.h"

enum class TMouseAction { Move, Down, DoubleClick, Up };

struct TWMMouse {
  TMouseAction Action = TMouseAction::Move;
  TMouseButton Button = mbLeft;
  TPoint Position;  // in the control's own coordinates
  // The buttons, Shift and Ctrl as they are after the action. Alt is never among them, so "the left
  // button alone" is `Keys == TShiftState{ssLeft}`.
  TShiftState Keys;
};

enum THitTest {
  HTCLIENT,   // the control gets mouse messages here
  HTCAPTION,  // it gets none, and the left button drags its window
};

struct TWMNCHitTest {
  TPoint Position;  // on the screen
  THitTest Result = HTCLIENT;
};

struct TWMKey {
  bool Down = true;
  TKey Key = vkNone;  // a handler that sets vkNone has used the key up
  TShiftState Shift;
};

struct TWMChar {
  char32_t Character = 0;
};

// Asks whether the control wants a key that would otherwise steer the form: Tab, Enter or Escape.
struct TCMWantSpecialKey {
  TKey Key = vkNone;
  bool Result = false;
};

struct TCMHintShow {
  TPoint CursorPos;
  AnsiString HintStr;  // none is shown when this is left empty
  TRect CursorRect;    // the hint goes when the pointer leaves it
};

// The messages that carry nothing, each named after its handler.
enum class TNotice {
  Size,
  Move,
  EraseBkgnd,
  Paint,
  SetFocus,
  KillFocus,
  ExitSizeMove,
  EnterMenuLoop,
  ExitMenuLoop,
  MouseEnter,
  MouseLeave,
  Enter,
  Exit,
};
