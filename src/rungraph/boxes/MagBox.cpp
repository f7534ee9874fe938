/*
 * Shows a piece of one line enlarged around the graph's cursor. Draw settles the run and line,
 * sizes the picture, has Scale_Axes work out the X and Y windows and then draws the line through
 * them. The windows stay in FXWindow and FYWindow, from which Position and FrameSource later
 * convert between pixels and values. Menu choices and zooming change the settings and then have
 * the graph run ReInit through RedrawGraph, which may cost the box its life.
 */
#include "rungraph/boxes/MagBox.h"

#include "common/Gradient.h"
#include "platform/shell/Registry.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"
#include "rungraph/OVGraph.h"
#include "rungraph/drawing/Bevel.h"
#include "rungraph/drawing/Curve.h"
#include "rungraph/interaction/ZoomBox.h"

namespace {

constexpr TColor kPaper = RGB(0xF1, 0xF1, 0xF1);
constexpr int kMarkerReach = 3;

// Where the line first passes `x` on its way to the right.
std::optional<double> FirstCrossing(const TSegment& line, double x) {
  for (int i = line.Start + 1; i + 1 < line.End; ++i) {
    // The left end is excluded and the right one included, so a vertical step never matches and
    // Interpolate has no zero width to divide by. Between (2, 10) and (4, 20) an `x` of 3 gives
    // 15.
    if (line.X[i] < x && x <= line.X[i + 1] && line.IsValid(i) && line.IsValid(i + 1)) {
      return Interpolate(x, line.X[i], line.X[i + 1], line.Y[i], line.Y[i + 1]);
    }
  }
  return std::nullopt;
}

}  // namespace

TMagBox::TMagBox(TComponent* owner) : TFloatingBox(owner, "MagBox", 3) {
  Screen().LoadCursor(kMagnifierCursor, "MAGNIFY", kMagnifierHotSpot);
  SetTitleBarTitle("Magnifyer");
}

const TClassInfo& TMagBox::Class() {
  static const TClassInfo info = Publish<TMagBox>("TMagBox", TPanelButton::Class())
                                     .Field("ZoomX", &TMagBox::ZoomX, 0)
                                     .Field("ZoomY", &TMagBox::ZoomY, 0)
                                     .Field("CurrentRun", &TMagBox::CurrentRun, 0)
                                     .Field("CurrentChannel", &TMagBox::CurrentChannel, 0)
                                     .Field("followData", &TMagBox::followData, false);
  return info;
}

void TMagBox::ReadSettings(const TRegistry& registry) {
  TFloatingBox::ReadSettings(registry);
  // A setting that was never stored leaves followData as it is.
  followData = registry.ReadBool("FollowData").value_or(followData);
}

void TMagBox::WriteSettings(TRegistry& registry) const {
  TFloatingBox::WriteSettings(registry);
  registry.WriteBool("FollowData", followData);
}

// Geometry

int TMagBox::GetChanNum() const {
  const bool exists =
      GetGraph() && FChannel < kNumYAxes && GetGraph()->GetData()->GetLine(CurrentRun, FChannel);
  // FChannel itself keeps the choice while the line does not exist, so the same line is shown
  // again when it returns.
  return exists ? FChannel : -1;
}

double TMagBox::Position(int axis, int pixel) const {
  // Pixels count from the box's corner, so the area starts below the title bar. The windows are
  // those of the last Scale_Axes.
  const TRect area{0, GetTitleBar().Bottom, GetWidth(), GetHeight()};
  const TPlotMapping mapping(area, FXWindow, FYWindow);
  return axis == kXAxis ? mapping.XAt(pixel) : mapping.YAt(pixel);
}

TRect TMagBox::SymmetricBox(TPoint corner) const {
  // The opposite corner is the mirror image through the picture's centre, counted from the
  // picture's own top-left. In a picture 200 by 120 the corner (60, 30) pairs with (140, 90).
  return BoxBetween(corner, TPoint{GetWidth(), GetHeight() - GetTitleBar().Bottom} - corner);
}

TRect TMagBox::GetCloseButton() const {
  TRect button = GetTitleBar();
  button.Left = button.Right - MeasureText(GetFont(), "x").Width - 8;
  return button;
}

// Drawing

