#include "gauges/banded/LabelStride.h"

#include <climits>
#include <cmath>

#include "common/Rounding.h"

int LabelStride(double pitch, int extent) {
  if (extent <= pitch) return 1;
  if (!(pitch > 0)) return INT_MAX;
  return std::max(1, TruncateToPixel(std::ceil(extent / pitch)));
}
