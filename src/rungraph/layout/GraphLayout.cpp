/*
 * Finds the graph, axis scale or split bar under a point by testing the rectangles of the layout.
 * Each search stops at NumGraphs, so what is left in GraphRects for a graph not shown can't be
 * hit.
 */
#include "rungraph/layout/GraphLayout.h"

#include "rungraph/scale/AxisScales.h"

namespace {

// None of the edges is inside.
bool IsStrictlyIn(const TRect& rect, TPoint point) { return InRect(rect.Inflated(-1, -1), point); }

}  // namespace

int TGraphLayout::GraphAt(TPoint point) const {
  for (int graph = 0; graph < NumGraphs; ++graph) {
    if (InRect(GraphRects[graph], point)) return graph;
  }
  return kNone;
}

int TGraphLayout::AxisAt(TPoint point) const {
  // With no graphs shown, back() below would be called on an empty span.
  if (NumGraphs == 0) return kNone;
  const TRect& lowest = GetShownRects().back();
  if (IsStrictlyIn({lowest.Left, lowest.Bottom, lowest.Right, LabelArea.Bottom}, point))
    return kXAxis;

  for (int graph = 0; graph < NumGraphs; ++graph) {
    const auto& [left, top, right, bottom] = GraphRects[graph];
    if (IsStrictlyIn({LabelArea.Left, top, left, bottom}, point)) return LeftAxisOf(graph);
    if (IsStrictlyIn({right, top, LabelArea.Right, bottom}, point)) return RightAxisOf(graph);
  }
  return kNone;
}

int TGraphLayout::SplitAt(TPoint point) const {
  for (int graph = 1; graph < NumGraphs; ++graph) {
    const TRect& lower = GraphRects[graph];
    const TRect bar{lower.Left, GraphRects[graph - 1].Bottom, lower.Right, lower.Top};
    if (IsStrictlyIn(bar, point)) return graph;
  }
  // 0 can stand for no bar, because there is none above graph 0.
  return 0;
}
