/*
 * Keeps the views oldest first, with FLevel on the current one; Record drops whatever lies ahead
 * of it, and at five views also the oldest.
 */
#include "rungraph/scale/ZoomHistory.h"

void TZoomHistory::Record(const TGraphView& view, int numGraphs) {
  const int axes = 1 + 2 * numGraphs;
  if (!IsEmpty() && std::equal(view.begin(), view.begin() + axes, GetCurrent().begin())) return;

  FViews.resize(FLevel + 1);
  if (FViews.size() == kLevels) FViews.erase(FViews.begin());
  FViews.push_back(view);
  FLevel = static_cast<int>(FViews.size()) - 1;
}

bool TZoomHistory::StepBack() {
  if (FLevel <= 0) return false;
  --FLevel;
  return true;
}

bool TZoomHistory::StepForward() {
  if (!HasIndex(FViews, FLevel + 1)) return false;
  ++FLevel;
  return true;
}
