// Mouse buttons, keys and cursors.
#pragma once

#include <cstdint>

#include "platform/core/Set.h"

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftFlag>;

// A letter or a digit key is its upper-case character: TKey{'C'}.
enum TKey : std::uint16_t {
  vkNone = 0,
  vkBack = 8,
  vkTab = 9,
  vkReturn = 13,
  vkShift = 16,
  vkControl = 17,
  vkAlt = 18,
  vkEscape = 27,
  vkSpace = 32,
  vkPageUp = 33,
  vkPageDown = 34,
  vkEnd = 35,
  vkHome = 36,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkInsert = 45,
  vkDelete = 46,
  vkAdd = 107,
  vkSubtract = 109,
  vkF1 = 112,
  vkF2 = 113,
  vkF5 = 116,
  vkF12 = 123,
  vkOther = 255,
};

// Numbers above 0 are the program's own cursors; see TScreen::LoadCursor.
enum TCursor : std::int16_t {
  crDefault = 0,
  crArrow = -2,
  crCross = -3,
  crSizeNESW = -6,
  crSizeNS = -7,
  crSizeNWSE = -8,
  crSizeWE = -9,
  crHourGlass = -11,
  crDrag = -12,
  crNoDrop = -13,
  crHSplit = -14,
  crVSplit = -15,
  crMultiDrag = -16,
  crHandPoint = -21,
};
