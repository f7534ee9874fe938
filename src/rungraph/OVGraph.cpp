/*
 * Runs the graph control: setters, mouse, keys and exports all act on one shared FModel, from
 * which the picture is made. A redraw goes from DrawGraph through Render, which lays out, paints
 * the plot and adds cursor and labels, to Present, which copies the back buffer to the window and
 * draws the bottom title and mouse overlays over it. Host events fire along this path and may
 * destroy the control, so code that goes on afterwards tests a weak reference first.
 * FPictureIsStale makes Paint draw anew instead of presenting an old buffer.
 */
#include "rungraph/OVGraph.h"

#include "platform/shell/Registry.h"
#include "rungraph/areas/GraphAreas.h"
#include "rungraph/drawing/Bevel.h"
#include "rungraph/drawing/CursorPainter.h"
#include "rungraph/drawing/PlotPainter.h"
#include "rungraph/drawing/Titles.h"
#include "rungraph/export/Export.h"
#include "rungraph/export/PagePainter.h"
#include "rungraph/interaction/CursorKeys.h"
#include "rungraph/layout/ScreenLayout.h"
#include "rungraph/runs/LineSelection.h"

namespace {

// Without a key, the registry reads and writes nothing.
void UseSettings(const AnsiString& key, auto use) {
  // The registry lives only for this call, so `use` must not keep a reference to it.
  TRegistry registry;
  registry.OpenKey(key);
  use(registry);
}

}  // namespace

TOVGraph::TOVGraph(TComponent* owner) : TCustomControl(owner) {
  MainTitle = GetGraphString(gtDefaultTitle);
  SetColor(FModel.Look.ColorBorder);
  SetSize({320, 320});
}

TOVGraph::TOVGraph(TComponent* owner, std::unique_ptr<TGphData> data) : TOVGraph(owner) {
  // The data goes in first, because ResetColors works on the runs that the model then holds.
  SetData(std::move(data));
  ResetColors();
  SetAxisBtnTags();
}

TOVGraph::~TOVGraph() {
  // The body runs before the members are destroyed, so the label boxes can still be saved here.
  UseSettings(RegistryKey, [this](TRegistry& registry) { FLabelBoxes.Save(registry); });
}

void TOVGraph::Loaded() {
  TCustomControl::Loaded();
  FPictureIsStale = true;
  setDefaultColors();
  UseSettings(RegistryKey, [this](const TRegistry& registry) {
    FModel.Slots.Load(registry);
    FLabelBoxes.Load(registry);
  });
  FRuns.GetList().TakeOver();
  if (IsDesigning()) return;
  FBoxes.Create();
  FModel.CalcAxisRanges();
}

// Properties

void TOVGraph::SetColorBorder(TColor color) {
  SetColor(color);
  SetLook(FModel.Look.ColorBorder, color);
}

void TOVGraph::SetColorAxisLabel(TColor color) {
  // The argument is itself an assignment, so the font has the new colour before SetLook runs and
  // can redraw with it. The title and scale colours below work the same way.
  SetLook(FModel.Look.ColorAxisLabel, AxisBtnFont.Color = color);
}

void TOVGraph::SetColorAxisScale(TColor color) {
  SetLook(FModel.Look.ColorAxisScale, AxisLabelFont.Color = color);
}

void TOVGraph::SetColorMainTitle(TColor color) {
  SetLook(FModel.Look.ColorMainTitle, MainTitleFont.Color = color);
}

void TOVGraph::SetColorSubTitle(TColor color) {
  SetLook(FModel.Look.ColorSubTitle, SubTitleFont.Color = color);
}

void TOVGraph::SetColorBottomTitle(TColor color) {
  SetLook(FModel.Look.ColorBottomTitle, BottomTitleFont.Color = color);
}

void TOVGraph::SetShowAFRBaseline(bool show) {
  if (Change(FModel.Look.ShowAFRBaseline, show)) ReInit();
}

