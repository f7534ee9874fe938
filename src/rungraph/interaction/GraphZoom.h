// Changes the view by hand, and remembers the views. A drag is measured from where it began and
// against the view that was recorded last, so its moves do not add up. An axis or a graph that
// doesn't exist changes nothing.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/scale/ZoomHistory.h"

class TOVGraph;

// The coordinate of the point that runs along the axis.
constexpr int AlongAxis(int axis, TPoint point) { return axis == kXAxis ? point.X : point.Y; }

class TGraphZoom {
 public:
  TGraphZoom(TOVGraph& graph, TGraphModel& model) : FGraph(graph), FModel(model) {}

  double Position(int axis, int pixel) const;
  // The same with the range shown spread over the whole screen.
  double fullScreenPosition(int axis, int pixel) const;

  void UpdateZoom();
  void Unzoom();
  void Rezoom();

  void ZoomToBox(int graph, const TRect& box);
  void PanGraph(int graph, TPoint from, TPoint to);
  void PanAxis(int axis, TPoint from, TPoint to);
  // `to` is a fullScreenPosition.
  void ZoomAxis(int axis, TPoint from, double to);
  void MoveAxis(int axis, TPoint from, double to);

 private:
  double ValueIn(const TRect& area, int axis, int pixel) const;
  TAxisRange GetStartRange(int axis);
  TAxisRange GetPannedRange(int axis, TPoint from, TPoint to);
  void ShowCurrentView();
  // False when the host destroyed the graph on hearing of it.
  bool LeaveAutomaticScaling();

  TOVGraph& FGraph;
  TGraphModel& FModel;
  TZoomHistory FHistory;
};
