/*
 * Paints an x-y graph through a bitmap and lets the mouse select and drag its points. The series
 * and axes live in FData, and the methods here that add or remove series end in Paint, which lays
 * out the plot, draws it layer by layer and copies the finished bitmap to the control. Paint
 * leaves the layout in FPlot, and the mouse code measures against it, so hits go by the last
 * layout. Moving the mouse sets FSelection, a press can turn that selection into a drag, and the
 * release ends it.
 */
#include "controls/graph/SimpleGraph.h"

#include "common/ColorBlend.h"
#include "controls/graph/Curves.h"
#include "controls/graph/HitTests.h"
#include "platform/ui/Screen.h"

namespace {

constexpr int kPadding = 5;  // inside the bevels
constexpr int kMaxDataBorder = 40;

bool CanDrawOn(const TCanvas* canvas, const TRect& rect) {
  return canvas && rect.Width() != 0 && rect.Height() != 0;
}

}  // namespace

TSimpleGraph::TSimpleGraph(TComponent* owner) : TSkinned(owner) {
  // WMMouseDown takes the capture itself, and does so just when a drag begins.
  ControlStyle.Exclude(csCaptureMouse);
  SetSize({250, 200});
}

const TClassInfo& TSimpleGraph::Class() {
  using T = TSimpleGraph;
  static const TClassInfo info =
      Publish<T>("TSimpleGraph", TSkinned::Class())
          .Field("Border", &T::Border, 0)
          .Property("DataBorder", &T::GetDataBorder, &T::SetDataBorder, 10)
          .Property("Radius", &T::GetRadius, &T::SetRadius, 0)
          .Field("ShowDataMarkers", &T::ShowDataMarkers, false)
          .Republish({"ColorFace", "ColorGrad", "ColorDark", "ColorLight"})
          .Field("MinorGridColor", &T::MinorGridColor, clGray)
          .Field("MajorGridColor", &T::MajorGridColor, clBlack)
          .Field("GraphColor", &T::GraphColor, clWhite)
          .Property("AxisFont", &T::GetAxisFont, &T::SetAxisFont)
          .Property("Title", &T::GetTitle, &T::SetTitle)
          .Property("XAxisName", &T::GetXAxisName, &T::SetXAxisName)
          .Property("TrackData", &T::GetTrackData, &T::SetTrackData, false)
          .Field("DataMarkerRadius", &T::DataMarkerRadius, 5)
          .Field("OnCanDragDataPoint", &T::OnCanDragDataPoint)
          .Republish({"Align", "Anchors", "ShowHint", "PopupMenu", "OnMouseUp", "OnClick",
                      "OnDblClick", "BevelInner", "BevelOuter", "BevelWidth"});
  return info;
}

int TSimpleGraph::AddData(const float* x, const float* y, int count, TColor color, int width,
                          const AnsiString& axisName, void* tag, float yMax, float yMin) {
  constexpr int kFull = std::numeric_limits<int>::max();
  // The largest int stands for a full list and is no index of a series.
  if (FData.GetSeriesCount() >= kFull - 1) return kFull;
  // Without both arrays the series is made empty, so the copies below read nothing from a null
  // pointer.
  auto series = std::make_unique<TGraphPoints>(x && y ? count : 0);
  std::copy_n(x, series->GetCount(), series->X.begin());
  std::copy_n(y, series->GetCount(), series->Y.begin());
  series->Color = color;
  series->Width = width;
  series->Tag = tag;
  series->YMax = yMax;
  series->YMin = yMin;
  const int index = FData.Add(std::move(series), axisName);
  Paint();
  return index;
}

void TSimpleGraph::ClearData() {
  FData.Clear();
  Paint();
}

void TSimpleGraph::RemoveData(int seriesId) {
  FData.DeleteIf([&](const TGraphPoints& series) {
    // The id is kept in 16 signed bits and compared as unsigned: the 40000th is held as -25536 and
    // reads as 40000 again here. A negative seriesId therefore matches nothing.
    return static_cast<std::uint16_t>(series.SeriesId) == seriesId;
  });
  Paint();
}