void TOVGraph::SetAFRBaseline(float ratio) {
  if (Change(FModel.Look.AFRBaseline, ratio)) ReInit();
}

void TOVGraph::SetNumGraphs(int count) {
  count = std::clamp(count, 0, kMaxGraphs);
  // The count is clamped first, so a request for 5 counts as 3. Only taking graphs away asks for
  // permission.
  if (count == GetNumGraphs() || (count < GetNumGraphs() && !GetPermissions())) return;
  FModel.Layout.NumGraphs = count;
  // While the layout has no size yet, this is left to the next Render, which begins by laying out.
  if (!FModel.Layout.Size.IsEmpty()) LayOutScreen(FModel, GetClientSize());
  // The layout has just taken the current size, so the size test in Paint would pass; this flag is
  // what forces a new picture.
  FPictureIsStale = true;
  Invalidate();
  DoLVIcons();
  DrawQuickMove();
}

void TOVGraph::SetLabelType(int type) {
  // An unknown number becomes lkNone instead of being refused, which keeps FLabelType in the range
  // that DrawLabels casts to TLabelKind.
  if (type != FLabelType) SetLook(FLabelType, type >= lkNone && type <= lkAreas ? type : lkNone);
}

void TOVGraph::SetReadOnly(bool readOnly) {
  FReadOnly = readOnly;
  FModel.AxisButtons.SetEnabled(!readOnly);
}

// Scales

void TOVGraph::SetAutoScale(bool on) {
  const TWeak<TOVGraph> self = this;
  FModel.Scales.Options.AutoScaling = on;
  // Switching auto-scaling on brings snapping with it, while switching it off leaves snapping as
  // it was. The nested setter fires its own event, after which the control may be gone.
  if (on && !GetSnapToScale()) SetSnapToScale(true);
  if (self) Fire(OnAutoScalingChange, this);
}

void TOVGraph::SetSnapToScale(bool on) {
  FModel.Scales.Options.SnapToScale = on;
  DrawQuickMove();
  Fire(OnSnapToScaleChange, this);
}

void TOVGraph::SetForceScale(bool on) {
  FModel.Scales.Options.ForceScale = on;
  DrawQuickMove();
  Fire(OnForceScaleChange, this);
}

void TOVGraph::SetShowNegative(bool show) {
  FModel.Scales.Options.ShowNegative = show;
  CalcAllExtents();
}

void TOVGraph::SetBuffer(int percent) {
  FModel.Scales.Options.Buffer = percent;
  // The percentage is held in two places, the scale options and the run data, and has to be
  // written to both.
  FModel.Data->BufferPercent = static_cast<float>(percent);
}

void TOVGraph::ResetScale() {
  FModel.Scales.ResetScale(*FModel.Data, FModel.GetDrawnRuns());
  UpdateZoom();
}

void TOVGraph::manScale(int axis, TAxisRange range) {
  if (!IsAxis(axis)) return;
  FModel.Scales.manScale(axis, range);
  UpdateZoom();
}

void TOVGraph::CalcAllExtents() {
  // This covers the runs that are not drawn yet too, so their extents are ready once GetDrawnRuns
  // includes them.
  for (int run = 0; run < FModel.Data->GetNumRuns(); ++run) FModel.Data->CalcRunExtents(run);
}

// Texts

void TOVGraph::LoadStrings() {
  // A hook gets an empty table to fill. The table is assigned only after the hook has returned, so
  // until then the old texts stay in use.
  TStringList texts = FLoadStringsHook ? TStringList() : TGraphTexts::Defaults();
  if (!Fire(FLoadStringsHook, texts, TGraphTexts::kCount)) return;
  FModel.Texts.Assign(std::move(texts));
  FBoxes.Retitle();
}

void TOVGraph::SetIDLabel(int index, const AnsiString& text) {
  if (HasIndex(FIDLabels, index)) FIDLabels[index] = text;
}

// Drawing

