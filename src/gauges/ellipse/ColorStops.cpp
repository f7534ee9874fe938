/*
 * Prepares the colours of a scale for drawing. BuildColorList cuts a loose set of stops to the
 * range and computes a colour for each end, and CountGradientSlices tells how finely to divide the
 * blend between two colours.
 */
#include "gauges/ellipse/ColorStops.h"

#include <algorithm>
#include <cmath>

#include "common/ColorBlend.h"
#include "common/Numbers.h"

namespace {

// The two positions must differ. Callers ensure it: one lies strictly on one side of the wanted
// position, the other on it or beyond.
TColor ColorBetween(const ColorStop& below, const ColorStop& above, float position) {
  return BlendColor(below.Color, above.Color,
                    Interpolate(position, below.Position, above.Position, 0, 1));
}

}  // namespace

std::vector<ColorStop> BuildColorList(std::vector<ColorStop> stops, float minValue, float maxValue,
                                      TColor plain) {
  // NaN has no place in an order and would break the sort and the searches.
  std::erase_if(stops, [](const ColorStop& stop) { return std::isnan(stop.Position); });
  if (stops.empty()) return {{plain, minValue}, {plain, maxValue}};
  std::ranges::stable_sort(stops, {}, &ColorStop::Position);

  // The first stop above the minimum; one exactly on it counts as below and gives its colour
  // unchanged.
  auto next = std::ranges::upper_bound(stops, minValue, {}, &ColorStop::Position);
  TColor first = stops.front().Color;
  if (next != stops.begin()) {
    const ColorStop below =
        *std::ranges::lower_bound(stops, next[-1].Position, {}, &ColorStop::Position);
    // With stops at 0 and 100 and a minimum of 25, the first colour is a quarter of the way
    // between theirs.
    first = next == stops.end() ? below.Color : ColorBetween(below, *next, minValue);
  }

  std::vector<ColorStop> list{{first, minValue}};
  while (next != stops.end() && next->Position < maxValue) list.push_back(*next++);

  // With no stop inside the range, the next one lends its colour unblended.
  TColor last = list.back().Color;
  if (next != stops.end()) {
    last = list.size() > 1 ? ColorBetween(list.back(), *next, maxValue) : next->Color;
  }
  list.push_back({last, maxValue});
  return list;
}

int CountGradientSlices(TColor from, TColor to) {
  const auto change = [&](auto channel) {
    return std::abs(channel(ColorToRGB(to)) - channel(ColorToRGB(from)));
  };
  // From black to RGB (10, 200, 30) this gives 201; two equal colours give 1, never 0.
  return std::max({change(GetRValue), change(GetGValue), change(GetBValue)}) + 1;
}
