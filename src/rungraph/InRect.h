// Where points and boxes lie in the rectangles of the run graph and its buttons and boxes.
#pragma once

#include <algorithm>

#include "platform/graphics/Geometry.h"

// Unlike TRect::Contains, all four edges are inside.
constexpr bool InRect(const TRect& rect, TPoint point) {
  return rect.Left <= point.X && point.X <= rect.Right && rect.Top <= point.Y &&
         point.Y <= rect.Bottom;
}

// The corner nearest to the top-left one of `bounds` at which it lies inside `room`, as far as it
// fits: one wider or higher than the room starts at its left or top edge.
constexpr TPoint PlaceWithin(const TRect& bounds, const TRect& room) {
  const auto within = [](int start, int length, int low, int high) {
    return std::clamp(start, low, std::max(ClampedDifference(high, length), low));
  };
  return {within(bounds.Left, bounds.Width(), room.Left, room.Right),
          within(bounds.Top, bounds.Height(), room.Top, room.Bottom)};
}
