/*
 * Sine and cosine turn dial angles into whole-pixel offsets with y growing downwards, so 0 lies
 * straight below the centre and 90 to its left.
 */
#include "gauges/dial/DialAngles.h"

#include <cmath>
#include <numbers>

#include "common/Rounding.h"

double DialRadians(double angle) { return angle * std::numbers::pi / 180; }

TPoint DialPoint(TPoint center, double radius, double angle) {
  const double radians = DialRadians(angle);
  return center + TPoint{-RoundToPixel(radius * std::sin(radians)),
                         RoundToPixel(radius * std::cos(radians))};
}

double DialAngle(TPoint center, TPoint point) {
  if (point == center) return 90;
  const TPoint offset = point - center;
  const double angle = std::atan2(0.0 - offset.X, offset.Y) * 180 / std::numbers::pi;
  return angle < 0 ? angle + 360 : angle;
}

TRect CircleBox(TPoint center, int radius) {
  return TRect::At(center, {1, 1}).Inflated(radius, radius);
}

TBarbs::TBarbs(TPoint point, double spread, double angle) {
  const TPoint right = DialPoint({}, spread, angle + 135);
  // A quarter turn of the rounded right offset keeps the pair symmetric: at angle 0 and spread 10,
  // {-7, -7} gives {7, -7}.
  Left = point + TPoint{-right.Y, right.X};
  Right = point + right;
}

void DrawWedge(TCanvas* canvas, TPoint apex, int radius, TPoint from, TPoint to) {
  const TPoint first = from - apex;
  const TPoint second = to - apex;
  // Pie sweeps counter-clockwise, so crossed rays would fill the long way round. Products are
  // taken as doubles because they could overflow an int.
  const bool counterClockwise = 1.0 * first.X * second.Y < 1.0 * first.Y * second.X;
  if (counterClockwise) canvas->Pie(CircleBox(apex, radius), from, to);
}
