/*
 * Turns presses, moves and releases into zooms, pans, split drags and clicks. Press notes what
 * lies under the pointer, Move starts or continues the drag that fits it, and Release finishes
 * that drag or treats the press as a click. FMouseMode tells box zoom, pan and split apart, while
 * a drag on an axis stays in Idle with FDragging and FAxisDrag set. View changes go through FZoom,
 * which measures them from FDown. Calls that reach the graph can destroy it along with this
 * object, hence the weak pointers.
 */
#include "rungraph/interaction/GraphMouse.h"

#include <cstdlib>

#include "platform/ui/Screen.h"
#include "rungraph/OVGraph.h"
#include "rungraph/interaction/ZoomBox.h"
#include "rungraph/runs/LineSelection.h"

namespace {

// In pixels; the first is the sum of a width and a height.
constexpr int kLongestClick = 10;
// Shorter moves are not lost: FDown.Y stays where it was, so they add up until they exceed this.
constexpr int kSplitDeadBand = 5;

}  // namespace

void TGraphMouse::Move(TPoint point, TShiftState keys) {
  // A repeated message for the same position ends here, so it can't start a drag or bring the
  // coordinates back.
  if (!Change(FLastMouse, point)) return;
  if (FDragging && !keys.Contains(ssLeft)) AbandonDrag();
  std::optional<TCoordinates> coords = TrackHover(point);
  TrackSplitBars(point);

  // FollowPointer can end in the host's handlers. The weak pointer is tested first because FCoords
  // is gone too if the graph is.
  const TWeak<TOVGraph> graph = &FGraph;
  FollowPointer(point, keys);
  if (graph && Change(FCoords, std::move(coords))) graph->Invalidate();
}

// A menu or a dialog that opens during a drag takes its release. What has moved stays moved.
void TGraphMouse::AbandonDrag() {
  FDragging = false;
  // Going idle first drops the box without zooming to it. A pan or an axis drag keeps its mode for
  // EndDrag, which records the view reached.
  if (FMouseMode == TMode::BoxZoom) ReturnToIdle();
  EndDrag();
  FGraph.Invalidate();
}

std::optional<TCoordinates> TGraphMouse::TrackHover(TPoint point) {
  const int previous = std::exchange(FHoverGraph, FModel.Layout.GraphAt(point));
  const bool skipped = std::exchange(FSkipCoords, false);
  if (!FGraph.DisplayCoordinates || skipped || FSplitIndex != 0) return std::nullopt;
  // The first move into a graph shows nothing yet. ForgetHover relies on this to suppress the
  // read-out for one move.
  if (previous == kNone || FHoverGraph == kNone) return std::nullopt;
  return TCoordinates::At(point, FHoverGraph, FModel);
}

void TGraphMouse::TrackSplitBars(TPoint point) {
  // A zoom, a pan or an axis drag that crosses a split bar must not turn into a split drag.
  const bool busy = FMouseMode == TMode::BoxZoom || FMouseMode == TMode::Pan || FAxisDrag != kNone;
  const int split = busy ? 0 : FModel.Layout.SplitAt(point);
  if (split != 0 && FMouseMode != TMode::Split) {
    FSplitIndex = split;
    Enter(TMode::Split, crVSplit);
  }
  FOverSplit = split != 0 && split == FSplitIndex;
  // A drag keeps the split mode even when the pointer runs off the bar; without a drag, leaving
  // the bar ends it.
  if (FMouseMode == TMode::Split && !FDragging && !FOverSplit) ReturnToIdle();
}

void TGraphMouse::FollowPointer(TPoint point, TShiftState keys) {
  if (FMouseMode == TMode::Split) {
    if (FDragging) DragSplit(FSplitIndex, point.Y);
  } else if (FMouseMode != TMode::Idle) {
    DragInGraph(point);
  } else if (FDragging) {
    DragAxis(point);
  } else if (StartsDrag(point, keys)) {
    StartDrag();
  } else {
    ShowAxisCursor(point);
  }
}

// A button that went down on a floating box can end up over the graph, and means nothing to it.
bool TGraphMouse::OwnsPress() const { return FGraph.GetMouseCapture(); }

bool TGraphMouse::StartsDrag(TPoint point, TShiftState keys) const {
  // The way is measured as width plus height: 6 across and 4 down is still a click, 6 and 5 starts
  // a drag.
  return keys == TShiftState{ssLeft} && OwnsPress() && FHoverGraph != kNone &&
         FDownGraph != kNone && WidthPlusHeight(BoxBetween(FDown, point)) > kLongestClick;
}

