// The colours along a gauge's scale.
#pragma once

#include <vector>

#include "platform/graphics/Color.h"

struct ColorStop {
  TColor Color;
  float Position;  // a value on the scale

  bool operator==(const ColorStop&) const = default;
};

// The stops inside the range in ascending order, between a stop for each of its ends. `plain` is
// the colour of a scale without stops.
std::vector<ColorStop> BuildColorList(std::vector<ColorStop> stops, float minValue, float maxValue,
                                      TColor plain);

// One for each level of the channel that changes most, so that a gradient skips no colour.
int CountGradientSlices(TColor from, TColor to);
