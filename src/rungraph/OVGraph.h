// The run graph: up to twelve dynamometer runs on up to three stacked graphs, each with a left and
// a right Y axis, over one X axis. The host fills the container that GetData gives it.
//
// This class is the front: it publishes the properties, fires the events and orders the steps of a
// drawing. The state is in TGraphModel, and the work is done in the folders beside this file. An
// index that names no run, axis, graph or slot reads as nothing and changes nothing.
#pragma once

#include <memory>
#include <span>

#include "platform/graphics/Metafile.h"
#include "rungraph/GraphModel.h"
#include "rungraph/Palette.h"
#include "rungraph/boxes/FloatingBoxes.h"
#include "rungraph/channels/ChannelSelector.h"
#include "rungraph/drawing/ScreenPainter.h"
#include "rungraph/interaction/GraphMouse.h"
#include "rungraph/labels/LabelArranger.h"
#include "rungraph/runs/RunRoster.h"

using TLabelClickEvent = std::function<void(TObject* sender, int errorCode)>;
using TPermissionsEvent = std::function<void(TObject* sender, TGphData* data)>;

class TOVGraph : public TCustomControl, public TGraphFields {
 public:
  explicit TOVGraph(TComponent* owner);
  TOVGraph(TComponent* owner, std::unique_ptr<TGphData> data);
  ~TOVGraph() override;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Reads the user's settings, takes the run list over and creates the floating boxes. A host that
  // builds the graph in code calls this itself, once the properties are set.
  void Loaded() override;

  // Properties with an effect; those without one are in TGraphFields.
  const TGraphLook& GetLook() const { return FModel.Look; }
  void SetColorBackground(TColor color) { SetLook(FModel.Look.ColorBackground, color); }
  void SetColorFade(TColor color) { SetLook(FModel.Look.ColorFade, color); }
  void SetColorFrame(TColor color) { SetLook(FModel.Look.ColorFrame, color); }
  void SetColorGrid(TColor color) { SetLook(FModel.Look.ColorGrid, color); }
  void SetColorTickMarks(TColor color) { SetLook(FModel.Look.ColorTickMarks, color); }
  void SetColorGraph(TColor color) { SetLook(FModel.Look.ColorGraph, color); }
  void SetColorShadow(TColor color) { SetLook(FModel.Look.ColorShadow, color); }
  void SetColorBorder(TColor color);
  // These five also colour their font.
  void SetColorAxisLabel(TColor color);
  void SetColorAxisScale(TColor color);
  void SetColorMainTitle(TColor color);
  void SetColorSubTitle(TColor color);
  void SetColorBottomTitle(TColor color);
  void SetShowGraphBmp(bool show) { SetLook(FModel.Look.ShowGraphBmp, show); }
  void SetShowTickarks(bool show) { SetLook(FModel.Look.ShowTickarks, show); }
  void SetShowShadow(bool show) { SetLook(FModel.Look.ShowShadow, show); }
  void SetShowAFRBaseline(bool show);
  void SetAFRBaseline(float ratio);

