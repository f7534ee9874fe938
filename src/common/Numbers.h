// Arithmetic on real numbers that several components share.
#pragma once

#include <cmath>

// Neither NaN nor infinite.
inline bool ValidFloat(double value) { return std::isfinite(value); }
inline float FiniteOr(float value, float fallback) { return ValidFloat(value) ? value : fallback; }

// The y at x of the line through (x1, y1) and (x2, y2); y1 when x1 equals x2.
constexpr double Interpolate(double x, double x1, double x2, double y1, double y2) {
  return x1 == x2 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// The quotient as a whole number, rounded away from zero unless it is at most 0.00001 beyond one. A
// divisor of 0 counts as 1.
inline double rnd_div(double dividend, double divisor) {
  double whole = 0;
  const double fraction = std::modf(dividend / (divisor == 0 ? 1 : divisor), &whole);
  if (std::abs(fraction) <= 0.00001) return whole;
  return dividend >= 0 ? whole + 1 : whole - 1;
}
