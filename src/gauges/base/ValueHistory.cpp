/*
 * Puts a valid value at the front, pushing out the oldest, and averages the newest; a first 8 with
 * a count of 4 gives 2.
 */
#include "gauges/base/ValueHistory.h"

#include <algorithm>
#include <numeric>

#include "common/Numbers.h"

double TValueHistory::Average(double raw, int count) {
  if (!ValidFloat(raw)) return raw;
  std::shift_right(FValues.begin(), FValues.end(), 1);
  FValues.front() = raw;

  count = std::clamp(count, 1, kLength);
  const long double sum = std::accumulate(FValues.begin(), FValues.begin() + count, 0.0L);
  return static_cast<double>(sum / count);
}
