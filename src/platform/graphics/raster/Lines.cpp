/*
 * Turns lines, dashes and polygons into pixel runs. ScanLines passes each pair of neighbouring
 * points to ScanSegment, which lets ForEachDash cut the line up if the pen has a pattern, and
 * draws the pieces step by step for a one-pixel pen or as capsules for a wide one. Positions along
 * a line, and the dash phase with them, are counted in steps of its longer axis. ScanPolygon works
 * apart from this: it collects where the edges cross each row and fills between the crossings.
 */
#include "platform/graphics/raster/Lines.h"

#include <numeric>
#include <vector>

namespace raster {
namespace {

struct RealPoint {
  double X;
  double Y;
};

// The x for which slope * x lies between `low` and `high`.
Span Solve(double slope, double low, double high) {
  if (slope == 0) return low <= 0 && 0 <= high ? Span{-kEndless, kEndless} : Span{};
  return slope > 0 ? Span{low / slope, high / slope} : Span{high / slope, low / slope};
}

Span Hull(const Span& a, const Span& b) {
  // The ends of an empty span mean nothing and must not widen the result.
  if (a.IsEmpty() || b.IsEmpty()) return a.IsEmpty() ? b : a;
  return {std::min(a.Left, b.Left), std::max(a.Right, b.Right)};
}

Span DiscRow(RealPoint center, double radius, double y) {
  const double square = radius * radius - (y - center.Y) * (y - center.Y);
  if (square <= 0) return {};
  const double half = std::sqrt(square);
  return {center.X - half, center.X + half};
}

// A wide stroke with round ends. An even width has its extra pixel above and to the left.
void ScanCapsule(RealPoint from, RealPoint to, int width, const TRect& window, const Sink& sink) {
  const double radius = width / 2.0;
  // With 1.5 the row above a dot of width 3 would get 3 pixels, as many as the middle row; with
  // 1.4 it gets 1.
  const double endRadius = radius - 0.1;  // or a width of 3 would end square
  const double shift = width % 2 == 0 ? 0.5 : 0;
  const double dx = to.X - from.X;
  const double dy = to.Y - from.Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  const int top = ToCoordinate(std::ceil(std::min(from.Y, to.Y) - radius - shift));
  const int bottom = ToCoordinate(std::ceil(std::max(from.Y, to.Y) + radius - shift));

  for (int row = std::max(top, window.Top); row < std::min(bottom, window.Bottom); ++row) {
    const double y = row + shift;
    Span span = Hull(DiscRow(from, endRadius, y), DiscRow(to, endRadius, y));
    if (length > 0) {
      const double along = (y - from.Y) * dy;
      const double across = (y - from.Y) * dx;
      // For x counted from from.X, the first range keeps what lies between the two ends and the
      // second what lies within the radius of the line. Both are scaled up by the length, which
      // saves dividing by it.
      const Span body = Solve(dx, -along, length * length - along) &
                        Solve(dy, across - radius * length, across + radius * length);
      span = Hull(span, {from.X + body.Left, from.X + body.Right});
    }
    EmitRow(row, {std::ceil(span.Left - shift), std::ceil(span.Right - shift)}, window, sink);
  }
}

// Calls draw(steps) for each dash that reaches into `seen`. A wide pen's round ends lengthen a dash
// by its width, so its dashes are given that much shorter.
template <class Draw>
void ForEachDash(std::span<const int> pattern, int width, std::int64_t phase, Steps seen,
                 Draw draw) {
  const std::int64_t period = std::int64_t{width} * std::reduce(pattern.begin(), pattern.end());
  const int trim = width / 2;
  // Goes straight to the start of the period that holds seen.First: with a pattern of 12 and 4,
  // width 1, phase 0 and First 20 that is step 16. The loop takes a dash and a gap at a time, so a
  // pattern needs an even number of entries.
  std::int64_t start = seen.First - (seen.First + phase) % period;
  for (std::size_t i = 0; start < seen.Last; i = (i + 2) % pattern.size()) {
    const std::int64_t end = start + std::int64_t{width} * pattern[i];
    const Steps dash{std::max(start + trim, seen.First), std::min(end - trim, seen.Last)};
    if (dash.First < dash.Last) draw(dash);
    start = end + std::int64_t{width} * pattern[i + 1];
  }
}

void ScanThinSteps(const ThinLine& line, Steps steps, const TRect& window, const Sink& sink) {
  TRect run;  // pixels in a straight row or column go out together
  line.Walk(steps, window, [&](std::int64_t x, std::int64_t y) {
    const TRect pixel = TRect::At({static_cast<int>(x), static_cast<int>(y)}, {1, 1});
    const TRect joined{std::min(run.Left, pixel.Left), std::min(run.Top, pixel.Top),
                       std::max(run.Right, pixel.Right), std::max(run.Bottom, pixel.Bottom)};
    // The run grows only while it stays one pixel thick: (0, 0) and (1, 0) join, then (2, 1) sends
    // them off and starts a new run.
    const bool straight = !run.IsEmpty() && (joined.Width() == 1 || joined.Height() == 1);
    if (!straight && !run.IsEmpty()) sink(run);
    run = straight ? joined : pixel;
  });
  if (!run.IsEmpty()) sink(run);
}

void ScanSegment(TPoint from, TPoint to, const TPen& pen, std::int64_t dashPhase,
                 const TRect& window, const Sink& sink) {
  const ThinLine line(from, to);
  const int width = PenWidth(pen);
  const auto pointAt = [&](std::int64_t step) {
    // A line without length has only step 0, and 0 / 0 must not reach the lerp.
    const double share = step == 0 ? 0 : static_cast<double>(step) / line.GetLength();
    return RealPoint{std::lerp(from.X, to.X, share), std::lerp(from.Y, to.Y, share)};
  };
  const auto draw = [&](Steps steps) {
    if (width == 1) return ScanThinSteps(line, steps, window, sink);
    ScanCapsule(pointAt(steps.First), pointAt(steps.Last), width, window, sink);
  };

  const Steps seen = line.StepsIn(width == 1 ? window : window.Inflated(width, width));
  const std::span<const int> pattern = DashPattern(pen.Style);
  if (pattern.empty()) {
    // A wide solid stroke keeps its true ends, because a cut would get a round end of its own;
    // ScanCapsule limits the rows itself. A line without length becomes a dot this way.
    draw(width == 1 ? seen : Steps{0, line.GetLength()});
  } else if (seen.First < seen.Last) {
    ForEachDash(pattern, width, dashPhase, seen, draw);
  }
}

struct Crossing {
  int X;
  int Direction;
};

void EmitCrossings(std::vector<Crossing>& crossings, FillRule rule, int y, const TRect& window,
                   const Sink& sink) {
  std::ranges::sort(crossings, {}, &Crossing::X);
  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    winding += crossings[i].Direction;
    // Each crossing adds 1 or -1, so the sum is odd exactly when the number of crossings is, and
    // one counter serves both rules.
    if (rule == FillRule::Winding ? winding != 0 : winding % 2 != 0) {
      EmitRow(y, {1.0 * crossings[i].X, 1.0 * crossings[i + 1].X}, window, sink);
    }
  }
}

}  // namespace

