// The pixels of lines and polygons.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/graphics/raster/Spans.h"

namespace raster {

// A range of a line's steps, without Last.
struct Steps {
  std::int64_t First = 0;
  std::int64_t Last = 0;
};

// A one-pixel line: one pixel for each step along its longer axis, and none for its end point.
class ThinLine {
 public:
  ThinLine(TPoint from, TPoint to)
      : FFrom(from), FDx(std::int64_t{to.X} - from.X), FDy(std::int64_t{to.Y} - from.Y) {}

  std::int64_t GetLength() const { return std::max(std::abs(FDx), std::abs(FDy)); }

  // The steps that lie within the window along the longer axis.
  Steps StepsIn(const TRect& window) const {
    const bool steep = IsSteep();
    const std::int64_t start = steep ? FFrom.Y : FFrom.X;
    const std::int64_t low = (steep ? window.Top : window.Left) - start;
    const std::int64_t high = (steep ? window.Bottom : window.Right) - start;
    const Steps steps = (steep ? FDy : FDx) > 0 ? Steps{low, high} : Steps{1 - high, 1 - low};
    return {std::max<std::int64_t>(steps.First, 0), std::min(steps.Last, GetLength())};
  }

  // Calls plot(x, y) for those of the steps, a part of StepsIn(window), that are in the window.
  template <class Plot>
  void Walk(Steps steps, const TRect& window, Plot plot) const {
    if (steps.First >= steps.Last) return;
    if (IsSteep()) {
      WalkAxis({FFrom.Y, FDy}, {FFrom.X, FDx}, steps, window.Left, window.Right,
               [&](std::int64_t y, std::int64_t x) { plot(x, y); });
    } else {
      WalkAxis({FFrom.X, FDx}, {FFrom.Y, FDy}, steps, window.Top, window.Bottom, plot);
    }
  }

 private:
  struct Axis {
    std::int64_t Start;
    std::int64_t Delta;
  };

  bool IsSteep() const { return std::abs(FDy) > std::abs(FDx); }

  template <class Plot>
  static void WalkAxis(Axis major, Axis minor, Steps steps, int low, int high, Plot plot) {
    const std::int64_t length = std::abs(major.Delta);
    const std::int64_t rise = std::abs(minor.Delta);
    const int majorStep = major.Delta < 0 ? -1 : 1;
    const int minorStep = minor.Delta < 0 ? -1 : 1;
    std::int64_t along = major.Start + majorStep * steps.First;
    std::int64_t across = minor.Start;
    // A tie goes to the smaller coordinate, so that a line takes the same way in both directions.
    std::int64_t error = (length - (minorStep > 0 ? 1 : 0)) / 2;
    if (steps.First > 0) {
      const std::uint64_t skipped = static_cast<std::uint64_t>(steps.First) * rise + error;
      across += minorStep * static_cast<std::int64_t>(skipped / length);
      error = static_cast<std::int64_t>(skipped % length);
    }
    for (std::int64_t left = steps.Last - steps.First; left > 0; --left) {
      if (low <= across && across < high) plot(along, across);
      along += majorStep;
      error += rise;
      const bool turns = error >= length;
      across += turns ? minorStep : 0;
      error -= turns ? length : 0;
    }
  }

  TPoint FFrom;
  std::int64_t FDx;
  std::int64_t FDy;
};

// Dashes and gaps by turns, in pen widths; empty for a pen that draws without gaps.
std::span<const int> DashPattern(TPenStyle style);

void ScanLines(std::span<const TPoint> points, const TPen& pen, std::int64_t dashPhase,
               const TRect& window, const Sink& sink);

enum class FillRule { Alternate, Winding };

// Leaves out the right and bottom edges, as a box does.
void ScanPolygon(std::span<const TPoint> points, FillRule rule, const TRect& window,
                 const Sink& sink);

}  // namespace raster
