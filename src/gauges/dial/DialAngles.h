// Points and wedges by dial angle: degrees, clockwise on the screen from six o'clock.
#pragma once

#include "platform/graphics/Canvas.h"

double DialRadians(double angle);

// A negative radius gives the point opposite.
TPoint DialPoint(TPoint center, double radius, double angle);

// The inverse of DialPoint, from 0 up to 360. The centre itself is at 90.
double DialAngle(TPoint center, TPoint point);

// The box of a circle that is symmetric about the pixel `center`.
TRect CircleBox(TPoint center, int radius);

// Two points `spread` away from a point on a ray, 135 degrees to either side of the ray's
// direction.
struct TBarbs {
  static constexpr double kDepth = 0.7071067811865;  // how far back they lie, for a spread of 1

  TBarbs(TPoint point, double spread, double angle);

  TPoint Left;
  TPoint Right;
};

// A pie of less than half a turn. Unlike the canvas's, it never becomes a whole disc when its rays
// meet or cross: it is then left out.
void DrawWedge(TCanvas* canvas, TPoint apex, int radius, TPoint from, TPoint to);
