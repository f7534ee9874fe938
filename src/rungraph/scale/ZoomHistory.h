// The last five views, to step back and forth through.
#pragma once

#include <array>
#include <vector>

#include "rundata/GraphInfo.h"
#include "rungraph/scale/Range.h"

using TGraphView = std::array<TAxisRange, kNumAxes>;

class TZoomHistory {
 public:
  static constexpr int kLevels = 5;

  bool IsEmpty() const { return FViews.empty(); }
  // Only when not empty.
  const TGraphView& GetCurrent() const { return FViews[FLevel]; }

  // Makes the view the current and the last one, unless the axes of the graphs shown are unchanged.
  void Record(const TGraphView& view, int numGraphs);
  // False at the end of the history.
  bool StepBack();
  bool StepForward();

 private:
  std::vector<TGraphView> FViews;
  int FLevel = -1;
};