  int GetNumGraphs() const { return FModel.Layout.NumGraphs; }
  void SetNumGraphs(int count);
  float GetRatio(int graph) const { return FModel.Ratios.Get(graph); }
  void SetRatio(int graph, float ratio) { FModel.Ratios.Set(graph, ratio); }
  int GetLabelType() const { return FLabelType; }
  void SetLabelType(int type);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool readOnly);

  // Scales. None of the setters redraws.
  bool GetAutoScaling() const { return FModel.Scales.Options.AutoScaling; }
  void SetAutoScale(bool on);
  bool GetSnapToScale() const { return FModel.Scales.Options.SnapToScale; }
  void SetSnapToScale(bool on);
  bool GetForceScale() const { return FModel.Scales.Options.ForceScale; }
  void SetForceScale(bool on);
  bool GetShowNegative() const { return FModel.Scales.Options.ShowNegative; }
  void SetShowNegative(bool show);
  int GetBuffer() const { return FModel.Scales.Options.Buffer; }
  void SetBuffer(int percent);
  void ResetScale();
  void manScale(int axis, TAxisRange range);

  // Texts.
  void LoadStrings();
  AnsiString GetGraphString(int index) const { return FModel.Texts[index]; }
  AnsiString GetIDLabel(int index) const { return ItemOr(FIDLabels, index); }
  void SetIDLabel(int index, const AnsiString& text);

  // Drawing. Both do nothing while the control is hidden.
  void DrawGraph();
  // Also reloads the texts and rebuilds the swatches and the quick-move box. Always true.
  bool ReInit();
  // The last drawing, without the bottom title and whatever floats over the graphs.
  const TBitmap& GetPicture() const { return FBackBuffer; }
  TPalette GetPalette() const { return LoadPalette("orvita95.pal"); }
  TPoint Graph2Screen(int axis, double x, double y) const;
  // A cursor at `x`, with the bare values that the last drawing collected and did not show itself.
  void addDataLabel(TCanvas* canvas, double x);

  // Runs. Adding or deleting one does not redraw.
  TGphData* GetData() const { return FModel.Data.get(); }
  // The run list, the slots and the axes stay as they are.
  void SetData(std::unique_ptr<TGphData> data) { FRuns.SetData(std::move(data)); }
  void DeleteRun(int index) { FRuns.DeleteRun(index); }
  void DoLVIcons() { FRuns.GetList().DoLVIcons(); }
  // Fires OnRequestPermissions. False when the handler destroyed the graph.
  bool GetPermissions() { return Fire(OnRequestPermissions, this, GetData()); }

  // Colour slots. New default colours reach the lines at the next ResetColors.
  void setDefaultColors() { FModel.Slots.setDefaultColors(); }
  void setBWColors() { FModel.Slots.setBWColors(); }
  void ResetColors();
  void ResetStyles();
  TColor GetLineColor(int slot, int side) const { return FModel.Slots.GetLineColor(slot, side); }
  TColor GetDefaultColor(int slot, int side) const;
  bool GetColorAvailable(int slot) const { return FModel.Slots.IsFree(slot); }
  bool DipPen(int slot, int side, TPen* pen) const;
  // Its Color is the run's slot number.
  TPen* GetDataPen(int run, int pen) const;
  // The colour goes to that side of the run's slot, whose number the run's pen keeps.
  void SetDataPen(int run, int pen, const TPen& value);
  void SetPenState(int run, int pen, int state);

  // Channels.
  TPopupMenu* initAxisMenus() { return FChannels.initAxisMenus(); }
  void SetAxisCaption(int axis) { FChannels.SetAxisCaption(axis); }
  void SetAxisBtnTags() { FModel.AxisButtons.SetEntriesFrom(*FModel.Data); }
  // The ids of the X axis and then of the Y axes. Axes beyond them get the ids given before.
  void SetAxisChannels(std::span<const std::uint32_t> ids) { FChannels.SetAxisChannels(ids); }
  bool ValidAxes() const { return FModel.ValidAxes(); }
  bool ValidateSelections() const { return false; }
  TFoundChannel ChannelByID(int run, std::uint32_t id, std::uint32_t subId) const;
  // Asks the host for a channel that the run lacks.
  TChannel* GetChannel(int run, std::uint32_t id, std::uint32_t subId);
  void GetRpmGears() { FChannels.GetRpmGears(); }

  // The view. The drags are measured from the last press of the left button.
  void UpdateZoom() { FZoom.UpdateZoom(); }
  void Unzoom() { FZoom.Unzoom(); }
  void Rezoom() { FZoom.Rezoom(); }
  void BoxZoom(TPoint corner, TPoint opposite) { FMouse.BoxZoom(corner, opposite); }
  void Pan(TPoint to) { FMouse.Pan(to); }
  void Offset(TPoint to) { FMouse.Offset(to); }
  void Zoom(int axis, float value) { FZoom.ZoomAxis(axis, FMouse.GetPressPoint(), value); }
  void ManualMove(int axis, float value) { FZoom.MoveAxis(axis, FMouse.GetPressPoint(), value); }
  void DragSplit(int split, int y) { FMouse.DragSplit(split, y); }

  // What is at a point; -1 for no graph or axis.
  int GetInBox(TPoint point) const { return FModel.Layout.GraphAt(point); }
  int getMouseAxisOnly(TPoint point) const { return FModel.Layout.AxisAt(point); }
  bool GetMouseAxis(TPoint point, int& axis, float& value) const;
  double Position(int axis, int pixel) const { return FZoom.Position(axis, pixel); }
  double fullScreenPosition(int axis, int pixel) const;

  // Selecting lines by colour. Here the graphs are numbered from 1.
  bool SelectLine(TColor color, int graph);
  bool CtrlSelectLine(TColor color, int graph);
  void UnselectAll();

  // Labels. The new box is hidden and empty; LabelType 4 places it and leaves the rest to the host.
  TMultiLabel* AddLabel() { return FLabelBoxes.Add(); }
  void DrawLabels();
  AnsiString GetConditionsString(int run) const { return ConditionsText(FModel, run); }

  // Areas. After GetAreaUnderCurve, the next two clicks in a graph place the bounds.
  void GetAreaUnderCurve() { FModel.Area.Start(); }
  void CalcAreaUnderCurve();
  // With the graph's top-left corner at the canvas's origin.
  void DrawAreas(int graph, TCanvas* canvas) const;

  // Null until the graph has been loaded, and in the designer.
  TQMBox* GetQuickMoveBox() const { return FBoxes.GetQuickMoveBox(); }
  TMagBox* GetMagBox() const { return FBoxes.GetMagBox(); }

  // Export, at the control's size: with and without what floats over the graphs.
  TMetafile Metafile();
  void DrawGraphTo(TCanvas* canvas);
  // The scales and the lines alone, 150 pixels inside the canvas's edges.
  void DrawGraphToCanvas(TCanvas* canvas);
  // Everything, scaled into the rectangle. Nothing until the control has been drawn.
  void DrawGraphTo3(TCanvas* canvas, const TRect& rect, int penWidth);

  // Hosts may call these four, to no effect.
  void Unselect(int) {}
  void NoneSelected(TObject*) {}
  void DrawGraphTo2(TCanvas*, const TRect&) {}
  void DrawAxisLabelsTo(TCanvas*, const TRect&) {}

  // For the graph's own collaborators and boxes.
  TGraphModel& GetModel() { return FModel; }
  const TGraphModel& GetModel() const { return FModel; }
  const TLabelBoxes& GetLabelBoxes() const { return FLabelBoxes; }
  const TImageList* GetRunImages() const { return FRuns.GetList().GetRunImages(); }
  bool RequestData() { return Fire(OnRequestData, this); }  // false as for GetPermissions
  void CalcAllExtents();
  void UpdateGearRatios() { FRuns.GetList().UpdateGearRatios(); }
  void DrawQuickMove() { FBoxes.DrawQuickMove(); }
  void RunsChanged() { FBoxes.RunsChanged(); }

  TNotifyEvent OnAutoScalingChange;
  TNotifyEvent OnForceScaleChange;
  TNotifyEvent OnSnapToScaleChange;
  TNotifyEvent OnUpdateCustomLabels;
  TNotifyEvent OnRequestData;  // the host is to fill Lines and PlotLine for the channels chosen
  TPermissionsEvent OnRequestPermissions;
  TLabelClickEvent OnLabelClick;  // never fired
  TLoadStringsEvent FLoadStringsHook;
  bool FSmileMode = false;  // see TScreenPainter::LoadSmile

 protected:
  // The mouse and key handlers replace the platform's, so OnMouseDown and its kin are not fired.
  void WMMouseMove(const TWMMouse& message) override;
  void WMLButtonDown(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void CMMouseLeave() override;
  void CMWantSpecialKey(TCMWantSpecialKey& message) override { message.Result = true; }
  void KeyDown(TKey& key, TShiftState shift) override;
  void WMSize() override;
  void WMEraseBkgnd() override {}
  void Paint() override;

 private:
  template <class Value>
  void SetLook(Value& field, Value value) {
    field = value;
    if (!IsStreaming()) DrawGraph();
  }
  bool IsStreaming() const { return IsLoading() && !IsDesigning(); }
  std::vector<bool> FindOwnParts(const std::vector<TFileEntry>& entries) const override;

  // These answer false when a handler destroyed the graph.
  bool Render(TBitmap& picture, TBackdrop backdrop);
  bool LayOut();
  bool ReturnToAutoScaling();
  void ResetFlatAxes();
  void DrawCursor(TCanvas* canvas);
  void Present();

  TGraphModel FModel{*this, *this};
  TRunRoster FRuns{*this, FModel};
  TChannelSelector FChannels{*this, FModel};
  TGraphZoom FZoom{*this, FModel};
  TGraphMouse FMouse{*this, FModel, FZoom};
  TLabelBoxes FLabelBoxes{*this, [this](TObject*) { FMouse.ForgetHover(); }};
  TLabelArranger FLabels{FLabelBoxes, FModel};
  TFloatingBoxes FBoxes{*this};
  TScreenPainter FPainter{FModel};
  TBitmap FBackBuffer;
  bool FPictureIsStale = true;  // a change has not been drawn, so the next paint draws afresh

  std::array<AnsiString, 3> FIDLabels;
  int FLabelType = lkNone;
  bool FReadOnly = false;
};
