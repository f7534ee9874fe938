// The real X display of an end-to-end test, worked with xdotool. The program's events are served
// while each command runs. Points are in the coordinates of the given control.
#pragma once

#include "platform/ui/Application.h"

// Shows the form and waits until the window manager has placed and focused it.
void ShowOnDesktop(TForm& form);

// Runs xdotool with these words, waits until the events it caused have been served, and answers
// what it printed.
AnsiString Xdotool(const AnsiString& arguments);

// "mousemove x y", to be chained with other words.
AnsiString PointerTo(const TControl& control, TPoint point);
// A click that never joins the previous one into a double click.
void DesktopClick(const TControl& control, TPoint point, TMouseButton button = mbLeft);
void DesktopDrag(const TControl& control, TPoint from, TPoint to);

// What the X server shows of the screen rectangle, or of the control's client area.
TBitmap DesktopPicture(const TRect& area);
TBitmap DesktopPicture(const TControl& control);