void TSimpleGraph::RemoveData(void* tag) {
  FData.DeleteIf([&](const TGraphPoints& series) { return series.Tag == tag; });
  Paint();
}

float TSimpleGraph::GetValueAtX(float x, int index) const {
  const TGraphPoints* series = FData.GetSeries(index);
  return series ? series->GetValueAtX(x) : TGraphPoints::kInvalid;
}

int TSimpleGraph::CalcScaleIndex(float min, float max, float pixels) {
  return simple_graph::CalcScaleIndex({min, max}, pixels);
}

float TSimpleGraph::Distance(float x1, float y1, float x2, float y2) {
  return simple_graph::Distance({x1, y1}, {x2, y2});
}

void TSimpleGraph::SetDataBorder(int percent) {
  percent = std::clamp(percent, 0, kMaxDataBorder);
  // Compared in whole percent, as the getter rounds the stored share: 10 is kept as about 0.1 and
  // reads back as 10.
  if (percent == GetDataBorder()) return;
  FData.SetXMargin(static_cast<float>(percent * 0.01));
  Repaint();
}

void TSimpleGraph::SetAxisFont(const TFont& font) {
  FAxisFont = font;
  Repaint();
}

void TSimpleGraph::SetLockUpdate(bool lock) {
  // Taking the lock gets here too, but Paint then returns at once; releasing it shows what changed
  // in the meantime.
  if (Change(FLocked, lock)) Paint();
}

void TSimpleGraph::Paint() {
  const bool placed = GetParent() || HandleAllocated();
  // Leaves FPlot as it was, so hit tests go on with the earlier layout.
  if (FLocked || !placed || GetClientSize().IsEmpty()) return;
  FBmp.SetSize(GetClientSize());
  TCanvas* canvas = FBmp.GetCanvas();
  const TRect client = FBmp.GetRect();
  DrawFace(canvas, client, GradKind::gVertical, FColors);
  const TRect inside = DrawBevels(canvas, client, GetBevels(), FColors);
  // Has to come before the drawing steps, which place themselves by FPlot.
  FPlot = CalcGraphRect(canvas, ExpandRect(inside, -kPadding));
  if (FPlot.IsEmpty()) return;

  DrawPlotFrame(canvas);
  DrawTitles(canvas, client);
  // The order sets what covers what: the shadows lie under the grid, the curves over both, and the
  // call-out on top. DrawGrid must also run before DrawDataCallOuts, which formats its value with
  // the scale that the grid leaves in FPrimaryScale.
  DrawDataShadows(canvas, FPlot);
  DrawGrid(canvas, FPlot);
  DrawData(canvas, FPlot);
  DrawDataCallOuts(canvas, FPlot);
  GetCanvas()->Draw({}, FBmp);
}

// Shadows grow with the picture: by a pixel for each time that it holds the usual height.
simple_graph::AxesPainter TSimpleGraph::GetAxesPainter(TCanvas* canvas, int height,
                                                       int usualHeight) const {
  // Whole multiples count: a height of 600 against a usual 200 gives 3 pixels, and 300 against 200
  // still gives 1. The check keeps a usual height of zero out of the division.
  const int shadow = usualHeight > 0 ? std::max(height / usualHeight, 1) : 1;
  return {canvas, {FTitle, FXAxisName, FAxisFont, MajorGridColor}, shadow};
}

TRect TSimpleGraph::CalcGraphRect(TCanvas* canvas, const TRect& rect) const {
  const TRect area = ExpandRect(rect, -1);
  if (!canvas || rect.IsEmpty()) return area;
  // The height of the canvas's clip rectangle stands for the picture's, so a canvas larger than
  // the control leaves room for thicker shadows.
  return GetAxesPainter(canvas, canvas->GetClipRect().Height(), GetHeight()).LeaveRoom(area, FData);
}