void TMagBox::Draw() {
  if (!HasRuns() || !GetGraph()->Magnifyer) return Hide();
  const TGraphModel& model = GetGraph()->GetModel();
  // A run that is no longer drawn gives way to the first.
  if (CurrentRun < 0 || CurrentRun >= model.GetDrawnRuns()) CurrentRun = 0;
  CurrentChannel = GetChanNum();
  const TChannel* line = model.Data->GetLine(CurrentRun, CurrentChannel);

  // HasRuns has made sure of the graph that StartPicture needs, and Scale_Axes needs the picture's
  // new size, so this order must stay.
  StartPicture(1, kPaper);
  Scale_Axes(line);
  if (line) Graph_Data(*line);
  Show();
}

// Each window takes the scale of its own axis on the graph. Only X has a smallest span, since the
// data's X step says nothing of Y.
void TMagBox::Scale_Axes(const TChannel* line) {
  const TGraphModel& model = GetGraph()->GetModel();
  // An FCentreY of 0 counts as not yet set, and Choose puts it back to 0. Otherwise the view keeps
  // its height unless followData is on.
  if (line && (followData || FCentreY == 0)) GetCrossing(*line, model.Cursor.X);

  const double smallestSpan = static_cast<double>(model.Data->MinXStep) * model.Fields.MinZoomMult;
  const auto window = [&](double center, int pixels, int axis, double& zoom, double leastSpan) {
    // Written back through the reference, because Zoom multiplies the stored value and a zero
    // would stay zero.
    if (zoom == 0) zoom = 1;
    // At zoom 1 the scale is the graph's own. With 200 pixels, zoom 4 and 10 pixels to the unit
    // the span is 5, so a cursor at 12 shows 9.5 to 14.5.
    const double span = pixels / zoom / model.Scales[axis].PixelsPerUnit;
    const auto range = TRange<double>::Around(center, span / 2).WithSpanOfAtLeast(leastSpan);
    // A span that is zero or not a valid number cannot be mapped to pixels, so the default range
    // takes its place.
    return ValidFloat(range.Span()) && range.Span() != 0 ? range : TRange<double>();
  };
  FXWindow = window(model.Cursor.X, FPicture.GetWidth(), kXAxis, ZoomX, smallestSpan);
  FYWindow = window(FCentreY, FPicture.GetHeight(), AxisOfLine(FChannel), ZoomY, 0);
}

// Over the gear that is drawn.
void TMagBox::GetCrossing(const TChannel& line, double x) {
  // Where the line does not cross `x`, the last centre stays.
  FCentreY = FirstCrossing(line.GetCurrentSegment(), x).value_or(FCentreY);
}

void TMagBox::Graph_Data(const TChannel& line) {
  const TGraphModel& model = GetGraph()->GetModel();
  const TCurve curve{line.GetCurrentSegment()};
  const TPlotMapping mapping(FPicture.GetRect(), FXWindow, FYWindow);
  TCanvas* canvas = FPicture.GetCanvas();
  // Just the colour is taken from the graph's pen, not its width or style.
  canvas->Pen = {.Color = model.GetLinePen(CurrentRun, CurrentChannel).Color};
  DrawCurve(canvas, curve, mapping);
  DrawMarkers(canvas, curve, mapping, model.Data->GetRun(CurrentRun)->Markers, kMarkerReach);
  ReportNaN(curve.Segment);
}

void TMagBox::FrameSource(TCanvas* canvas) const {
  // There are two lines to a graph: with three graphs shown, FChannel may be 0 to 5.
  if (!GetGraph() || FChannel >= 2 * GetGraph()->GetNumGraphs()) return;
  const TPlotMapping mapping = GetGraph()->GetModel().GetMapping(AxisOfLine(FChannel));
  // The window can reach beyond the plot, so the frame is cut at the plot's edge.
  const TClipScope clip(canvas, mapping.GetArea());
  canvas->Brush = TBrush(clBlack);
  // Values grow upwards and rows downwards, so the top-left corner pairs the least X with the
  // greatest Y.
  canvas->FrameRect(BoxBetween(mapping.PixelOf(FXWindow.Min, FYWindow.Max),
                               mapping.PixelOf(FXWindow.Max, FYWindow.Min)));
}

void TMagBox::DrawBox(TCanvas* canvas, TPoint corner) const {
  DrawRubberBand(canvas, SymmetricBox(corner));
}

