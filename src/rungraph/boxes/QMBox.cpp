/*
 * Draws the whole of the data once into FPicture and lays the changing parts, the view frames and
 * the rubber band, over it at each paint. Draw empties that picture and Refresh rebuilds it only
 * when it is empty, so following the graph's view costs no more than a repaint. Strips and ranges
 * must be set before a curve is drawn, because GetMapping reads both. Mouse input runs the other
 * way: a client point becomes a miniature point, then a value on each axis of the strip under it,
 * and ShowView writes the resulting ranges to the graph's scales.
 */
#include "rungraph/boxes/QMBox.h"

#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"
#include "rungraph/OVGraph.h"
#include "rungraph/drawing/Bevel.h"
#include "rungraph/drawing/Curve.h"
#include "rungraph/interaction/ZoomBox.h"

namespace {

// In pixels from the centre to each end, so both lines of the cross span 40.
constexpr int kCrossReach = 20;

std::array<int, 3> AxesOf(int graph) { return {kXAxis, LeftAxisOf(graph), RightAxisOf(graph)}; }

// Empty without runs or for an unused Y axis. With ForceScale both Y axes of a graph get one
// range: 0 to 50 on the left and 20 to 80 on the right make 0 to 80 for each. An unused partner is
// left out of that union.
TRange<double> WholeRange(const TGraphModel& model, int axis) {
  const TGphData& data = *model.Data;
  const TScaleOptions& options = model.Scales.Options;
  if (model.RunCount <= 0 || (IsYAxis(axis) && !model.IsLineUsed(axis))) return {};

  const auto rangeOf = [&](int each) {
    return TRange<double>{data.GetAxisMin(each), data.GetAxisMax(each)};
  };
  TRange<double> range = rangeOf(axis);
  if (options.ForceScale && IsYAxis(axis) && model.IsLineUsed(PartnerOf(axis))) {
    range = range.United(rangeOf(PartnerOf(axis)));
  }
  range = range.WithMargin(options.Buffer);
  // Cut after the margin is added, which could otherwise carry the minimum below zero again. This
  // holds for X as well as the Y axes.
  if (!options.ShowNegative) range.Min = std::max(range.Min, 0.0);
  return range;
}

}  // namespace

TQMBox::TQMBox(TComponent* owner) : TFloatingBox(owner, "QMBox", 2) {
  Screen().LoadCursor(kMagnifierCursor, "MAGNIFY", kMagnifierHotSpot);
  Screen().LoadCursor(kMovingHandCursor, "HANDMOVE", kMovingHandHotSpot);
}

const TClassInfo& TQMBox::Class() {
  static const TClassInfo info = Publish<TQMBox>("TQMBox", TPanelButton::Class());
  return info;
}

void TQMBox::SetParent(TWinControl* parent) {
  TFloatingBox::SetParent(parent);
  if (parent) SetPopupMenu(parent->GetPopupMenu());
}

// Geometry

std::optional<int> TQMBox::StripAt(TPoint point) const {
  // No strip matches until a miniature has been built, nor for a point on the title bar, whose Y
  // is negative here.
  for (int graph = 0; graph < std::ssize(FStripRects); ++graph) {
    if (InRect(FStripRects[graph], point)) return graph;
  }
  return std::nullopt;
}

// X always supplies the horizontal range. Asked for the X axis itself, the mapping has that range
// vertically too, so only its XAt means anything; Position picks accordingly.
TPlotMapping TQMBox::GetMapping(int axis) const {
  return {ItemOr(FStripRects, GraphOfAxis(axis)), FRanges[kXAxis], FRanges[axis]};
}

TPoint TQMBox::Graph2Screen(int axis, double x, double y) const {
  return IsAxis(axis) ? GetMapping(axis).PixelOf(x, y) : TPoint();
}

double TQMBox::Position(int axis, int pixel) const {
  if (!IsAxis(axis)) return 0;
  return axis == kXAxis ? GetMapping(axis).XAt(pixel) : GetMapping(axis).YAt(pixel);
}

// Painting and hit testing both use this rectangle, so they agree whatever the font. With a bar
// ending at 200 and an X 8 pixels wide, it starts at 190.
TRect TQMBox::GetCloseButton() const {
  TRect button = GetTitleBar();
  button.Left = button.Right - MeasureText(GetFont(), "X").Width - 2;
  return button;
}

// Drawing

bool TQMBox::IsSwitchedOn() const { return HasRuns() && GetGraph()->QuickMove; }

void TQMBox::Draw() {
  // An empty picture is the sign to rebuild. While the box is hidden the picture stays empty,
  // which puts the work off until a Refresh shows it.
  FPicture.SetSize({});
  FBandEnd.reset();
  Refresh();
}

void TQMBox::Refresh() {
  const bool shown = IsSwitchedOn() && !GetGraph()->GetAutoScaling();
  if (shown && FPicture.IsEmpty()) BuildMiniature();
  SetVisible(shown);
  Invalidate();
}

