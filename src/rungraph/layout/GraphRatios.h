// How the stacked graphs share the height.
#pragma once

#include <array>

#include "platform/graphics/Geometry.h"
#include "rundata/GraphInfo.h"

using TGraphRects = std::array<TRect, kMaxGraphs>;

class TGraphRatios {
 public:
  static constexpr int kGap = 10;  // between two graphs on the screen

  // A graph that doesn't exist reads as 0 and ignores what is written.
  float Get(int graph) const { return ItemOr(FRatios, graph); }
  void Set(int graph, float ratio);

  // The sum of the first `count` ratios. When they would leave a graph less than a tenth of the
  // height, the last ones that didn't take their place.
  float CalcGraphRatios(int count);
  // Sets the tops and bottoms of the first `count` rectangles.
  void DivideRect(const TRect& area, TGraphRects& rects, int count);
  // Makes the graph above `lower`, now `upperHeight` pixels high, grow at the lower one's cost.
  void MoveSplit(int lower, int upperHeight, int pixels);

 private:
  std::array<float, kMaxGraphs> FRatios{1, 1, 1};
  std::array<float, kMaxGraphs> FSavedRatios{1, 1, 1};
};
