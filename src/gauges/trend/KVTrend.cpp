/*
 * Draws the chart inside three rings, and keeps both fonts in proportion to the shorter side.
 * RecordRatio notes a font's share when the chart is built or loaded or a font changes, and WMSize
 * turns the shares back into heights before it redraws.
 */
#include "gauges/trend/KVTrend.h"

#include "platform/ui/model/Publish.h"

namespace {

constexpr TTrendTraits kTraits{.MaxLines = 20,
                               .Capacity = 10000,
                               .Narrow = DoublePrecision,
                               .BandDarkening = 0.5,
                               .ReordersNarrowPlot = true,
                               .LineOverhang = 0};

}  // namespace

TKVTrend::TKVTrend(TComponent* owner) : TKVCustomTrend(owner, kTraits) {
  FLook.ColorBorder = clSilver;
  FColorAlarmOff = clBlack;
  RecordRatio(FLook.LabelValueFont);
  RecordRatio(FLook.TitleFont);
}

const TClassInfo& TKVTrend::Class() {
  using T = TKVTrend;
  static const TClassInfo info =
      Publish<T>("TKVTrend", TKVCustomTrend::Class())
          .Property("SizeSelect", &T::GetSizeSelect, &T::SetSizeSel)
          .Property("ColorSelectOn", &T::GetColorSelectOn, &T::SetClrSelOn, clWhite)
          .Property("ColorSelectOff", &T::GetColorSelectOff, &T::SetClrSelOf, clGray)
          .Property("ShowSelectRing", &T::GetShowSelectRing, &T::SetSelectOn, false);
  return info;
}

void TKVTrend::DrawPicture() {
  TCanvas* canvas = StartDrawing();
  const TRect face =
      DrawRings(FBackBitmap.GetRect(), {{GetAlarmColor(), GetRingWidth(FSizeAlarm)},
                                        {GetSelectColor(), GetRingWidth(FSizeSelect)},
                                        {FLook.ColorBorder, GetFrameBandWidth()}});
  DrawChart(canvas, face);
  Invalidate();
}

TColor TKVTrend::GetSelectColor() const {
  if (FShowAlarmRing) return FColorAlarmOn;
  return FShowSelectRing ? FColorSelectOn : FColorSelectOff;
}

void TKVTrend::Loaded() {
  RecordRatio(FLook.LabelValueFont);
  RecordRatio(FLook.TitleFont);
  TKVCustomTrend::Loaded();
}

void TKVTrend::FontChanged(const TFont& font) {
  RecordRatio(font);
  DrawMainGauge();
}

void TKVTrend::RecordRatio(const TFont& font) {
  // A chart without a size would divide by zero, so the ratio noted before stays.
  if (GetShorterSide() == 0) return;
  // The font is told by its address, so callers must pass the member itself; a copy would count as
  // the title font.
  double& ratio = &font == &FLook.LabelValueFont ? FLabelFontRatio : FTitleFontRatio;
  ratio = static_cast<double>(font.Height) / GetShorterSide();
}

void TKVTrend::WMSize() {
  // A label font 30 high on a side of 300 has a ratio of 0.1 and becomes 45 high at 450.
  FLook.LabelValueFont.Height = Round(GetShorterSide() * FLabelFontRatio);
  FLook.TitleFont.Height = Round(GetShorterSide() * FTitleFontRatio);
  DrawMainGauge();
}

THitTest TKVTrend::ResolveHitTest(TPoint position) {
  if (GetBorderActive()) FShowSelectRing = true;
  return TKVCustomTrend::ResolveHitTest(position);
}

void TKVTrend::WMLButtonDown(const TWMMouse& message) {
  // The set must hold the left button alone, so a click with Shift or Ctrl down starts no
  // tracking.
  if (message.Keys == TShiftState{ssLeft}) StartTracking(tmNone);
  TCustomControl::WMLButtonDown(message);
}

// The chart is not kept inside its parent, and never fires OnMouseMove.
void TKVTrend::WMMouseMove(const TWMMouse& message) {
  if (!IsTracking(message)) return;
  // If the chart is destroyed while it moves, the weak reference is empty and UpdateParent is
  // skipped.
  const TWeak<TKVTrend> self = this;
  SetBoundsRect(GetTrackedBounds());
  if (self) UpdateParent();
}
