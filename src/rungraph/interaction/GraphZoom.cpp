/*
 * Changes axis ranges for zooms and pans, and steps through the recorded views. Pixels become axis
 * values through the model's mappings, and the new ranges go into FModel.Scales before the graph
 * is redrawn. Drags start from the last view in FHistory, so UpdateZoom has to be called when a
 * drag ends. Automatic scaling is switched off before a new range is set, which can run the host's
 * code and end the graph's life.
 */
#include "rungraph/interaction/GraphZoom.h"

#include <cmath>

#include "platform/ui/Screen.h"
#include "rungraph/OVGraph.h"

double TGraphZoom::Position(int axis, int pixel) const {
  return IsAxis(axis) ? ValueIn(FModel.Layout.GraphRects[GraphOfAxis(axis)], axis, pixel) : 0;
}

double TGraphZoom::fullScreenPosition(int axis, int pixel) const {
  return IsAxis(axis) ? ValueIn(Screen().GetDesktopRect(), axis, pixel) : 0;
}

double TGraphZoom::ValueIn(const TRect& area, int axis, int pixel) const {
  const TPlotMapping mapping = FModel.GetMapping(axis, area);
  return axis == kXAxis ? mapping.XAt(pixel) : mapping.YAt(pixel);
}

void TGraphZoom::UpdateZoom() {
  TGraphView view;
  for (int axis = 0; axis < kNumAxes; ++axis) view[axis] = FModel.Scales[axis].Shown;
  FHistory.Record(view, FModel.Layout.NumGraphs);
}

void TGraphZoom::Unzoom() {
  if (FHistory.StepBack()) ShowCurrentView();
}

void TGraphZoom::Rezoom() {
  if (FHistory.StepForward()) ShowCurrentView();
}

void TGraphZoom::ShowCurrentView() {
  // Taken as a copy before SetAutoScale, after which this object may no longer exist.
  const TGraphView view = FHistory.GetCurrent();
  const TWeak<TOVGraph> graph = &FGraph;
  graph->SetAutoScale(false);
  if (!graph) return;
  for (int axis = 0; axis < kNumAxes; ++axis) FModel.Scales[axis].Full = view[axis];
  graph->DrawGraph();
}

void TGraphZoom::ZoomToBox(int graph, const TRect& box) {
  if (!HasIndex(FModel.Layout.GraphRects, graph) || !LeaveAutomaticScaling()) return;
  // Pixel Y grows downwards, so the box's bottom edge holds the low Y value.
  const TPoint lowEnds{box.Left, box.Bottom};
  const TPoint highEnds{box.Right, box.Top};
  const TRect& plot = FModel.Layout.GraphRects[graph];
  for (int axis : {kXAxis, LeftAxisOf(graph), RightAxisOf(graph)}) {
    const auto range = TAxisRange::Between(Position(axis, AlongAxis(axis, lowEnds)),
                                           Position(axis, AlongAxis(axis, highEnds)));
    const int pixels = axis == kXAxis ? plot.Width() : plot.Height();
    // Each axis is judged by itself: one whose range would be empty or too narrow keeps its range
    // while the others zoom.
    if (range.Span() > 0 && range.Span() >= GetSmallestSpan(axis, range, pixels, *FModel.Data)) {
      FModel.Scales.manScale(axis, range);
    }
  }
  UpdateZoom();
  FGraph.DrawGraph();
}

void TGraphZoom::PanGraph(int graph, TPoint from, TPoint to) {
  if (!HasIndex(FModel.Layout.GraphRects, graph) || !LeaveAutomaticScaling()) return;
  for (int axis : {kXAxis, LeftAxisOf(graph), RightAxisOf(graph)}) {
    if (axis != kXAxis && !FModel.IsLineUsed(axis)) continue;
    FModel.Scales[axis].Full = GetPannedRange(axis, from, to);
  }
  FGraph.DrawGraph();
}

void TGraphZoom::PanAxis(int axis, TPoint from, TPoint to) {
  if (!IsAxis(axis) || !LeaveAutomaticScaling()) return;
  FModel.Scales.SetLinkedRange(axis, GetPannedRange(axis, from, to), *FModel.Data);
  FGraph.DrawGraph();
}

void TGraphZoom::ZoomAxis(int axis, TPoint from, double to) {
  // The span is the divisor below, so an axis with an empty range can't be zoomed.
  if (!IsAxis(axis) || FModel.Scales[axis].Shown.Span() == 0) return;
  const double spans =
      (fullScreenPosition(axis, AlongAxis(axis, from)) - to) / FModel.Scales[axis].Shown.Span();
  // Both branches meet at 1 and stay above 0, so the range can't turn over. At -1 spans the growth
  // is 2, at 1 span it is 1/2.
  const double growth = spans < 0 ? 1 - spans : 1 / (1 + spans);
  const TAxisRange start = GetStartRange(axis);
  if (!LeaveAutomaticScaling()) return;

  // The centre stays fixed: a start of 10 to 30 with growth 2 becomes 0 to 40.
  FModel.Scales.SetLinkedRange(axis, TAxisRange::Around(start.Center(), start.Span() / 2 * growth),
                               *FModel.Data);
  FGraph.DrawGraph();
}

void TGraphZoom::MoveAxis(int axis, TPoint from, double to) {
  if (!IsAxis(axis) || !LeaveAutomaticScaling()) return;
  const double shift = fullScreenPosition(axis, AlongAxis(axis, from)) - to;
  const TAxisRange range = GetStartRange(axis).Shifted(shift);
  FModel.Scales[axis].Full = range;
  // Here the partner follows even when one of the two has manual limits.
  if (FGraph.GetForceScale() && IsYAxis(axis)) FModel.Scales[PartnerOf(axis)].Full = range;
  FGraph.DrawGraph();
}

TAxisRange TGraphZoom::GetStartRange(int axis) {
  // Before anything is recorded, the view now shown becomes the start.
  if (FHistory.IsEmpty()) UpdateZoom();
  return FHistory.GetCurrent()[axis];
}

TAxisRange TGraphZoom::GetPannedRange(int axis, TPoint from, TPoint to) {
  // The value that was pressed stays under the pointer. Dragging from 4 to 6 shifts by -2, so 0 to
  // 10 becomes -2 to 8.
  return GetStartRange(axis).Shifted(Position(axis, AlongAxis(axis, from)) -
                                     Position(axis, AlongAxis(axis, to)));
}

bool TGraphZoom::LeaveAutomaticScaling() {
  const TWeak<TOVGraph> graph = &FGraph;
  graph->SetSnapToScale(false);
  // The first call may already have destroyed the graph, so it is tested again before the second
  // and for the answer.
  if (graph) graph->SetAutoScale(false);
  return graph != nullptr;
}
