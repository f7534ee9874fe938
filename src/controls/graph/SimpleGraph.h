// An x-y line graph with one Y scale for each named axis. The user can point at a data point, drag
// its Y value, and click a right-hand axis to make it the primary one.
#pragma once

#include "controls/graph/Axes.h"
#include "controls/graph/Data.h"
#include "controls/skin/BevelledControl.h"
#include "controls/skin/Skinned.h"

class TSimpleGraph : public TSkinned<TBevelledControl> {
 public:
  using PointRef = simple_graph::PointRef;
  using TCanDragDataPointEvent =
      std::function<void(TObject* sender, int lineIdx, int pointIdx, float& newValue)>;

  explicit TSimpleGraph(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Copies the points, and answers the series' index. Two valid bounds replace those that the
  // axis's earlier series gave it.
  int AddData(const float* x, const float* y, int count, TColor color, int width,
              const AnsiString& axisName, void* tag, float yMax = TGraphPoints::kInvalid,
              float yMin = TGraphPoints::kInvalid);
  void ClearData();
  // Each removes every series that matches.
  void RemoveData(int seriesId);
  void RemoveData(void* tag);
  // Removes a whole series, and does not repaint.
  void DeleteGraphPoint(int index) { FData.Delete(index); }

  const simple_graph::Data& GetData() const { return FData; }
  TGraphPoints* GetPointsByIndex(int index) const { return FData.GetSeries(index); }
  // Infinity where the series has no value.
  float GetValueAtX(float x, int index) const;
  int GetYAxis(const AnsiString& name, TColor color) { return FData.UseAxis(name, color); }
  void SetAxisBounds(int index) { FData.SetAxisBounds(index); }
  void UpdateGraphedIndexes() { FData.UpdateDrawnAxes(); }
  void SetScale() { FData.UpdateXRange(); }

  static int CalcScaleIndex(float min, float max, float pixels);
  static float Distance(float x1, float y1, float x2, float y2);

  // The margin on each side of the X data, in percent from 0 to 40.
  int GetDataBorder() const { return Round(FData.GetXMargin() * 100.0); }
  void SetDataBorder(int percent);
  int GetRadius() const { return FRadius; }  // of the plot's corners
  void SetRadius(int radius) { Refresh(FRadius, radius); }
  const TFont& GetAxisFont() const { return FAxisFont; }
  void SetAxisFont(const TFont& font);
  const AnsiString& GetTitle() const { return FTitle; }
  void SetTitle(const AnsiString& title) { Refresh(FTitle, title); }
  const AnsiString& GetXAxisName() const { return FXAxisName; }
  void SetXAxisName(const AnsiString& name) { Refresh(FXAxisName, name); }
  bool GetTrackData() const { return FTrackData; }  // lets the user drag points
  void SetTrackData(bool track) { Refresh(FTrackData, track); }
  // Nothing is painted until the lock is released.
  void SetLockUpdate(bool lock);

  // These go by the layout of the last paint.
  const TRect& GetPlotRect() const { return FPlot; }
  PointRef GetDataAt(int x, int y) const;
  int GetChannelAt(int x, int y) const;

  // The steps of a paint. They draw on any canvas, and leave its pen, brush and font changed.
  TRect CalcGraphRect(TCanvas* canvas, const TRect& rect) const;
  void DrawTitles(TCanvas* canvas, const TRect& client) const;
  void DrawDataShadows(TCanvas* canvas, const TRect& plot) const;
  void DrawGrid(TCanvas* canvas, const TRect& plot);
  void DrawData(TCanvas* canvas, const TRect& plot) const;
  void DrawDataCallOuts(TCanvas* canvas, const TRect& plot) const;
  void DrawZoomImage(TCanvas* canvas, const TRect& rect);
  // Draws what the control's parent shows behind it, inside the region if there is one.
  static void DrawParentImage(TControl* control, const TRegion* region, TCanvas* canvas);

  // These show from the next paint on.
  bool ShowDataMarkers = false;
  int DataMarkerRadius = 5;
  TColor MajorGridColor = clBlack;
  TColor GraphColor = clWhite;

  // Stored and streamed only.
  int Border = 0;
  TColor MinorGridColor = clGray;

  TCanDragDataPointEvent OnCanDragDataPoint;

 protected:
  void Paint() override;
  void Resize() override {}
  void WMMouseMove(const TWMMouse& message) override;  // not passed on
  void WMLButtonDown(const TWMMouse& message) final { WMMouseDown(message); }
  void WMLButtonUp(const TWMMouse& message) final { WMMouseUp(message); }
  virtual void WMMouseDown(const TWMMouse& message);
  virtual void WMMouseUp(const TWMMouse& message);

 private:
  template <class Value>
  void Refresh(Value& field, const Value& value) {
    if (Change(field, value)) Repaint();
  }

  simple_graph::AxesPainter GetAxesPainter(TCanvas* canvas, int height, int usualHeight) const;
  void DrawPlotFrame(TCanvas* canvas) const;
  void DrawCurves(TCanvas* canvas, const TRect& plot, std::optional<TColor> shadow) const;
  TGraphPoints* GetSelectedSeries() const;
  TGraphPoints* GetDraggedSeries() const;
  void DragTo(int y);
  void FollowCursor();

  simple_graph::Data FData;
  int FRadius = 0;
  TFont FAxisFont;
  AnsiString FTitle;
  AnsiString FXAxisName = "Time";
  bool FTrackData = false;
  bool FLocked = false;

  TBitmap FBmp;
  TRect FPlot;
  int FPrimaryScale = 0;
  PointRef FSelection;
  bool FDragging = false;
  TWeak<TGraphPoints> FDragged;
};