void TQMBox::BuildMiniature() {
  const TOVGraph& graph = *GetGraph();
  StartPicture(graph.GetNumGraphs(), graph.GetLook().ColorBackground);
  DivideRect(graph.GetNumGraphs());
  Scale_Axes();
  for (int run = 0; run < graph.GetModel().GetDrawnRuns(); ++run) {
    for (int slot = 0; slot < 2 * graph.GetNumGraphs(); ++slot) Graph_Data(slot, run);
  }

  TCanvas* canvas = FPicture.GetCanvas();
  canvas->Pen = {.Color = graph.GetLook().ColorGrid, .Width = 2};
  for (const TRect& strip : FStripRects) {
    // The first strip starts at 0 and needs no line to part it from one above.
    if (strip.Top > 0) canvas->Line(strip.TopLeft(), {strip.Right, strip.Top});
  }
}

// Evenly, whatever the heights of the graphs themselves.
void TQMBox::DivideRect(int graphs) {
  const auto [width, height] = FPicture.GetSize();
  FStripRects.clear();
  for (int i = 0; i < graphs; ++i) {
    // Multiplying before dividing lets each strip end exactly where the next begins, with the
    // remainder spread among them: a height of 100 for three graphs gives 0 to 33, 33 to 66 and 66
    // to 100.
    FStripRects.push_back({0, i * height / graphs, width, (i + 1) * height / graphs});
  }
}

void TQMBox::Scale_Axes() {
  GetGraph()->GetModel().CalcAxisRanges();
  for (int axis = 0; axis < kNumAxes; ++axis) {
    FRanges[axis] = WholeRange(GetGraph()->GetModel(), axis);
  }
}

void TQMBox::Graph_Data(int slot, int run) {
  const TGraphModel& model = GetGraph()->GetModel();
  const TChannel* channel = model.Data->GetLine(run, slot);
  if (!channel || channel->PlotLine <= 0) return;
  TSegment line = channel->GetCurrentSegment();
  // The limit keeps a segment of one sample from starting past its own end.
  line.Start = std::min(line.Start + 1, line.End);  // one sample later than in the graph

  const TPlotMapping mapping = GetMapping(AxisOfLine(slot));
  TCanvas* canvas = FPicture.GetCanvas();
  const TClipScope clip(canvas, mapping.GetArea());
  canvas->Pen = model.GetLinePen(run, slot);
  DrawCurve(canvas, {line}, mapping);
  ReportNaN(line);
}

void TQMBox::Paint() {
  TCanvas* canvas = GetCanvas();
  PaintTitleBar();
  // Strips, frames and band are all kept in miniature coordinates, so each is shifted down by the
  // title bar when it goes on the box itself.
  const TPoint origin{0, GetTitleBar().Bottom};
  canvas->Draw(origin, FPicture);
  for (int axis = 1; GetGraph() && axis <= 2 * std::ssize(FStripRects); ++axis) {
    if (GetGraph()->GetModel().IsLineUsed(axis)) FrameView(axis);
  }
  if (FBandEnd) DrawRubberBand(canvas, BoxBetween(FPress, *FBandEnd).Offset(origin));

  DrawSunkenBevel(canvas, GetClientRect());
  canvas->Brush = TBrush(clBlack);
  canvas->FrameRect(GetClientRect());
}

void TQMBox::PaintTitleBar() {
  TCanvas* canvas = GetCanvas();
  canvas->Brush = TBrush(clBlue);
  canvas->FillRect(GetTitleBar());
  canvas->Font = GetFont();
  canvas->TextOut({3, 0}, GetTitleBarTitle());
  canvas->TextOut(GetCloseButton().TopLeft(), "X");
}

void TQMBox::FrameView(int axis) {
  const TGraphModel& model = GetGraph()->GetModel();
  const TAxisRange x = model.Scales[kXAxis].Shown;
  const TAxisRange y = model.Scales[axis].Shown;
  const TPoint origin{0, GetTitleBar().Bottom};
  const TPlotMapping mapping = GetMapping(axis);
  const TRect view =
      BoxBetween(mapping.PixelOf(x.Min, y.Max), mapping.PixelOf(x.Max, y.Min)).Offset(origin);

  TCanvas* canvas = GetCanvas();
  // The view may reach beyond the data; clipping keeps its frame out of the neighbouring strips
  // and the title bar.
  const TClipScope clip(canvas, mapping.GetArea().Offset(origin));
  canvas->Pen = {.Color = model.Look.ColorGrid};
  canvas->Brush = TBrush(model.Look.ColorGrid);
  // A deeply zoomed view shrinks to a few pixels here, so a cross marks where it is.
  if (IsTinyBox(view)) {
    for (const TPoint arm : {TPoint{0, kCrossReach}, TPoint{kCrossReach, 0}}) {
      canvas->Line(view.Center() - arm, view.Center() + arm);
    }
  }
  canvas->FrameRect(view);
}

// Changing the graph's view

