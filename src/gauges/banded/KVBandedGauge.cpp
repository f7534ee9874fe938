/*
 * Holds the look of a banded gauge, publishes it as properties and gives the steps for drawing the
 * frame and the readouts. The threshold setters switch off thresholds that would break the rising
 * order, then redraw. Drawing goes to the back bitmap: StartDrawing must first fit it to the
 * client size, since the frame is measured from it. DrawBarFrame works out the widths,
 * DrawGripsAndFrame places the rings, and DrawRings answers the area left inside for the rest of
 * the picture.
 */
#include "gauges/banded/KVBandedGauge.h"

#include "common/Rounding.h"
#include "platform/ui/model/Publish.h"

// The wider the scale, the fewer the decimals: 0 to 100 shows none, 0 to 8 shows one, and 0 to 1
// shows three.
const char* ReadoutFormatFor(double minimum, double maximum) {
  if (maximum >= 100 || minimum <= -100) return "#0";
  return maximum > 1 || minimum < -1 ? "#0.0" : ".000";
}

TKVBandedGauge::TKVBandedGauge(TComponent* owner) : TKVMainGauge(owner) {
  FMaximumValue = 8;
  FMarkerColor = clWhite;
  FColorAlarmOn = clRed;
  FColorAlarmOff = clWhite;
  SetAveraging(1);
}

TKVBandedGauge::TKVBandedGauge(TComponent* owner, const TKVBandedGauge& source)
    : TKVMainGauge(owner, source),
      FLook(source.FLook),
      FSizeAlarm(source.FSizeAlarm),
      FShowDigitalDisp(source.FShowDigitalDisp) {}

const TClassInfo& TKVBandedGauge::Class() {
  using T = TKVBandedGauge;
  // Built once, at the first call, on top of the base class's own table.
  static const TClassInfo info =
      Publish<T>("TKVBandedGauge", TKVMainGauge::Class())
          .Property("SizeAlarm", &T::GetSizeAlarm, &T::SetSizeAlm)
          .Property("Range1", &T::GetRange1, &T::SetRng1)
          .Property("Range2", &T::GetRange2, &T::SetRng2)
          .Property("Range3", &T::GetRange3, &T::SetRng3)
          .Property("NeedleSize", &T::GetNeedleSize, &T::SetNdlSize, 1)
          .Property("LabelValueFont", &T::GetLabelValueFont, &T::SetLblValFont)
          .Property("TitleFont", &T::GetTitleFont, &T::SetTtlFont)
          .Property("ColorBorder", &T::GetColorBorder, &T::SetClrBorder, clSilver)
          .Property("ColorInside", &T::GetColorInside, &T::SetClrInside, clBlack)
          .Property("Color1", &T::GetColor1, &T::SetClr1, clGreen)
          .Property("Color2", &T::GetColor2, &T::SetClr2, clYellow)
          .Property("Color3", &T::GetColor3, &T::SetClr3, clRed)
          .Property("Color4", &T::GetColor4, &T::SetClr4, clRed)
          .Property("ColorTickMarks", &T::GetColorTickMarks, &T::SetClrTicks, clWhite)
          .Property("ColorNeedle", &T::GetColorNeedle, &T::SetClrNdl, clWhite)
          .Property("MarkerColor", &T::GetMarkerColor, &T::SetClrMrker, clWhite)
          .Property("ShowDigitalDisp", &T::GetShowDigitalDisp, &T::SetShwDigital, true)
          .Object("DigitalDisplay", &T::GetDigitalDisplay);
  return info;
}

void TKVBandedGauge::SetRng1(double threshold) {
  // The names refer to the stored array, so assigning to them changes the look.
  auto& [first, second, third] = FLook.Thresholds;
  first = Narrow(threshold);
  // Raising the first of 2, 4, 6 to 5 switches off the second, and the third with it, although 6
  // is still above 5. Without an off value nothing is adjusted.
  if (const auto off = GetOffThreshold(); off && second < first) second = third = *off;
  DrawMainGauge();
}