bool TOVGraph::ReInit() {
  if (!GetVisible()) return true;
  if (FSmileMode) FPainter.LoadSmile(FModel.Data->Smoothing);
  const TWeak<TOVGraph> self = this;
  // The texts come before the drawing that shows them. Handlers run inside LoadStrings and
  // DrawGraph, hence the test before each later step.
  LoadStrings();
  if (self) DoLVIcons();
  if (self) DrawGraph();
  if (self) DrawQuickMove();
  return true;
}

void TOVGraph::DrawGraph() {
  // This is set before Render, since the control may be gone afterwards. A hidden control stays
  // stale, so that Paint draws it once it is shown.
  FPictureIsStale = !GetVisible();
  if (!GetVisible() || !Render(FBackBuffer, TBackdrop::Gradient)) return;
  DrawSunkenBevel(FBackBuffer.GetCanvas(), FBackBuffer.GetRect());
  FMouse.HideCoordinates();
  Present();
}

// False means that a handler destroyed the control on the way; the caller must then touch no
// member.
bool TOVGraph::Render(TBitmap& picture, TBackdrop backdrop) {
  if (!LayOut()) return false;
  FPainter.Draw(picture, backdrop);

  const TWeak<TOVGraph> self = this;
  TCanvas* canvas = picture.GetCanvas();
  DrawAreaEnds(canvas, FModel);
  DrawCursor(canvas);
  DrawLabels();
  return self != nullptr;
}

bool TOVGraph::LayOut() {
  // An export lays a hidden control out too, whose picture is then out of date.
  if (!GetVisible()) FPictureIsStale = true;
  LayOutScreen(FModel, GetClientSize());
  // A range that makes the grid too dense is given up for auto-scaling. The layout was made for
  // the old range, so it is made again.
  if (IsGridTooDense(FModel, FModel.Layout.GetShownRects(), TGraphMedium::Screen(FModel))) {
    if (!ReturnToAutoScaling()) return false;
    LayOutScreen(FModel, GetClientSize());
  }
  if (GetAutoScaling()) UpdateZoom();
  ResetFlatAxes();
  return true;
}

bool TOVGraph::ReturnToAutoScaling() {
  const TWeak<TOVGraph> self = this;
  SetAutoScale(true);
  if (self) ResetScale();
  return self != nullptr;
}

void TOVGraph::ResetFlatAxes() {
  for (int graph = 0; graph < GetNumGraphs(); ++graph) {
    // The reset takes no graph: it acts on the shared scales, so the next graph is tested against
    // ranges already reset.
    if (FModel.Scales.IsFlat(graph)) ResetScale();
  }
}

void TOVGraph::DrawCursor(TCanvas* canvas) {
  const bool shown = FModel.Cursor.On && DisplayCursor;
  if (shown) {
    const TGraphMedium medium = TGraphMedium::Screen(FModel);
    TCursorPainter(canvas, FModel, medium, FModel.Layout.GetShownRects()).DrawCrsr(FModel.Cursor.X);
    FMouse.ForgetHover();
  }
  // The boxes are told even when no cursor is shown, so that they learn of its going.
  FBoxes.Follow(canvas, shown);
}

void TOVGraph::addDataLabel(TCanvas* canvas, double x) {
  if (!canvas) return;
  const TGraphMedium medium = TGraphMedium::Screen(FModel);
  TCursorPainter(canvas, FModel, medium, FModel.Layout.GetShownRects()).addDataLabel(x);
  FMouse.ForgetHover();
  FBoxes.Follow(canvas, true);
}

void TOVGraph::Paint() {
  // WMSize draws nothing while the control is streaming; comparing the sizes here catches a resize
  // that was skipped that way.
  const bool upToDate = !FPictureIsStale && FModel.Layout.Size == GetClientSize();
  upToDate ? Present() : DrawGraph();
}

void TOVGraph::Present() {
  TCanvas* canvas = GetCanvas();
  // Copying the buffer wipes the overlays drawn last time. They never enter the buffer, so they
  // can change without the plot being drawn again.
  canvas->Draw({}, FBackBuffer);
  DrawBottomTitle(canvas, FModel);
  FMouse.DrawOverlays(canvas);
}

