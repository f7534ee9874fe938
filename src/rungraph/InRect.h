// The hit test of the run graph and its buttons and boxes.
#pragma once

#include "platform/graphics/Geometry.h"

// Unlike TRect::Contains, all four edges are inside.
constexpr bool InRect(const TRect& rect, TPoint point) {
  return rect.Left <= point.X && point.X <= rect.Right && rect.Top <= point.Y &&
         point.Y <= rect.Bottom;
}
