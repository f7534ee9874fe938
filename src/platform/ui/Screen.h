// The desktop as the program sees it: the pointer, the keys held and the program-wide cursor.
#pragma once

#include <string_view>

#include "platform/graphics/Geometry.h"
#include "platform/ui/Input.h"

class TScreen {
 public:
  TRect GetDesktopRect() const;
  TRect GetWorkArea() const;
  TPoint GetCursorPos() const;
  // The modifier keys and mouse buttons as of the latest input.
  TShiftState GetShiftState() const;

  // Any cursor but crDefault overrides those of the controls.
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor cursor);
  // Gives a number above 0 the picture "cursors/<name>.png". Without that resource it is an arrow.
  void LoadCursor(TCursor cursor, std::string_view name, TPoint hotSpot);

 private:
  TCursor FCursor = crDefault;
};

TScreen& Screen();