void TSimpleGraph::DrawPlotFrame(TCanvas* canvas) const {
  canvas->Pen = {.Color = MajorGridColor};
  canvas->Brush = TBrush(GraphColor);
  canvas->RoundRect(ExpandRect(FPlot, 1), {FRadius, FRadius});
}

void TSimpleGraph::DrawTitles(TCanvas* canvas, const TRect& client) const {
  if (!FTitle.empty()) GetAxesPainter(canvas, client.Height(), FPlot.Height()).DrawTitle(client);
}

void TSimpleGraph::DrawGrid(TCanvas* canvas, const TRect& plot) {
  // Without series there is no axis to go by: the plot is filled with the brush that the canvas
  // holds, and FPrimaryScale keeps its last value.
  if (FData.GetSeriesCount() == 0) return canvas->FillRect(plot);
  const TRect bounded = plot.Intersected({-kMaxPixel, -kMaxPixel, kMaxPixel, kMaxPixel});
  FPrimaryScale = GetAxesPainter(canvas, plot.Height(), FPlot.Height()).DrawGrid(bounded, FData);
}

void TSimpleGraph::DrawZoomImage(TCanvas* canvas, const TRect& rect) {
  if (canvas && !rect.IsEmpty()) DrawGrid(canvas, rect);
}

void TSimpleGraph::DrawDataShadows(TCanvas* canvas, const TRect& plot) const {
  DrawCurves(canvas, plot, BlendColor(GraphColor, clBlack, 0.5));
}

void TSimpleGraph::DrawData(TCanvas* canvas, const TRect& plot) const {
  DrawCurves(canvas, plot, std::nullopt);
}

void TSimpleGraph::DrawCurves(TCanvas* canvas, const TRect& plot,
                              std::optional<TColor> shadow) const {
  if (!CanDrawOn(canvas, plot)) return;
  // A shadow is the same set of curves in one colour, moved a pixel right and down.
  simple_graph::CurveStyle style{.Color = shadow, .Offset = shadow ? TPoint{1, 1} : TPoint{}};
  if (ShowDataMarkers) style.MarkerRadius = DataMarkerRadius;
  simple_graph::DrawCurves(canvas, plot, FData, style);
}

// The value is written like the primary axis's labels, whichever axis the series is on.
void TSimpleGraph::DrawDataCallOuts(TCanvas* canvas, const TRect& plot) const {
  const TGraphPoints* series = GetSelectedSeries();
  const int point = FSelection.Point;
  // The order of the tests matters: a series that is not null has been checked to hold the point,
  // so IsValid can index its lists.
  if (!CanDrawOn(canvas, plot) || !ShowDataMarkers || !series || !series->IsValid(point)) return;
  simple_graph::DrawCallOut(
      canvas, plot,
      {.Point = FData.GetMapping(*series, plot).ToPixel(series->X[point], series->Y[point]),
       .MarkerRadius = DataMarkerRadius,
       .Pen = {.Color = series->Color, .Width = series->Width},
       .Text = simple_graph::FormatLabel(FPrimaryScale, series->Y[point]),
       .Halo = GraphColor});
}

void TSimpleGraph::DrawParentImage(TControl* control, const TRegion* region, TCanvas* canvas) {
  if (!control || !canvas) return;
  // The negated corner moves the parent's picture so that the control's own corner falls on the
  // canvas's origin: a control at (30, 20) has it drawn at (-30, -20).
  const TPoint origin = TPoint{} - control->GetBoundsRect().TopLeft();
  // Held weakly and tested again after Update, because the parent may be destroyed while it
  // repaints.
  const TWeak<TWinControl> parent = control->GetParent();
  if (parent) parent->Update();
  if (!parent) return;

  const TClipScope clip(canvas, region ? *region : TRegion(canvas->GetClipRect()));
  canvas->Draw(origin, parent->GetSurface());
  // Controls without a window are part of their parent's picture.
  for (const TControl* child : parent->GetControls()) {
    if (child->GetVisible() && !dynamic_cast<const TWinControl*>(child)) {
      canvas->Draw(origin + child->GetBoundsRect().TopLeft(), child->GetSurface());
    }
  }
}