void TGraphMouse::StartDrag() {
  FDragging = true;
  // The graph under the pointer now, which can differ from the pressed one. DragInGraph pans or
  // offsets only if the two are the same.
  FZoomGraph = FHoverGraph;
  if (FGraph.ZoomMode == zmZoom) Enter(TMode::BoxZoom, kMagnifierCursor);
  if (FGraph.ZoomMode == zmPan) Enter(TMode::Pan, kMovingHandCursor);
}

void TGraphMouse::DragInGraph(TPoint point) {
  if (FMouseMode == TMode::BoxZoom) {
    // Outside its graph the box keeps its last corner, so it never spans two graphs.
    if (FHoverGraph == FZoomGraph && Change(FBoxEnd, point)) FGraph.Invalidate();
  } else if (FDownGraph == FZoomGraph) {
    FModel.CanShiftLines() && !SelectedLines(FModel).empty() ? Offset(point) : Pan(point);
  }
}

void TGraphMouse::DragAxis(TPoint point) {
  if (FAxisDrag == kNone) return;
  if (FGraph.ZoomMode == zmPan) return Pan(point);
  if (FGraph.ZoomMode != zmZoom) return;
  FZoom.ZoomAxis(FAxisDrag, FDown,
                 FZoom.fullScreenPosition(FAxisDrag, AlongAxis(FAxisDrag, point)));
}

void TGraphMouse::ShowAxisCursor(TPoint point) {
  const int axis = FModel.Layout.AxisAt(point);
  if (axis == kNone) return ResetCursor();
  if (FGraph.ZoomMode == zmZoom) Screen().SetCursor(axis == kXAxis ? crHSplit : crVSplit);
  if (FGraph.ZoomMode == zmPan) Screen().SetCursor(axis == kXAxis ? crSizeWE : crSizeNS);
}

void TGraphMouse::Press(TPoint point) {
  FDown = point;
  FDownGraph = FHoverGraph = FModel.Layout.GraphAt(point);
  FAxisDrag = FModel.Layout.AxisAt(point);
  // Cleared before TrackSplitBars, which leaves a split mode the pointer is no longer over only
  // when no drag is on. The line after it then decides anew.
  FDragging = false;
  TrackSplitBars(point);
  FDragging = FAxisDrag != kNone || FMouseMode == TMode::Split;

  // A press after both bounds are placed removes them and ends the placing, so its release counts
  // as an ordinary click.
  if (FDownGraph != kNone && FModel.Area.IsComplete()) {
    FModel.Area.Discard();
    FGraph.DrawGraph();
  }
}

void TGraphMouse::Release(TPoint point, TShiftState keys) {
  const TWeak<TOVGraph> graph = &FGraph;
  // Has to be read before the capture is given up, as the capture is what tells whose press it
  // was.
  const bool ownPress = OwnsPress();
  FGraph.SetMouseCapture(false);
  FDragging = false;
  bool redraw = false;
  if (FMouseMode == TMode::BoxZoom) {
    BoxZoom(FDown, FBoxEnd.value_or(FDown));
    // A real zoom has cleared FHoverGraph, so no cursor is placed. After a tiny box the graph is
    // still known, and the drag counts as a click.
    redraw = graph && PlaceCursor(point);
  } else if (EndDrag()) {
    PlaceCursor(point);
    redraw = true;
  } else {
    redraw = ownPress && FHoverGraph != kNone && Click(point, keys);
  }
  if (redraw) graph->DrawGraph();
}

bool TGraphMouse::EndDrag() {
  if (FMouseMode == TMode::Pan) {
    FSkipCoords = true;
    // Records the view the pan ended in, from which the next drag is measured.
    FZoom.UpdateZoom();
    ReturnToIdle();
  } else if (FMouseMode == TMode::Split && !FOverSplit) {
    ReturnToIdle();
  } else if (FAxisDrag != kNone) {
    FAxisDrag = FHoverGraph = kNone;
    FZoom.UpdateZoom();
    ResetCursor();
  } else {
    return false;
  }
  return true;
}

