/*
 * Finds the data point or the line under the cursor by measuring in the unrounded pixel positions
 * that a series' Mapping gives. Both searches build one mapping per series, because series may
 * hang on different Y axes, and both skip points that are not valid. The point search goes through
 * the whole data to keep the nearest hit, while the line search stops at its first.
 */
#include "controls/graph/HitTests.h"

#include <optional>

namespace simple_graph {
namespace {

constexpr float kPointReach = 10;
constexpr double kLineReach = 6;

Position ToPosition(TPoint point) {
  return {static_cast<float>(point.X), static_cast<float>(point.Y)};
}

bool IsIn(const TRect& plot, Position position) {
  return plot.Contains({Truncate(position.X), Truncate(position.Y)});
}

// With the cursor as the origin, the cross product of the two ends is the distance to the line
// times the segment's length. For ends (0, 0) and (100, 0) and a cursor at (50, 4) it is 400, less
// than 6 * 100, so the segment is near. Two ends on one spot are never near, as their dot product
// cannot be negative.
bool IsNearSegment(TPoint cursor, Position start, Position end) {
  const double x1 = static_cast<double>(start.X) - cursor.X;
  const double y1 = static_cast<double>(start.Y) - cursor.Y;
  const double x2 = static_cast<double>(end.X) - cursor.X;
  const double y2 = static_cast<double>(end.Y) - cursor.Y;
  // From between the ends, they are seen more than a right angle apart.
  const bool between = x1 * x2 + y1 * y2 < 0;
  const double twiceArea = std::abs(x1 * y2 - y1 * x2);
  return between && twiceArea < kLineReach * std::hypot(x2 - x1, y2 - y1);
}

bool PassesUnder(const TGraphPoints& series, const Mapping& mapping, TPoint cursor) {
  std::optional<Position> previous;
  for (int i = 0; i < series.GetCount(); ++i) {
    if (!series.IsValid(i)) continue;
    const Position position = mapping.ToPosition(series.X[i], series.Y[i]);
    // One end has to lie in the plot; a segment that merely crosses it does not count.
    if (previous && IsNearSegment(cursor, *previous, position) &&
        (IsIn(mapping.Plot, *previous) || IsIn(mapping.Plot, position))) {
      return true;
    }
    previous = position;
  }
  return false;
}

}  // namespace

float Distance(Position from, Position to) { return std::hypot(to.X - from.X, to.Y - from.Y); }

PointRef FindPointAt(const Data& data, const TRect& plot, TPoint cursor) {
  PointRef nearest;
  float reach = kPointReach;
  for (int index = 0; index < data.GetSeriesCount(); ++index) {
    const TGraphPoints& series = *data.GetSeries(index);
    const Mapping mapping = data.GetMapping(series, plot);
    for (int i = 0; i < series.GetCount(); ++i) {
      if (!series.IsValid(i)) continue;
      const float distance =
          Distance(ToPosition(cursor), mapping.ToPosition(series.X[i], series.Y[i]));
      if (distance < reach) {
        nearest = {index, i};
        reach = distance;
      }
    }
  }
  return nearest;
}

int FindSeriesAt(const Data& data, const TRect& plot, TPoint cursor) {
  if (!plot.Contains(cursor)) return -1;
  for (int index = data.GetSeriesCount() - 1; index >= 0; --index) {
    const TGraphPoints& series = *data.GetSeries(index);
    if (PassesUnder(series, data.GetMapping(series, plot), cursor)) return index;
  }
  return -1;
}

}  // namespace simple_graph