TSimpleGraph::PointRef TSimpleGraph::GetDataAt(int x, int y) const {
  if (!PointInRect(x, y, GetClientRect())) return {};
  return simple_graph::FindPointAt(FData, FPlot, {x, y});
}

int TSimpleGraph::GetChannelAt(int x, int y) const {
  return simple_graph::FindSeriesAt(FData, FPlot, {x, y});
}

// Null when the selection names no point.
TGraphPoints* TSimpleGraph::GetSelectedSeries() const {
  TGraphPoints* series = FData.GetSeries(FSelection.Series);
  // The selection is a pair of indexes and is not adjusted when series are removed, so it is
  // checked at each use.
  return series && series->Has(FSelection.Point) ? series : nullptr;
}

// A series that moves into the dragged one's place is not dragged in its stead.
TGraphPoints* TSimpleGraph::GetDraggedSeries() const {
  TGraphPoints* series = GetSelectedSeries();
  return series == FDragged ? series : nullptr;
}

void TSimpleGraph::WMMouseDown(const TWMMouse& message) {
  // A press acts on the point that earlier mouse moves selected and does no hit test of its own.
  if (FTrackData && FSelection != PointRef{} && GetClientRect().Contains(message.Position)) {
    SetCaptureControl(this);
    FDragging = true;
    FDragged = GetSelectedSeries();
  }
  TSkinned::WMLButtonDown(message);
}

void TSimpleGraph::WMMouseMove(const TWMMouse& message) {
  // A menu or a message box takes the capture, and with it the release that would end the drag.
  if (!GetMouseCapture()) FDragging = false;
  // While a drag lasts FollowCursor is not called, so the selection stays on the dragged point
  // however far the cursor strays from it.
  if (FDragging && FData.GetSeriesCount() > 0) {
    DragTo(message.Position.Y);
  } else if (FTrackData || ShowDataMarkers) {
    FollowCursor();
  }
}

void TSimpleGraph::FollowCursor() {
  // Asks for the cursor's present place instead of using the message's, which may be older by now.
  const TPoint cursor = ScreenToClient(Screen().GetCursorPos());
  if (Change(FSelection, GetDataAt(cursor.X, cursor.Y))) Paint();
}

// A point is dragged to whole numbers within its axis, whose bounds stay as they are.
void TSimpleGraph::DragTo(int y) {
  if (!GetDraggedSeries() || FPlot.IsEmpty()) return;
  const YAXIS& axis = FData.GetAxisOf(*GetDraggedSeries());
  // The share of the plot's height below its top, clamped further down so that a cursor beyond the
  // plot gives an end of the axis. With an axis from 0 to 10 and a plot 200 pixels high, 50 pixels
  // down is 0.25, which gives 7.5 and rounds to 8.
  const float down = static_cast<float>(ClampedDifference(y, FPlot.Top)) / FPlot.Height();
  const double span = static_cast<double>(axis.Max) - axis.Min;
  float value = std::round(static_cast<float>(axis.Max - span * std::clamp(down, 0.0F, 1.0F)));
  if (!Fire(OnCanDragDataPoint, this, FSelection.Series, FSelection.Point, value)) return;
  // Looked up again, since the handler may have removed or replaced series; the pointer from
  // before the event could dangle.
  TGraphPoints* series = GetDraggedSeries();
  if (series && Change(series->Y[FSelection.Point], value)) Paint();
}

void TSimpleGraph::WMMouseUp(const TWMMouse& message) {
  // Comes first and does not ask about FDragging, so a drag released over a right-hand axis
  // promotes that axis too.
  if (FData.PromoteAxisAt(message.Position)) Paint();
  FDragging = false;
  ReleaseCapture();
  TSkinned::WMLButtonUp(message);
}