bool TGraphMouse::Click(TPoint point, TShiftState keys) {
  if (FModel.Area.TakesClicks()) {
    FModel.Area.Place(static_cast<float>(FZoom.Position(kXAxis, point.X)));
    if (FModel.Area.IsComplete()) FGraph.CalcAreaUnderCurve();
    ForgetHover();
    return true;
  }

  // The line is found by the colour at the press point, not at the release, which may be a few
  // pixels off.
  const std::optional<TColor> color = PickLineColor(FGraph.GetPicture(), FDown);
  const TOtherLines others =
      keys == TShiftState{ssCtrl} ? TOtherLines::Keep : TOtherLines::Deselect;
  // The cursor is placed only when no line was toggled.
  return (color && ToggleLines(FModel, *color, FHoverGraph, others)) || PlaceCursor(point);
}

bool TGraphMouse::PlaceCursor(TPoint point) {
  if (!FGraph.DisplayCursor || FHoverGraph == kNone) return false;
  FModel.Cursor = {.On = true, .X = FZoom.Position(kXAxis, point.X)};
  return true;
}

void TGraphMouse::Leave() {
  ResetCursor();
  HideCoordinates();
}

void TGraphMouse::BoxZoom(TPoint corner, TPoint opposite) {
  ReturnToIdle();
  const TRect box = BoxBetween(corner, opposite);
  if (IsTinyBox(box)) return FGraph.DrawGraph();
  ForgetHover();
  FZoom.ZoomToBox(FZoomGraph, box);
}

void TGraphMouse::Pan(TPoint to) {
  // A press outside the graphs means the drag began on an axis, and only that axis pans.
  FDownGraph == kNone ? FZoom.PanAxis(FAxisDrag, FDown, to) : FZoom.PanGraph(FDownGraph, FDown, to);
}

// Each drag replaces the offset of the one before.
void TGraphMouse::Offset(TPoint to) {
  const double offset = FZoom.Position(kXAxis, to.X) - FZoom.Position(kXAxis, FDown.X);
  const std::vector<TChannel*> lines = SelectedLines(FModel);
  for (TChannel* line : lines) line->XOffset = static_cast<float>(offset);
  if (!lines.empty()) FGraph.DrawGraph();
}

void TGraphMouse::DragSplit(int split, int y) {
  // Bar n lies between graphs n - 1 and n, so neither 0 nor NumGraphs is a bar.
  if (split < 1 || split >= FModel.Layout.NumGraphs) return;
  const int moved = ClampPixel(ClampedDifference(y, FDown.Y));
  if (std::abs(moved) <= kSplitDeadBand) return;
  // The next move counts from here, even if the bar stays put below.
  FDown.Y = y;

  // The bar waits for a pointer that has run ahead of it and now comes back.
  const TRect& upper = FModel.Layout.GraphRects[split - 1];
  const TRect& lower = FModel.Layout.GraphRects[split];
  // Limits the step to what the pointer has passed. With lower.Top at 200, coming back from 250 to
  // 240 gives -10, cut to 0. From 205 to 195 also gives -10, but only -5 is left, so the bar meets
  // the pointer.
  const int pixels = std::clamp(moved, std::min(ClampedDifference(y, lower.Top), 0),
                                std::max(ClampedDifference(y, upper.Bottom), 0));
  if (pixels == 0) return;
  FModel.Ratios.MoveSplit(split, upper.Height(), pixels);
  FGraph.DrawGraph();
}

void TGraphMouse::DrawOverlays(TCanvas* canvas) const {
  if (FBoxEnd) DrawRubberBand(canvas, BoxBetween(FDown, *FBoxEnd));
  if (FCoords) FCoords->Draw(canvas);
}

void TGraphMouse::HideCoordinates() {
  if (Change(FCoords, std::nullopt)) FGraph.Invalidate();
}

void TGraphMouse::ForgetHover() {
  FHoverGraph = kNone;
  HideCoordinates();
}

void TGraphMouse::Enter(TMode mode, TCursor cursor) {
  FMouseMode = mode;
  FSavedCursor = Screen().GetCursor();
  Screen().SetCursor(cursor);
}

void TGraphMouse::ReturnToIdle() {
  FMouseMode = TMode::Idle;
  FSplitIndex = 0;
  FBoxEnd.reset();
  Screen().SetCursor(FSavedCursor);
}

void TGraphMouse::ResetCursor() {
  // The saved cursor is reset as well, or a later ReturnToIdle would bring back an old one.
  FSavedCursor = crDefault;
  Screen().SetCursor(crDefault);
}
