/*
 * Paints both directions with one routine, which takes the two moving edges as member pointers;
 * the other two edges of each band stay those of the rectangle.
 */
#include "common/Gradient.h"

#include <algorithm>
#include <cstdlib>

#include "common/Rounding.h"

namespace {

// Fills bands between two opposite edges of the rectangle.
void FillBands(TCanvas* canvas, const TRect& rect, int TRect::*start, int TRect::*end, TColor from,
               TColor to) {
  from = ColorToRGB(from);
  to = ColorToRGB(to);
  const auto change = [&](auto channel) { return channel(to) - channel(from); };
  // Equal colours make this 0. The loop below then has no turn, so the division by it never takes
  // place.
  const int count = std::max(
      {std::abs(change(GetRValue)), std::abs(change(GetGValue)), std::abs(change(GetBValue))});
  // Steps are single precision, which decides the bands that fall on a half.
  const auto step = [&](int total) -> double { return static_cast<float>(1.0 * total / count); };
  // Neighbouring bands compute their common edge from the same number, so they neither gap nor
  // overlap: a length of 100 in 3 bands has edges at 0, 33, 67 and 100.
  const auto edge = [&](int i) {
    const int length = ClampedDifference(rect.*end, rect.*start);
    return ClampedSum(rect.*start, AddHalfAndTruncate(i * step(length)));
  };

  for (int i = 0; i < count; ++i) {
    const auto level = [&](auto channel) {
      return AddHalfAndTruncate(i * step(change(channel)) + channel(from));
    };
    TRect band = rect;
    band.*start = edge(i);
    band.*end = edge(i + 1);
    canvas->Brush.SetColor(RGB(level(GetRValue), level(GetGValue), level(GetBValue)));
    canvas->FillRect(band);
  }
}

}  // namespace

void GradientFillHorz(TCanvas* canvas, TRect rect, TColor from, TColor to) {
  FillBands(canvas, rect, &TRect::Left, &TRect::Right, from, to);
}

void GradientFillVert(TCanvas* canvas, TRect rect, TColor from, TColor to) {
  FillBands(canvas, rect, &TRect::Top, &TRect::Bottom, from, to);
}