void TQMBox::MoveGraphTo(TPoint point) {
  const std::optional<int> strip = StripAt(point);
  if (!strip || !GetGraph()) return;
  std::vector<std::pair<int, TAxisRange>> ranges;
  bool moves = false;
  for (const int axis : AxesOf(*strip)) {
    // Each axis keeps its width and only its centre moves: a range of 20 to 40 with the point at
    // 50 shifts by 20, to 40 to 60. When no axis changes, the graph is not redrawn.
    const TAxisRange range = GetGraph()->GetModel().Scales[axis].Full;
    const double shift = Position(axis, AlongAxis(axis, point)) - range.Center();
    ranges.emplace_back(axis, range.Shifted(shift));
    moves = moves || ranges.back().second != range;
  }
  if (moves) ShowView(ranges);
}

void TQMBox::BoxZoom(TPoint corner, TPoint opposite) {
  const std::optional<int> strip = StripAt(corner);
  const TRect box = BoxBetween(corner, opposite);
  // A box too small to mean a zoom changes no scale and just redraws the miniature.
  if (!strip || !GetGraph() || box.IsEmpty() || IsTinyBox(box)) return Draw();
  std::vector<std::pair<int, TAxisRange>> ranges;
  for (const int axis : AxesOf(*strip)) {
    // The lower left corner gives the minimum of X and of both Y axes, the upper right one the
    // maximum, since pixels grow downwards and values upwards.
    ranges.emplace_back(axis,
                        TAxisRange::Between(Position(axis, AlongAxis(axis, {box.Left, box.Bottom})),
                                            Position(axis, AlongAxis(axis, {box.Right, box.Top}))));
  }
  ShowView(ranges);
}

// Snapping is switched off for a pan too: it would widen the view again at every move.
void TQMBox::ShowView(const std::vector<std::pair<int, TAxisRange>>& ranges) {
  // All ranges are stored before the first call that can redraw. Those calls may end in the
  // graph's destruction, so the weak pointer is tested again before each later one.
  const TWeak graph(GetGraph());
  for (const auto& [axis, range] : ranges) graph->GetModel().Scales[axis].Full = range;
  if (graph->GetSnapToScale()) graph->SetSnapToScale(false);
  if (graph) graph->SetAutoScale(false);
  if (graph) graph->ReInit();
  if (graph) graph->UpdateZoom();
}

// Mouse

void TQMBox::WMLButtonDown(const TWMMouse& message) {
  TOVGraph* graph = GetGraph();
  if (!graph) return;
  FPress = ToMiniature(message.Position);
  FBandEnd.reset();
  // The close button lies within the title bar, so it has to be tested first.
  if (InRect(GetCloseButton(), message.Position)) {
    graph->QuickMove = false;
    graph->ReInit();
  } else if (InRect(GetTitleBar(), message.Position)) {
    TFloatingBox::WMLButtonDown(message);
  } else {
    // Capture brings the release here even when the pointer has left the box.
    SetMouseCapture(true);
    if (graph->ZoomMode == zmPan) MoveGraphTo(FPress);
  }
}

void TQMBox::WMMouseMove(const TWMMouse& message) {
  if (!message.Keys.Contains(ssLeft) || InRect(GetTitleBar(), message.Position)) {
    return TFloatingBox::WMMouseMove(message);
  }
  BringToFront();
  // Under capture, moves from outside the box arrive too, and these are ignored.
  if (GetGraph() && InRect(GetClientRect(), message.Position)) {
    DragTo(ToMiniature(message.Position));
  }
}

// Even zmNone pans here.
void TQMBox::DragTo(TPoint point) {
  if (GetGraph()->ZoomMode != zmZoom) {
    ShowCursor(kMovingHandCursor);
    MoveGraphTo(point);
  } else if (StripAt(point) == StripAt(FPress)) {
    // A pointer that strays into another strip leaves the band at its last point in the first, so
    // a box never mixes the scales of two graphs.
    ShowCursor(kMagnifierCursor);
    FBandEnd = point;
    Invalidate();
  }
}

void TQMBox::ShowCursor(TCursor cursor) {
  // Without this test the second move of a drag would save the drag cursor as the one to restore.
  if (Screen().GetCursor() == cursor) return;
  FSavedCursor = Screen().GetCursor();
  Screen().SetCursor(cursor);
}

void TQMBox::WMLButtonUp(const TWMMouse& message) {
  Screen().SetCursor(FSavedCursor);
  // Taken and cleared in one step, so the band vanishes however the release ends. Let go over the
  // title bar, it zooms nothing.
  const std::optional<TPoint> bandEnd = std::exchange(FBandEnd, std::nullopt);
  Invalidate();
  // The inherited handler and the zoom below may both destroy this box, hence the test after each.
  const TWeak alive(this);
  TFloatingBox::WMLButtonUp(message);
  if (!alive || !GetGraph()) return;

  if (!InRect(GetTitleBar(), message.Position)) {
    if (GetGraph()->ZoomMode == zmPan) GetGraph()->UpdateZoom();
    if (GetGraph()->ZoomMode == zmZoom && bandEnd) BoxZoom(FPress, *bandEnd);
  }
  if (alive) FocusGraph();
}
