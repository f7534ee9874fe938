#include "common/CurveReducer.h"

#include <utility>

#include "platform/graphics/Canvas.h"

void TCurveReducer::StartColumn(TPoint point) {
  EndColumn();
  FPoints.push_back(point);
  FLast = point;
  FTop = FBottom = point.Y;
}

void TCurveReducer::EndColumn() {
  if (FPoints.empty()) return;
  // An extreme is drawn only as the start of a line, so the one equal to the last point goes first.
  const bool bottomFirst = FLast.Y >= FBottom;
  for (const int y : {bottomFirst ? FBottom : FTop, bottomFirst ? FTop : FBottom, FLast.Y}) {
    if (y != FPoints.back().Y) FPoints.push_back({FLast.X, y});
  }
}

std::vector<TPoint> TCurveReducer::Take() {
  EndColumn();
  return std::exchange(FPoints, {});
}

void TCurveReducer::DrawAndClear(TCanvas* canvas) {
  EndColumn();
  canvas->Polyline(FPoints);
  FPoints.clear();
}
