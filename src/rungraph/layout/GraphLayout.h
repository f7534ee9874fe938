// Where the graphs lie in the control, and what lies under a point. Drawing and the mouse both read
// it.
#pragma once

#include <span>

#include "rungraph/InRect.h"
#include "rungraph/layout/GraphRatios.h"

struct TGraphLayout {
  static constexpr int kNone = -1;

  int NumGraphs = 1;  // 0 to 3
  TSize Size;         // of the control when it was last drawn
  int TextHeight = 0;
  TRect Banner;
  TRect FrameRect;  // inside the axis buttons
  TRect LabelArea;  // the graphs with their scales
  TGraphRects GraphRects;

  std::span<const TRect> GetShownRects() const { return std::span(GraphRects).first(NumGraphs); }

  // The graph, or the axis whose scale, is at the point; kNone when there is none.
  int GraphAt(TPoint point) const;
  int AxisAt(TPoint point) const;
  // The graph below the split bar that is at the point, or 0.
  int SplitAt(TPoint point) const;
};
