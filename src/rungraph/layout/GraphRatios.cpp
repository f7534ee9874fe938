/*
 * Shares a height among stacked graphs by ratios whose proportions alone matter. DivideRect gets
 * their sum from CalcGraphRatios, which also keeps a good set or brings back the last one.
 * MoveSplit can therefore shrink a graph too far without checking, as the next division undoes it.
 */
#include "rungraph/layout/GraphRatios.h"

#include <numeric>
#include <span>

#include "common/Rounding.h"

void TGraphRatios::Set(int graph, float ratio) {
  if (HasIndex(FRatios, graph)) FRatios[graph] = ratio;
}

float TGraphRatios::CalcGraphRatios(int count) {
  const std::span<float> ratios = std::span(FRatios).first(std::clamp(count, 0, kMaxGraphs));
  const auto addUp = [&] { return std::accumulate(ratios.begin(), ratios.end(), 0.0F); };
  const float sum = addUp();
  if (sum == 0) return 0;

  // Ratios of 1, 1 and 0.2 fail, since 0.2 / 2.2 is about 0.09.
  if (std::ranges::all_of(ratios, [=](float ratio) { return ratio / sum >= 0.1F; })) {
    std::ranges::copy(ratios, FSavedRatios.begin());
  } else {
    std::copy_n(FSavedRatios.begin(), ratios.size(), ratios.begin());
  }
  return addUp();
}

void TGraphRatios::DivideRect(const TRect& area, TGraphRects& rects, int count) {
  if (count < 1 || count > kMaxGraphs) return;
  const double sum = CalcGraphRatios(count);
  int top = area.Top;
  for (int graph = 0; graph < count; ++graph) {
    const double share = sum == 0 ? 1.0 / count : FRatios[graph] / sum;
    rects[graph].Top = top;
    rects[graph].Bottom = RoundToPixel(area.Height() * share - kGap / 2.0 + top);
    top = rects[graph].Bottom + kGap;
  }
  // Each graph gives up half a gap, but the next starts a whole gap lower. Three equal graphs in 0
  // to 300 get 0 to 95, 105 to 200 and 210 to 305, so the last is cut to 300.
  rects[count - 1].Bottom = area.Bottom;
}

void TGraphRatios::MoveSplit(int lower, int upperHeight, int pixels) {
  if (lower < 1 || lower >= kMaxGraphs || upperHeight <= 0) return;
  float& upper = FRatios[lower - 1];
  const float both = upper + FRatios[lower];
  // Dragging by 50 pixels below a graph 200 high turns ratios 1 and 1 into 1.25 and 0.75. Their
  // sum stays, so other graphs keep their share.
  upper = static_cast<float>(upper * (1 + static_cast<double>(pixels) / upperHeight));
  FRatios[lower] = both - upper;
}
