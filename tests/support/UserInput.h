// A user's mouse and keyboard, for tests without a display. The events enter where the window
// system's do, so they pass through hit tests, capture and focus. Points are in the coordinates
// of the given control, which must be showing, and may lie outside it.
#pragma once

#include <string_view>

#include "platform/ui/Application.h"

void MoveMouse(TControl& control, TPoint point, TShiftState keys = {});
void PressMouse(TControl& control, TPoint point, TMouseButton button = mbLeft,
                TShiftState keys = {});
void ReleaseMouse(TControl& control, TPoint point, TMouseButton button = mbLeft,
                  TShiftState keys = {});
void ClickMouse(TControl& control, TPoint point, TMouseButton button = mbLeft,
                TShiftState keys = {});
void DoubleClickMouse(TControl& control, TPoint point);
// Press, move and release with the left button. Both points are fixed on the screen beforehand.
// This and the clicks can work a move loop, from which PressMouse would not return.
void DragMouse(TControl& control, TPoint from, TPoint to, TShiftState keys = {});

// To the focused control.
void PressKey(TKey key, TShiftState keys = {});
void TypeText(std::string_view text);

// The captions of the open popup menu; none when no menu is open.
TStringList OpenMenuCaptions();
// Chooses an item of the open menu or its submenus. False when there is no such enabled item.
bool ChooseMenuItem(std::string_view caption);