void TKVBandedGauge::SetRng2(double threshold) {
  auto& [first, second, third] = FLook.Thresholds;
  second = Narrow(threshold);
  if (const auto off = GetOffThreshold()) {
    if (second < first) second = *off;
    // Compares with the second as it now stands. On a scale from 0 with 2, 4, 6, a second of 7
    // switches off the third, while a second of 1 is itself switched off and the 6 stays.
    if (third < second) third = *off;
  }
  DrawMainGauge();
}

void TKVBandedGauge::SetRng3(double threshold) {
  auto& [first, second, third] = FLook.Thresholds;
  third = Narrow(threshold);
  // The first is compared as well, because a second that is switched off lies too low to catch a
  // third below the first.
  if (const auto off = GetOffThreshold(); off && (third < first || third < second)) third = *off;
  DrawMainGauge();
}

void TKVBandedGauge::SetLblValFont(const TFont& font) {
  FLook.LabelValueFont = font;
  FontChanged(FLook.LabelValueFont);
}

void TKVBandedGauge::SetTtlFont(const TFont& font) {
  FLook.TitleFont = font;
  FontChanged(FLook.TitleFont);
}

void TKVBandedGauge::Loaded() {
  TKVMainGauge::Loaded();
  DrawMainGauge();
}

TCanvas* TKVBandedGauge::StartDrawing() {
  FBackBitmap.Reset(GetClientSize());
  return FBackBitmap.GetCanvas();
}

// Goes from the outside in, each ring taking its width off all four sides. Rings of 2, 5 and 2 in
// an area of 100 by 60 leave 82 by 42, which is filled with the inside colour and returned.
TRect TKVBandedGauge::DrawRings(TRect area, std::initializer_list<Ring> rings) {
  TCanvas* canvas = FBackBitmap.GetCanvas();
  for (const Ring& ring : rings) {
    const TRect inside = area.Inflated(-ring.Width, -ring.Width);
    canvas->Brush.SetColor(ring.Color);
    // Cuts the inner part out of the region, so that only the ring itself is painted.
    canvas->FillRegion(TRegion(area) - TRegion(inside));
    area = inside;
  }
  canvas->Brush.SetColor(FLook.ColorInside);
  canvas->FillRect(area);
  return area;
}

TRect TKVBandedGauge::DrawGripsAndFrame(int bandWidth, int alarmWidth) {
  DrawGrips(FBackBitmap.GetCanvas());
  const Ring band{FLook.ColorBorder, bandWidth};
  // The frame starts inside the grips, so it does not paint over them.
  return DrawRings(FBackBitmap.GetRect().Inflated(-FGripSize, -FGripSize),
                   {band, {GetAlarmColor(), alarmWidth}, band});
}

// The border band grows with the size but is at least one pixel: 200 by 100 gives 0.75 and so 1,
// and 1000 by 800 gives 4.5 and so 4. The alarm ring takes half of FSizeAlarm, as a share of the
// shorter side, at each edge.
TRect TKVBandedGauge::DrawBarFrame() {
  const auto [width, height] = FBackBitmap.GetSize();
  return DrawGripsAndFrame(
      std::max(1, Truncate((width * 0.01 + height * 0.01) * 0.25)),
      TruncateToPixel(std::min(width * FSizeAlarm * 0.5, height * FSizeAlarm * 0.5)));
}

void TKVBandedGauge::ShowInsideGrips() {
  SetWindowRegion(GetBorderRegion());
  Invalidate();
}

void TKVBandedGauge::Render(DigitalDisp& readout, const ReadoutScale& scale, double value) const {
  readout.SetSize(scale.Size);
  readout.SetMaxVal(scale.High);
  readout.SetMinVal(scale.Low);
  // The decimals follow the gauge's own range, not the limits in `scale`, so readouts with other
  // limits are formatted alike.
  readout.SetFormatStr(ReadoutFormatFor(FMinimumValue, FMaximumValue));
  // Set last, when the limits and the format for it are in place.
  readout.SetDispVal(value);
}
