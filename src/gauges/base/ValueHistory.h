// The last raw values that a gauge was given, from which it takes a running mean.
#pragma once

#include <array>

class TValueHistory {
 public:
  static constexpr int kLength = 20;

  // Records the value and answers the mean of the newest `count` entries, which start as zeros.
  // NaN and the infinities are answered as they are and not recorded, so they spoil no later mean.
  double Average(double raw, int count);

 private:
  std::array<double, kLength> FValues{};  // newest first
};