void TMagBox::Paint() {
  TCanvas* canvas = GetCanvas();
  // The picture must be drawn first: the title bar, one pixel down, covers its top row, and the
  // bar's lower shadow line falls there.
  canvas->Draw({1, GetTitleBar().Bottom}, FPicture);
  canvas->Draw({1, 1}, DrawTitleBar());

  // A frame, and one more pixel of shadow at the right and below.
  const TRect frame{0, 0, GetWidth() - 1, GetHeight() - 1};
  canvas->Brush = TBrush(clBtnShadow);
  canvas->FrameRect(frame);
  canvas->Pen = {.Color = clBtnShadow};
  canvas->Polyline(std::array{TPoint{frame.Right, 1}, TPoint{frame.Right, frame.Bottom},
                              TPoint{1, frame.Bottom}});
}

TBitmap TMagBox::DrawTitleBar() const {
  TBitmap bar({GetWidth() - 1, GetTitleBar().Bottom});
  const auto [width, height] = bar.GetSize();
  TCanvas* canvas = bar.GetCanvas();
  GradientFillHorz(canvas, bar.GetRect(), clBlue, kPaper);
  DrawDoubleBevel(canvas, {width - height, 2, width - 3, height - 2}, clBtnHighlight, clBtnShadow);

  canvas->Brush.SetStyle(bsClear);
  canvas->Font.Color = clWhite;
  canvas->TextOut({3, 0}, GetTitleBarTitle());
  // Half the button's inner height less half the letter's width: for a bar 16 high and an "x" 6
  // wide the inset is 7 - 3 = 4.
  const int inset = (height - 2) / 2 - canvas->TextWidth("x") / 2;
  canvas->Font.Color = clBlack;
  canvas->Font.SetSize(6);
  canvas->TextOut({width - height - 2 + inset, -2}, "x");

  canvas->Pen = {.Color = clBtnShadow};
  canvas->Line({0, height - 1}, {width, height - 1});
  return bar;
}

// The host's commands

bool TMagBox::RedrawGraph() {
  const TWeak alive(this);
  if (TOVGraph* graph = GetGraph()) graph->ReInit();
  // ReInit may destroy the box, so callers must not touch a member when this is false.
  return alive != nullptr;
}

void TMagBox::Choose(TObject* menuItem, int& choice) {
  auto* item = dynamic_cast<TMenuItem*>(menuItem);
  if (!item || item->GetMenuIndex() < 0) return;
  item->Check();
  choice = item->GetMenuIndex();
  // Makes the next Scale_Axes centre on the line now chosen rather than stay at the old one's
  // height.
  FCentreY = 0;
  if (RedrawGraph()) FocusGraph();
}

void TMagBox::SetFollowData(TObject* menuItem) {
  followData = !followData;
  if (auto* item = dynamic_cast<TMenuItem*>(menuItem)) item->Checked = followData;
  // Switching off needs no redraw, since the view simply stays where it is.
  if (!followData || RedrawGraph()) FocusGraph();
}

void TMagBox::Zoom(TPoint corner) {
  const TRect box = SymmetricBox(corner);
  // A click without a real drag would give a huge factor or a division by zero; drawing again just
  // restores the picture.
  if (box.IsEmpty() || IsTinyBox(box)) return Draw();
  // The marked box grows to fill the picture: 80 by 60 marked in 200 by 120 multiplies ZoomX by
  // 2.5 and ZoomY by 2.
  ZoomX = ZoomX * GetWidth() / box.Width();
  ZoomY = ZoomY * (GetHeight() - GetTitleBar().Bottom) / box.Height();
  RedrawGraph();
}

// Mouse

void TMagBox::WMLButtonDown(const TWMMouse& message) {
  // A press elsewhere, on the close button too, is dropped here, so it starts no drag; the close
  // button acts on the release.
  if (InRect(GetTitleBar(), message.Position) && !InRect(GetCloseButton(), message.Position)) {
    TFloatingBox::WMLButtonDown(message);
  }
}

void TMagBox::WMLButtonUp(const TWMMouse& message) {
  if (GetGraph() && InRect(GetCloseButton(), message.Position)) {
    // Cleared before the redraw, because Draw hides the box once this is false. The base class is
    // not called, so a release fires no OnClick.
    GetGraph()->Magnifyer = false;
    if (!RedrawGraph()) return;
  }
  FocusGraph();
}

void TMagBox::WMRButtonUp(const TWMMouse& /*message*/) {
  // The menu opens directly, without OnRightClick or the base class's check that the box is
  // enabled.
  if (TPopupMenu* menu = GetPopupMenu()) menu->Popup(Screen().GetCursorPos());
}
