// Turns real numbers into counts and pixels. Any input is safe: a value out of range stops at the
// limit, and NaN is 0.
#pragma once

#include <limits>

// Towards zero.
constexpr int Truncate(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value > Limits::min()) return static_cast<int>(value);
  return value < 0 ? Limits::min() : 0;
}

// Rounds what is not negative; -1.4 becomes 0.
constexpr int AddHalfAndTruncate(double value) { return Truncate(value + 0.5); }

// Halves go away from zero.
constexpr int Round(double value) { return Truncate(value > 0 ? value + 0.5 : value - 0.5); }

// Far beyond any canvas, yet a hundred such coordinates can be added up without overflow.
constexpr int kMaxPixel = 1 << 24;

constexpr int ClampPixel(int pixel) {
  return pixel < -kMaxPixel ? -kMaxPixel : pixel > kMaxPixel ? kMaxPixel : pixel;
}
constexpr int TruncateToPixel(double value) { return ClampPixel(Truncate(value)); }
constexpr int RoundToPixel(double value) { return ClampPixel(Round(value)); }