std::span<const int> DashPattern(TPenStyle style) {
  static constexpr int kDash[] = {12, 4};
  static constexpr int kDot[] = {3, 3};  // the trend charts scroll their dots by this period
  static constexpr int kDashDot[] = {10, 4, 2, 4};
  static constexpr int kDashDotDot[] = {10, 3, 2, 3, 2, 3};
  switch (style) {
    case psDash: return kDash;
    case psDot: return kDot;
    case psDashDot: return kDashDot;
    case psDashDotDot: return kDashDotDot;
    default: return {};
  }
}

void ScanLines(std::span<const TPoint> points, const TPen& pen, std::int64_t dashPhase,
               const TRect& window, const Sink& sink) {
  if (pen.Style == psClear) return;
  for (std::size_t i = 1; i < points.size(); ++i) {
    ScanSegment(points[i - 1], points[i], pen, dashPhase, window, sink);
    // Carries the pattern round the corner: after 10 steps with a one-pixel psDash pen, the next
    // line begins with the 2 steps left of the dash.
    dashPhase += ThinLine(points[i - 1], points[i]).GetLength();
  }
}

void ScanPolygon(std::span<const TPoint> points, FillRule rule, const TRect& window,
                 const Sink& sink) {
  if (points.empty()) return;
  const auto [highest, lowest] = std::ranges::minmax(points, {}, &TPoint::Y);
  const TRect seen = window.Intersected({window.Left, highest.Y, window.Right, lowest.Y});
  if (seen.IsEmpty()) return;

  std::vector<std::vector<Crossing>> rows(seen.Height());
  for (std::size_t i = 0; i < points.size(); ++i) {
    TPoint upper = points[i];
    TPoint lower = points[(i + 1) % points.size()];
    const int direction = upper.Y < lower.Y ? 1 : -1;
    if (direction < 0) std::swap(upper, lower);
    // The lower end's row is left out, so that a corner between two descending edges counts once.
    // Level edges have no rows and add nothing.
    for (int y = std::max(upper.Y, seen.Top); y < std::min(lower.Y, seen.Bottom); ++y) {
      const double run =
          (1.0 * lower.X - upper.X) * (1.0 * y - upper.Y) / (1.0 * lower.Y - upper.Y);
      // Rounding up gives the first pixel on or right of the edge: from (0, 0) to (3, 6), row 3 is
      // crossed at 1.5 and yields column 2. Two polygons that share an edge therefore neither
      // overlap nor leave a gap there.
      rows[y - seen.Top].push_back({ToCoordinate(upper.X + std::ceil(run)), direction});
    }
  }
  for (int y = seen.Top; y < seen.Bottom; ++y)
    EmitCrossings(rows[y - seen.Top], rule, y, seen, sink);
}

}  // namespace raster
