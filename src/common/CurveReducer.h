// Collects the pixel positions of a curve as they come, and keeps at most four of each run that
// stays in one column: the first, the lowest, the highest and the last. With a solid pen they draw
// the same pixels as all of them would.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/graphics/Geometry.h"

class TCanvas;

class TCurveReducer {
 public:
  void Add(TPoint point) {
    if (FPoints.empty() || point.X != FLast.X) return StartColumn(point);
    if (point.Y == FLast.Y) return;
    FTop = std::min(FTop, FLast.Y);
    FBottom = std::max(FBottom, FLast.Y);
    FLast = point;
  }

  // Ends the curve; the next point starts another.
  std::vector<TPoint> Take();
  void DrawAndClear(TCanvas* canvas);

 private:
  void StartColumn(TPoint point);
  void EndColumn();

  std::vector<TPoint> FPoints;  // up to the first point of the present column
  TPoint FLast;
  int FTop = 0;  // of the column's points before the last, which a line may never cover
  int FBottom = 0;
};
