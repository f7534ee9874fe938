// Arithmetic on real numbers that several components share.
#pragma once

#include <cmath>

// Neither NaN nor infinite.
inline bool ValidFloat(double value) { return std::isfinite(value); }

// The y at x of the line through (x1, y1) and (x2, y2); y1 when x1 equals x2.
constexpr double Interpolate(double x, double x1, double x2, double y1, double y2) {
  return x1 == x2 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}
