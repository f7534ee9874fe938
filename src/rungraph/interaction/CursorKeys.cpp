/*
 * Works out where an arrow key takes an X position, from the axis's tick step and pixel scale.
 */
#include "rungraph/interaction/CursorKeys.h"

#include <cmath>

std::optional<double> StepAlongAxis(double x, TKey key, bool ctrl, const TAxisScale& axis) {
  const double pixel = 1.0 / axis.PixelsPerUnit;
  const double minor = static_cast<double>(axis.TickStep) / axis.MinorDivisions();
  const double major = ctrl ? minor / 2 : axis.TickStep;
  // Floor plus 1 leaves a tick the position is already on: at a count of 2 steps of 5, it gives
  // 15, not 10.
  const auto above = [=](double step) { return step * (std::floor(CountSteps(x, step)) + 1); };
  switch (key) {
    case vkLeft: return ctrl ? x - pixel : minor * (std::ceil(CountSteps(x, minor)) - 1);
    case vkRight: return ctrl ? x + pixel : above(minor);
    case vkUp: return above(major);
    case vkDown: return major * (std::ceil(CountSteps(x, major)) - 1);
    default: return std::nullopt;
  }
}
