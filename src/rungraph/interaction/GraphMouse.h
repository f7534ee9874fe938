// What the left button and the pointer do over the run graph: box zoom and pan in a graph, zoom and
// pan of one axis on its scale, the split bars, and clicks that pick a line or place the cursor or
// an area's bound.
#pragma once

#include <optional>

#include "rungraph/interaction/Coordinates.h"
#include "rungraph/interaction/GraphZoom.h"

class TGraphMouse {
 public:
  TGraphMouse(TOVGraph& graph, TGraphModel& model, TGraphZoom& zoom)
      : FGraph(graph), FModel(model), FZoom(zoom) {}

  // Any of these may run the host's handlers, and so destroy the graph.
  void Move(TPoint point, TShiftState keys);
  void Press(TPoint point);
  void Release(TPoint point, TShiftState keys);
  void Leave();

  // The drags, measured from the last press.
  void BoxZoom(TPoint corner, TPoint opposite);
  void Pan(TPoint to);
  void Offset(TPoint to);
  void DragSplit(int split, int y);
  TPoint GetPressPoint() const { return FDown; }

  // The rubber band and the coordinates, which lie over the finished picture.
  void DrawOverlays(TCanvas* canvas) const;
  void HideCoordinates();
  // Also keeps them away for the next move.
  void ForgetHover();

 private:
  enum class TMode { Idle, BoxZoom, Pan, Split };
  static constexpr int kNone = TGraphLayout::kNone;

  void AbandonDrag();
  std::optional<TCoordinates> TrackHover(TPoint point);
  void TrackSplitBars(TPoint point);
  void FollowPointer(TPoint point, TShiftState keys);
  bool OwnsPress() const;
  bool StartsDrag(TPoint point, TShiftState keys) const;
  void StartDrag();
  void DragInGraph(TPoint point);
  void DragAxis(TPoint point);
  void ShowAxisCursor(TPoint point);

  // These answer whether the graph has to be drawn again.
  bool EndDrag();
  bool Click(TPoint point, TShiftState keys);
  bool PlaceCursor(TPoint point);

  void Enter(TMode mode, TCursor cursor);
  void ReturnToIdle();
  void ResetCursor();

  TOVGraph& FGraph;
  TGraphModel& FModel;
  TGraphZoom& FZoom;

  TMode FMouseMode = TMode::Idle;
  bool FDragging = false;
  TPoint FDown;  // during a split drag, Y follows the bar
  TPoint FLastMouse;
  int FDownGraph = kNone;
  int FHoverGraph = kNone;
  int FZoomGraph = 0;
  int FAxisDrag = kNone;
  int FSplitIndex = 0;
  bool FOverSplit = false;
  TCursor FSavedCursor = crDefault;

  std::optional<TPoint> FBoxEnd;
  std::optional<TCoordinates> FCoords;
  bool FSkipCoords = false;
};
