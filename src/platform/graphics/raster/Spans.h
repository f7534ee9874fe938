// Shapes become pixels as runs handed to a sink. Only what lies in a given window is worked out, so
// the cost follows the pixels available and not the size of the shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "platform/graphics/Region.h"
#include "platform/graphics/Tools.h"

namespace raster {

// Takes rectangles that are not empty and lie in the window. They may overlap.
using Sink = std::function<void(const TRect&)>;

// Hands those of a shape's pixels that lie in the window to the sink.
using Scan = std::function<void(const TRect& window, const Sink& sink)>;

inline TRegion Gather(const Scan& scan, const TRect& window) {
  std::vector<TRect> rects;
  scan(window, [&](const TRect& rect) { rects.push_back(rect); });
  return TRegion::FromRects(rects);
}

constexpr double kEndless = std::numeric_limits<double>::infinity();

// The columns of one row from Left up to, but without, Right. Real numbers hold any sum of
// coordinates exactly.
struct Span {
  double Left = 0;
  double Right = 0;

  bool IsEmpty() const { return !(Left < Right); }
  Span operator&(const Span& other) const {
    return {std::max(Left, other.Left), std::min(Right, other.Right)};
  }
};

inline int ToCoordinate(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int NearestCoordinate(double value) { return ToCoordinate(std::floor(value + 0.5)); }

inline void EmitRow(int y, const Span& span, const TRect& window, const Sink& sink) {
  const Span seen = span & Span{1.0 * window.Left, 1.0 * window.Right};
  if (!seen.IsEmpty()) sink({static_cast<int>(seen.Left), y, static_cast<int>(seen.Right), y + 1});
}

inline int PenWidth(const TPen& pen) { return std::clamp(pen.Width, 1, 1 << 15); }

}  // namespace raster
