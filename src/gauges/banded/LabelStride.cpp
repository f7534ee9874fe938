/*
 * Picks the ticks of a scale that carry labels, and draws labels cut to their glyphs. PickLabels
 * tries growing strides, and LabelsAtStride builds and checks each candidate with the caller's
 * `apart`. MeasureLabelsInk finds the rows that a set of labels shares, which LabelInk and
 * DrawLabel take as top and bottom of the cut.
 */
#include "gauges/banded/LabelStride.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/Rounding.h"

int LabelStride(double pitch, int extent) {
  if (extent <= pitch) return 1;
  // Written as a negation to catch NaN too.
  if (!(pitch > 0)) return INT_MAX;
  // A pitch of 10 and an extent of 25 give 2.5, so every third tick.
  return std::max(1, TruncateToPixel(std::ceil(extent / pitch)));
}

namespace {

// Empty where the labels of that stride would meet.
std::vector<int> LabelsAtStride(int divisions, int stride,
                                const std::function<bool(int, int)>& apart) {
  std::vector<int> ticks;
  // Tick 0 is never dropped: if it meets the high end, the check below rejects the stride.
  for (int tick = 0; tick < divisions; tick += stride) ticks.push_back(tick);
  while (ticks.size() > 1 && !apart(ticks.back(), divisions)) ticks.pop_back();
  ticks.push_back(divisions);
  for (std::size_t i = 1; i < ticks.size(); ++i) {
    if (!apart(ticks[i - 1], ticks[i])) return {};
  }
  return ticks;
}

}  // namespace

std::vector<bool> PickLabels(int divisions,
                             const std::function<bool(int lower, int upper)>& apart) {
  std::vector<bool> shown(std::max(divisions, 0) + 1, false);
  shown[0] = true;
  if (divisions <= 0) return shown;

  std::vector<int> best;
  for (int stride = 1; stride <= divisions && best.empty(); ++stride) {
    best = LabelsAtStride(divisions, stride, apart);
    // With 8 divisions and labels that need 3 ticks, stride 3 leaves 0, 3 and 8, as 6 is too close
    // to 8. Stride 4 also shows three labels, 0, 4 and 8, and is taken.
    for (int even = stride; !best.empty() && even <= divisions; ++even) {
      if (divisions % even != 0 || divisions / even + 1 < static_cast<int>(best.size())) continue;
      if (std::vector<int> ticks = LabelsAtStride(divisions, even, apart); !ticks.empty()) {
        best = std::move(ticks);
        break;
      }
    }
  }
  for (int tick : best) shown[tick] = true;
  return shown;
}

TRect MeasureLabelsInk(const TFont& font, std::span<const AnsiString> labels) {
  TRect ink;
  for (const AnsiString& text : labels) {
    const TRect label = MeasureInk(font, text);
    // The empty rectangle of a blank label would distort the union.
    if (label.IsEmpty()) continue;
    ink = ink.IsEmpty()
              ? label
              : TRect{std::min(ink.Left, label.Left), std::min(ink.Top, label.Top),
                      std::max(ink.Right, label.Right), std::max(ink.Bottom, label.Bottom)};
  }
  return ink;
}

TRect LabelInk(const TFont& font, const AnsiString& label, const TRect& rows) {
  const TRect ink = MeasureInk(font, label);
  return {ink.Left, rows.Top, ink.Right, rows.Bottom};
}

void DrawLabel(TCanvas* canvas, TPoint at, const AnsiString& label, const TRect& rows) {
  // Measured in the canvas's current font, so the caller selects the font first.
  const TClipScope clip(canvas, LabelInk(canvas->Font, label, rows).Offset(at));
  canvas->TextOut(at, label);
}
