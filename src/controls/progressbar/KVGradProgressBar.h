// A scale with a highlighted range, ticks, a caption and a caret that the user drags or steps. The
// caret alone shows the value: nothing fills up.
#pragma once

#include "controls/progressbar/ProgressScale.h"
#include "controls/skin/BevelledControl.h"
#include "controls/skin/Skinned.h"

class TKVGradProgressBar : public TSkinned<TBevelledControl> {
 public:
  using TCanDragCaretEvent = std::function<void(TObject* sender, int& newValue)>;

  explicit TKVGradProgressBar(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Not limited to the scale. Every change fires OnClick.
  int GetValueCurrent() const { return FValueCurrent; }
  void SetValueCurrent(int value);
  // A value that would leave the scale empty or inverted is refused.
  int GetValueMax() const { return FValueMax; }
  void SetValueMax(int value);
  int GetValueMin() const { return FValueMin; }
  void SetValueMin(int value);
  TKVBarOrientation GetOrientation() const { return FOrientation; }
  void SetOrientation(TKVBarOrientation orientation);

  bool GetDrawBorder() const { return FDrawBorder; }
  void SetDrawBorder(bool draw) { Restyle(FDrawBorder, draw); }
  TColor GetColorBorder() const { return FColors.Border; }
  void SetColorBorder(TColor color) { Restyle(FColors.Border, color); }

  // The range band. Its gVertical gradient runs across the band, however the bar stands.
  bool GetShowBar() const { return FShowBar; }
  void SetShowBar(bool show) { Restyle(FShowBar, show); }
  int GetRangeStart() const { return FRangeStart; }
  void SetRangeStart(int value) { Restyle(FRangeStart, value); }
  int GetRangeStop() const { return FRangeStop; }
  void SetRangeStop(int value) { Restyle(FRangeStop, value); }
  TColor GetColorRange() const { return FColorRange; }
  void SetColorRange(TColor color) { Restyle(FColorRange, color); }
  GradDir GetBarGradDir() const { return FBarGradDir; }
  void SetBarGradDir(GradDir direction) { Restyle(FBarGradDir, direction); }

  bool GetShowTicks() const { return FShowTicks; }
  void SetShowTicks(bool show) { Recompose(FShowTicks, show); }
  TColor GetTickColor() const { return FTickColor; }
  void SetTickColor(TColor color) { Recompose(FTickColor, color); }
  int GetTickFreq() const { return FTickFreq; }  // 0 or less draws no ticks
  void SetTickFreq(int frequency) { Recompose(FTickFreq, frequency); }
  int GetTickCount() const { return FTickCount; }  // stored and streamed only
  void SetTickCount(int count) { Recompose(FTickCount, count); }

  // A hidden caret can still be dragged from where it was last drawn.
  bool GetShowCarret() const { return FShowCarret; }
  void SetShowCarret(bool show) { Recompose(FShowCarret, show); }
  TColor GetColorMarkerDark() const { return FColorMarkerDark; }
  void SetColorMarkerDark(TColor color) { Recompose(FColorMarkerDark, color); }
  TColor GetColorMarkerLight() const { return FColorMarkerLight; }
  void SetColorMarkerLight(TColor color) { Recompose(FColorMarkerLight, color); }

  void BuildBmp(TBitmap* bitmap);
  void BuildBackBmp(TBitmap* bitmap);
  // Answers the bar's rectangle, which the four operations after it take.
  TRect DrawBackground(TCanvas* canvas, TRect rect) const;
  void DrawBar(TCanvas* canvas, const TRect& bar) const;
  void DrawTicks(TCanvas* canvas, const TRect& bar) const;
  void DrawCaption(TCanvas* canvas, const TRect& bar) const;
  void DrawMarker(TCanvas* canvas, const TRect& bar);

  int StepSize = 5;  // of a press held beside the caret

  // Both are fired by a drag only.
  TCanDragCaretEvent OnCanDragCaret;
  TNotifyEvent OnChange;

 protected:
  void Loaded() override;
  void Paint() override;
  void SkinChanged() override;
  void BevelsChanged() override { SkinChanged(); }
  void CMTextChanged() override;
  void CMFontChanged() override { CMTextChanged(); }
  // A press beside the caret returns only once the button is up, and serves events meanwhile.
  void MouseDown(TMouseButton button, TShiftState shift, TPoint position) override;
  void MouseMove(TShiftState shift, TPoint position) override;
  void MouseUp(TMouseButton button, TShiftState shift, TPoint position) override;

 private:
  // Stores a property that leaves the background as it is.
  template <class Value>
  void Recompose(Value& field, Value value) {
    if (Change(field, value)) Rebuild();
  }
  void Rebuild();

  TProgressScale GetScale(const TRect& bar) const;
  GradKind GetFill(GradDir direction) const;
  void StepWhileHeld(TPoint pressed, bool fine);
  void StepTowards(TPoint pressed, int step);
  void DragTo(TPoint position);

  int FValueCurrent = 50;
  int FValueMax = 100;
  int FValueMin = 0;
  std::optional<int> FLoadedValueMax;  // as read from a form, which gives ValueMin only afterwards
  TKVBarOrientation FOrientation = kvboHorz;
  bool FDrawBorder = false;

  bool FShowBar = true;
  int FRangeStart = 25;
  int FRangeStop = 75;
  TColor FColorRange = clActiveCaption;
  GradDir FBarGradDir = GradDir::gVertical;

  bool FShowTicks = true;
  TColor FTickColor = clBlack;
  int FTickFreq = 10;
  int FTickCount = 10;

  bool FShowCarret = true;
  TColor FColorMarkerDark = clBackground;
  TColor FColorMarkerLight = clBackground;

  TBitmap FBackBmp;  // the face, its edges and the range band
  TBitmap FBmp;      // that, with the ticks, the caption and the caret
  bool FBackDirty = false;
  TRect FBarRect;
  TRect FCaretRect;
  bool FHolding = false;
  bool FDragging = false;
};