void TOVGraph::WMSize() {
  if (IsStreaming()) return;
  const TWeak<TOVGraph> self = this;
  DrawGraph();
  if (self) DrawQuickMove();
}

TPoint TOVGraph::Graph2Screen(int axis, double x, double y) const {
  return IsAxis(axis) ? FModel.GetMapping(axis).PixelOf(x, y) : TPoint();
}

// Colour slots and pens

void TOVGraph::ResetColors() {
  UseSettings(RegistryKey, [this](TRegistry& registry) {
    FModel.Slots.ResetColors(*FModel.Data, FModel.RunCount, registry);
  });
  DoLVIcons();
}

void TOVGraph::ResetStyles() {
  UseSettings(RegistryKey, [this](TRegistry& registry) {
    FModel.Slots.ResetStyles(*FModel.Data, FModel.RunCount, registry);
  });
}

TColor TOVGraph::GetDefaultColor(int slot, int side) const {
  return FModel.Slots.GetDefaultColor(slot, side);
}

bool TOVGraph::DipPen(int slot, int side, TPen* pen) const {
  return pen && FModel.Slots.DipPen(slot, side, *pen);
}

TPen* TOVGraph::GetDataPen(int run, int pen) const {
  return run < kMaxRuns ? FModel.Data->GetRunPen(run, pen) : nullptr;
}

void TOVGraph::SetDataPen(int run, int pen, const TPen& value) {
  TPen* stored = GetDataPen(run, pen);
  if (!stored) return;
  // The stored pen's Color is a slot number and must survive, so the new pen is handed to the slot
  // and only its width and style are kept in the run. Pens 0, 2 and 4 are side 0, the left axes;
  // 1, 3 and 5 are side 1.
  FModel.Slots.TakeFromPen(SlotOf(*stored), pen % 2, value);
  *stored = {.Color = stored->Color, .Width = value.Width, .Style = value.Style};
}

// States 0 to 2 are the three solid widths, and the patterns follow.
void TOVGraph::SetPenState(int run, int pen, int state) {
  TPen* stored = GetDataPen(run, pen);
  // States 0, 1 and 2 all clamp to 2 and give style 0, psSolid; state 3 gives 1, psDash. The pen's
  // width is left as it is.
  if (stored) stored->Style = static_cast<TPenStyle>(std::clamp(state, 2, psInsideFrame + 2) - 2);
}

// Channels

TFoundChannel TOVGraph::ChannelByID(int run, std::uint32_t id, std::uint32_t subId) const {
  return FindChannel(*FModel.Data, run, id, subId);
}

TChannel* TOVGraph::GetChannel(int run, std::uint32_t id, std::uint32_t subId) {
  return FChannels.GetChannel(run, id, subId);
}

// Mouse and keys

void TOVGraph::WMMouseMove(const TWMMouse& message) { FMouse.Move(message.Position, message.Keys); }

void TOVGraph::WMLButtonDown(const TWMMouse& message) {
  const TWeak<TOVGraph> self = this;
  SetFocus();
  // With the mouse captured, a drag's moves and its release arrive even from outside the control.
  if (self) SetMouseCapture(true);
  if (self) FMouse.Press(message.Position);
}

void TOVGraph::WMLButtonUp(const TWMMouse& message) {
  FMouse.Release(message.Position, message.Keys);
}

void TOVGraph::CMMouseLeave() {
  FMouse.Leave();
  TCustomControl::CMMouseLeave();
}

