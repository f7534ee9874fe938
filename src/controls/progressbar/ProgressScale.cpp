/*
 * Converts between values and pixels through a value's share of the scale, 0 at Min and 1 at Max.
 * Drawing goes from value to share to pixel, dragging the other way. A standing bar measures from
 * its bottom, since values rise while pixel rows count downwards.
 */
#include "controls/progressbar/ProgressScale.h"

#include <cmath>

#include "common/Rounding.h"

int RoundHalfAway(float value) { return Round(value); }

// Shares of the scale have single precision.
double TProgressScale::GetShareOf(std::int64_t value) const {
  // The difference is taken in 64 bits and the span in double, so a scale across the whole int
  // range does not overflow.
  return static_cast<float>(static_cast<double>(value - Min) / GetSpan());
}

std::optional<TRect> TProgressScale::GetBand(int start, int stop) const {
  if (start == stop) return std::nullopt;
  const double low = std::clamp(GetShareOf(std::min(start, stop)), 0.0, 1.0);
  const double high = std::clamp(GetShareOf(std::max(start, stop)), 0.0, 1.0);
  const int width = Bar.Width();
  const int height = Bar.Height();
  if (IsVertical()) {
    // The end nearer Max is the upper edge here, so high gives the top and low the bottom.
    return TRect{Bar.Left + width / 5, TruncateToPixel(Bar.Bottom - height * high + 0.5),
                 Bar.Right - width / 5, TruncateToPixel(Bar.Bottom - height * low + 1.5)};
  }
  // The extra 1 takes in the pixel at the upper value: on a bar from 0 to 200 with a scale of 0 to
  // 100, a range of 25 to 75 gives 50 to 151.
  return TRect{TruncateToPixel(width * low + Bar.Left + 0.5), Bar.Top + height / 5,
               TruncateToPixel(width * high + Bar.Left + 1.5), Bar.Bottom - height / 5};
}

TRect TProgressScale::GetCaret(int value) const {
  const double share = GetShareOf(value);
  if (IsVertical()) {
    const int y = TruncateToPixel(Bar.Bottom - (Bar.Height() - 1) * share + 0.5);
    const int margin = Bar.Width() / 10;
    return {Bar.Left + margin, y - 4, Bar.Right - margin - 1, y + 5};
  }
  // With the width less 1, Max falls on the bar's last pixel rather than beyond it. The caret is 9
  // pixels wide, 4 to either side of x.
  const int x = TruncateToPixel((Bar.Width() - 1) * share + Bar.Left + 0.5);
  const int margin = Bar.Height() / 10;
  return {x - 4, Bar.Top + margin, x + 5, Bar.Bottom - margin - 1};
}

// The tick at 0 crosses the whole bar, the others its middle half.
TProgressScale::Tick TProgressScale::GetTick(std::int64_t value) const {
  const int margin = value == 0 ? 0 : (IsVertical() ? Bar.Width() : Bar.Height()) / 4;
  if (IsVertical()) {
    const int y = TruncateToPixel(Bar.Bottom - Bar.Height() * GetShareOf(value));
    return {{Bar.Left + margin, y}, {Bar.Right - margin, y}};
  }
  const int x = TruncateToPixel(Bar.Width() * GetShareOf(value) + Bar.Left);
  return {{x, Bar.Top + margin}, {x, Bar.Bottom - margin}};
}

std::vector<TProgressScale::Tick> TProgressScale::GetTicks(int frequency) const {
  if (frequency <= 0) return {};
  // The remainder takes the sign of Min: at a frequency of 10, -25 starts at -20, 25 at 30, and 20
  // also at 30.
  const std::int64_t first = std::int64_t{Min} - Min % frequency + (Min > 0 ? frequency : 0);
  if (first > Max) return {};
  const std::int64_t steps = (Max - first) / frequency;
  const std::int64_t last = first + steps * frequency;

  // Two ticks to a pixel leave no gap, so any beyond those are skipped.
  const std::int64_t length = std::max(IsVertical() ? Bar.Height() : Bar.Width(), 1);
  // 1000 steps on 100 pixels give a stride of 5 steps, so 201 ticks instead of 1001.
  const std::int64_t stride = std::max<std::int64_t>(steps / (2 * length), 1) * frequency;
  std::vector<Tick> ticks;
  for (std::int64_t value = first; value < last; value += stride) ticks.push_back(GetTick(value));
  // The loop stops short of the last tick, so it appears exactly once even where the stride would
  // miss it.
  ticks.push_back(GetTick(last));
  // Strides from first reach 0 only if first is a multiple of the stride; otherwise the
  // full-height tick is added here.
  const bool skippedZero = first < 0 && last > 0 && first % stride != 0;
  if (skippedZero) ticks.push_back(GetTick(0));
  return ticks;
}

double TProgressScale::GetValueAt(TPoint point) const {
  const double share = IsVertical() ? (static_cast<double>(Bar.Bottom) - point.Y) / Bar.Height()
                                    : (static_cast<double>(point.X) - Bar.Left) / Bar.Width();
  // The clamp lets a drag run past the bar and rest at Min or Max.
  return GetSpan() * static_cast<float>(std::clamp(share, 0.0, 1.0)) + Min;
}

int TProgressScale::GetDraggedValue(TPoint point) const {
  // From here on, single precision would skip whole numbers and miss the scale's ends.
  constexpr double kExactFloats = 1 << 24;
  const double value = GetValueAt(point);
  return std::abs(value) < kExactFloats ? RoundHalfAway(static_cast<float>(value)) : Round(value);
}