void TOVGraph::KeyDown(TKey& key, TShiftState shift) {
  TAreaBracket& area = FModel.Area;
  // The keys move the free end of an active area bracket, and the cursor only when there is none.
  const double from = area.IsActive() ? area.GetMovable() : FModel.Cursor.X;
  const auto to = StepAlongAxis(from, key, shift.Contains(ssCtrl), FModel.Scales[kXAxis]);
  if (!DisplayCursor || !to) return;

  // Clearing the key marks it as handled. A key that moves nothing has returned above with its
  // value intact.
  key = vkNone;
  if (area.IsActive()) {
    area.Move(static_cast<float>(*to));
    if (area.IsComplete()) CalcAreaUnderCurve();
  } else {
    FModel.Cursor.X = *to;
  }
  FMouse.ForgetHover();
  DrawGraph();
}

bool TOVGraph::GetMouseAxis(TPoint point, int& axis, float& value) const {
  // The axis is written in either case, the value only when the result is true.
  axis = getMouseAxisOnly(point);
  if (IsAxis(axis)) value = static_cast<float>(Position(axis, AlongAxis(axis, point)));
  return IsAxis(axis);
}

double TOVGraph::fullScreenPosition(int axis, int pixel) const {
  return FZoom.fullScreenPosition(axis, pixel);
}

bool TOVGraph::SelectLine(TColor color, int graph) {
  // Callers count graphs from 1 and ToggleLines from 0, so graph 1 becomes 0. The clamped
  // subtraction cannot overflow at the lowest int.
  return ToggleLines(FModel, color, ClampedDifference(graph, 1), TOtherLines::Deselect);
}

bool TOVGraph::CtrlSelectLine(TColor color, int graph) {
  return ToggleLines(FModel, color, ClampedDifference(graph, 1), TOtherLines::Keep);
}

void TOVGraph::UnselectAll() { UnselectAllLines(*FModel.Data); }

// Export

TMetafile TOVGraph::Metafile() {
  const TWeak<TOVGraph> self = this;
  TMetafile metafile(GetClientSize());
  TMetafileCanvas canvas(&metafile);
  DrawGraphTo(&canvas);
  // Rendering may have run a handler that destroyed the control. The metafile is a local, so it
  // can be returned even then.
  if (self) DrawFloatingParts(&canvas, FModel, FLabelBoxes);
  return metafile;
}

void TOVGraph::DrawGraphTo(TCanvas* canvas) {
  // The picture gets a bitmap of its own, so the white backdrop does not replace the gradient one
  // in the back buffer.
  TBitmap picture;
  if (!canvas || !Render(picture, TBackdrop::White)) return;
  FBoxes.PaintTo(picture.GetCanvas());
  canvas->Draw({}, picture);
}

void TOVGraph::DrawGraphToCanvas(TCanvas* canvas) {
  if (canvas) DrawBareGraphs(canvas, FModel);
}

void TOVGraph::DrawGraphTo3(TCanvas* canvas, const TRect& rect, int penWidth) {
  if (!canvas || rect.IsEmpty() || FModel.Layout.Size.IsEmpty()) return;
  const TWeak<TOVGraph> self = this;
  ResetFlatAxes();
  // Density is judged for the page, whose rectangle and pen differ from the screen's. Drawing uses
  // a second painter, made after the ranges may have changed.
  if (TPagePainter(canvas, FModel, rect, penWidth).IsGridTooDense() && ReturnToAutoScaling()) {
    GetVisible() ? ReInit() : LayOut();  // either way, the new ranges get their ticks
  }
  if (self) TPagePainter(canvas, FModel, rect, penWidth).Draw(FLabelBoxes);
}

// Labels and areas

void TOVGraph::DrawLabels() {
  // Without runs the kind is lkNone, so the host is not asked for labels, but Arrange is still
  // called. For lkHost the event comes first, and Arrange follows only if Fire returns true.
  const auto kind = FModel.Data->Runs.empty() ? lkNone : static_cast<TLabelKind>(FLabelType);
  if (kind != lkHost || Fire(OnUpdateCustomLabels, this)) FLabels.Arrange(kind);
}

void TOVGraph::CalcAreaUnderCurve() { MeasureAreas(FModel); }

void TOVGraph::DrawAreas(int graph, TCanvas* canvas) const {
  if (canvas) FillAreas(canvas, FModel, graph);
}
