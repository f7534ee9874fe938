/*
 * Builds the dial's picture from the bottom up: DrawGauge lays out the geometry and scale, paints
 * the mask and face, and passes on to DrawAlarm, DrawMarker and DrawNeedle, each of which copies
 * or covers what lies below it and calls the next. A setter enters this chain at the lowest layer
 * it affects. FDrawn guards the chain: while it is false the later steps return at once, and the
 * next value set brings a full drawing. Values read from a form are stored raw until FinishLoading
 * has a scale to confine them to.
 */
#include "gauges/dial/Dial.h"

#include <cmath>

#include "common/Rounding.h"

namespace {

constexpr double kReadoutHeight = 0.1;

bool ChangeDiameter(double& field, double size) {
  // NaN needs its own test because std::clamp would let it through. The clamped size is what gets
  // compared, so 2.5 on a field that holds 2 changes nothing.
  return !std::isnan(size) && Change(field, std::clamp(size, 0.0, 2.0));
}

}  // namespace

TDial::TDial(TWinControl& control, const TDialTraits& traits, std::unique_ptr<TNeedle> needle)
    : FControl(control), FTraits(traits), FNeedle(std::move(needle)) {
  // The read-out and the needle get their first settings before their handlers, so these start no
  // drawing. The handlers hold `this`, which stays valid because a dial cannot be copied.
  FReadout.SetFFracHeight(kReadoutHeight);
  FReadout.OnChange = [this](TObject*) { Redraw7Seg(); };
  // The needle keeps this reach when the arcs are later moved.
  FNeedle->SetOutRad(FSettings.Sizes.ArcExtent * 0.5);
  FNeedle->OnNeedleChange = [this](TObject*) { RedrawNeedle(); };
  FNeedle->OnHubChange = [this](TObject*) { RedrawGauge(); };
}

// While a form is read the scale is not yet the form's, so FinishLoading confines its values.
void TDial::SetValue(double value) {
  const bool loading = FControl.IsLoading();
  // Smoothing comes before the test for an unchanged value, so that a repeated value still counts
  // towards the mean. Values read from a form stay out of it.
  if (!loading) value = Smoothed(value);
  if (std::isnan(value) || value == FSettings.DisplayValue) return;
  FSettings.DisplayValue = loading ? value : FScale.Confine(value);
  FDrawn ? DrawNeedle() : DrawGauge();
}

void TDial::SetMrkerVal(double value) {
  if (std::isnan(value) || value == FSettings.MarkerValue) return;
  FSettings.MarkerValue = FControl.IsLoading() ? value : ConfineMarker(value);
  // A hidden marker only has its value stored; SetMrkerOn draws it there later.
  if (FSettings.ShowMarker && FDrawn) FTraits.MarkerRedrawsAll ? DrawGauge() : DrawMarker();
}

double TDial::ConfineMarker(double value) const {
  // The low end is applied last, so it wins should the maximum lie below it.
  return std::max(std::min(value, GetFrame().MaximumValue), FScale.LoEndVal);
}

void TDial::FinishLoading() {
  // The ratios must be taken first, since LayOut replaces the fonts by scaled ones and the form's
  // heights would be lost. LayOut in turn must come before the two values are confined, as it
  // computes the scale.
  RecordFontRatios();
  LayOut();
  FSettings.DisplayValue = FScale.Confine(FSettings.DisplayValue);
  FSettings.MarkerValue = ConfineMarker(FSettings.MarkerValue);
  DrawMarker();
}

void TDial::SetGaugeMode(TGaugeModeType mode) {
  if (!Change(FSettings.Mode, mode)) return;
  FSettings.Sweep = mode == gmHalf ? kHalfSweep : kFullSweep;
  RedrawGauge();
}

void TDial::SetRingDiameter(double& field, double size) {
  // The rings lie in the base layer, so the face layer can stay as it is.
  if (ChangeDiameter(field, size) && MayDraw()) DrawAlarm();
}

void TDial::SetFaceDiameter(double& field, double size) {
  if (ChangeDiameter(field, size)) RedrawGauge();
}

void TDial::SetHHMult(double depth) {
  if (!std::isnan(depth)) SetAndRedraw(FSettings.Sizes.HalfRect, depth);
}

// A form's height keeps its sign, as FinishLoading records it: the form may show before that.
void TDial::SetDialFont(TDialFont& field, const TFont& font) {
  field.Font = font;
  // An area of 0 would divide by zero, so the old ratio is kept. A height of -12 in an area of 120
  // is recorded as 0.1, or as -0.1 while a form is read.
  if (const double area = MeasureResizeArea(); area != 0) {
    field.Ratio = (FControl.IsLoading() ? font.Height : std::fabs(font.Height)) / area;
  }
  RedrawGauge();
}

void TDial::RecordFontRatios() {
  const double area = MeasureResizeArea();
  if (area == 0) return;
  for (TDialFont* font : GetFonts()) font->Ratio = font->Font.Height / area;
}

std::array<TDialFont*, 3> TDial::GetFonts() {
  return {&FSettings.LabelFont, &FSettings.UpperFont, &FSettings.LowerFont};
}

void TDial::SetClrBkgnd(TColor color) {
  if (Change(FSettings.Colors.Background, color) && MayDraw()) DrawGauge();
}

void TDial::SetClrHiCtn(TColor color) {
  // The arc's visibility matters only while a designer reads a form. The face is outdated in any
  // case, so a drawing held back now is made up for later.
  if (Change(FSettings.Colors.HiCaution, color)) Outdate(MayDraw(FSettings.ShowHiCautionArc));
}

void TDial::SetClrHiDgr(TColor color) {
  if (Change(FSettings.Colors.HiDanger, color)) Outdate(MayDraw(FSettings.ShowHiDangerArc));
}

void TDial::SetClrVlTic(TColor color) {
  if (!Change(FSettings.Colors.TickMarks, color)) return;
  Outdate(MayDraw(!FTraits.TickColorWaitsInDesigner));
}

void TDial::SetClrAlmOn(TColor color) {
  // The colour of the state not showing is only stored, and SetAlarmOn picks it up when the state
  // changes.
  if (Change(FSettings.Colors.AlarmOn, color) && FSettings.ShowAlarmRing) DrawAlarm();
}

void TDial::SetClrAlmOf(TColor color) {
  if (Change(FSettings.Colors.AlarmOff, color) && !FSettings.ShowAlarmRing) DrawAlarm();
}

void TDial::SetClrMrker(TColor color) {
  if (Change(FSettings.Colors.Marker, color)) DrawMarker();
}

void TDial::SetClrCaption(TColor color) {
  if (Change(FSettings.Colors.Caption, color) && FDrawn) DrawGauge();
}

void TDial::SetEnable7Seg(bool show) {
  if (!Change(FSettings.ShowDigitalDisp, show)) return;
  Outdate(MayDraw() || FTraits.ReadoutSwitchDrawsWhileLoading);
}

void TDial::SetAutoNdlChg(bool automatic) {
  if (Change(FSettings.AutoNeedleColor, automatic)) DrawNeedle();
}

void TDial::SetAlarmOn(bool on) {
  if (Change(FSettings.ShowAlarmRing, on)) DrawAlarm();
}

void TDial::SetMrkerOn(bool show) {
  if (Change(FSettings.ShowMarker, show)) DrawMarker();
}

void TDial::SetTransparent(bool transparent) {
  if (!Change(FSettings.Transparent, transparent)) return;
  // The window stays cut to the old outline until its region is removed. The opposite change needs
  // no step here, because DrawGauge sets the region.
  if (!transparent) FControl.SetWindowRegion(std::nullopt);
  RedrawGauge();
}

void TDial::RedrawNeedle() {
  if (MayDraw()) DrawNeedle();
}

void TDial::Redraw7Seg() {
  if (!FDrawn || !MayDraw()) return;  // the full drawing that is due rebuilds the read-out
  FReadout.Draw7Seg();
  // The output layer holds a copy of the read-out, so it has to be composed again.
  DrawNeedle();
}

// While a form is read, only a designer draws, and only if `inDesigner`.
bool TDial::MayDraw(bool inDesigner) const {
  return !FControl.IsLoading() || (FControl.IsDesigning() && inDesigner);
}

void TDial::Outdate(bool draw) {
  // Cleared even when nothing is drawn now, so that SetValue does not put a needle on an old face.
  FDrawn = false;
  if (draw) DrawGauge();
}

// Always of the shorter side, although a half dial is drawn larger than that.
double TDial::MeasureResizeArea() const {
  // A control of 200 by 120 with a border of 5 gives 110.
  return std::min(FControl.GetWidth(), FControl.GetHeight()) - 2.0 * GetFrame().BorderSize;
}

void TDial::DrawGauge() {
  // Until this is set again, change notices from the read-out end in Redraw7Seg without drawing on
  // half-built layers.
  FDrawn = false;
  // The read-out takes its size, format and limits from this layout, so it is placed afterwards.
  LayOut();
  if (FSettings.ShowDigitalDisp) PlaceReadout();
  for (TBitmap* layer : {&FDialMask, &FFaceLayer, &FBaseLayer, &FMarkerLayer, &FOutputLayer}) {
    layer->Reset(FControl.GetClientSize());
  }

  FDialMask.GetCanvas()->Pen.Width = FGeometry.RingPenWidth;
  GetPainter().DrawDisc(FDialMask.GetCanvas(), FSettings.Sizes.OutDiameter, clBlack);
  DrawFaceGround(FFaceLayer.GetCanvas());
  GetPainter().DrawFace(&FFaceLayer, FTraits.Face, *FNeedle);

  // Must be set before DrawAlarm, which would otherwise return at once and leave the layers above
  // empty.
  FDrawn = true;
  DrawAlarm();
  if (FSettings.Transparent) FControl.SetWindowRegion(GetOutline());
}

void TDial::LayOut() {
  const Frame frame = GetFrame();
  // The fonts are scaled before the labels are measured, and the geometry is computed before the
  // scale, which needs its middle radius.
  for (TDialFont* font : GetFonts()) font->Font = font->ScaledTo(MeasureResizeArea());
  FGeometry = TDialGeometry(FControl.GetClientSize(), frame.BorderSize, FSettings, FTraits.Pixels);

  const auto labelSize = [&](std::string_view label) {
    const TSize extent = MeasureText(FSettings.LabelFont.Font, label);
    // The diagonal covers a label whatever direction it is crossed in: 30 by 16 counts as 34. The
    // factor 1.0 makes the products floating-point.
    return std::sqrt(1.0 * extent.Width * extent.Width + 1.0 * extent.Height * extent.Height);
  };
  FScale = CalcStep({.Steps = FTraits.Steps,
                     .Sweep = FSettings.Sweep,
                     .MinimumValue = frame.MinimumValue,
                     .MaximumValue = frame.MaximumValue,
                     .WithDangerZone = FSettings.ShowHiDangerArc,
                     .MidRadius = FGeometry.MidRadius,
                     .LabelSize = labelSize});

  FNeedle->RefSize = Truncate(FGeometry.GetResizeArea());
  FNeedle->HubX = FGeometry.Center.X;
  FNeedle->HubY = FGeometry.Center.Y;
}

void TDial::PlaceReadout() {
  FReadout.SetSize(FGeometry.GetResizeArea());
  FReadout.SetFormatStr(AnsiString(FScale.Step.ReadoutFormat));
  FReadout.SetMaxVal(FScale.HiDangerEndVal);
  FReadout.SetMinVal(FScale.LoEndVal);
  // The limits and format go in before this drawing, and the bitmap's width is read after it to
  // find the centre.
  FReadout.Draw7Seg();

  const TPoint center =
      GetPainter().ReadoutCenter({FReadout.GetBmpWidth(), FReadout.GetGlyphHeight()});
  FReadout.SetFCenterX(center.X);
  FReadout.SetFCenterY(center.Y);
}

void TDial::DrawAlarm() {
  if (!FDrawn) return;
  const TDialColors& colors = FSettings.Colors;
  TCanvas* canvas = FBaseLayer.GetCanvas();
  canvas->SetColors(colors.Background);
  canvas->FillRect(FBaseLayer.GetRect());
  DrawBorder(canvas);

  const bool alarm = FSettings.ShowAlarmRing;
  GetPainter().DrawDisc(canvas, FSettings.Sizes.AlarmRing,
                        alarm ? colors.AlarmOn : colors.AlarmOff);
  // Painted over the disc just drawn, and left out during an alarm so that the alarm colour stays
  // uncovered.
  if (!alarm) GetPainter().DrawDisc(canvas, FSettings.Sizes.SelectRing, GetSelectRingColor());

  // AND with the mask blackens the place of the face, and OR then lays the face in. Around it, a
  // white mask and a black face layer leave the rings as they are.
  canvas->CopyMode = cmSrcAnd;
  canvas->Draw({}, FDialMask);
  canvas->CopyMode = cmSrcPaint;
  canvas->Draw({}, FFaceLayer);
  DrawMarker();
}

void TDial::DrawMarker() {
  if (!FDrawn) return;
  TCanvas* canvas = FMarkerLayer.GetCanvas();
  // The fresh copy of the base wipes out the old marker, so moving it needs no redrawing of the
  // face.
  canvas->Draw({}, FBaseLayer);
  if (FSettings.ShowMarker) GetPainter().DrawMarker(canvas);
  DrawNeedle();
}

void TDial::DrawNeedle() {
  if (!FDrawn) return;
  TCanvas* canvas = FOutputLayer.GetCanvas();
  canvas->Draw({}, FMarkerLayer);
  if (FSettings.ShowDigitalDisp) {
    // The read-out is given the stored value as it is, while the needle's is confined once more.
    // It is copied first, so the needle passes over it.
    FReadout.SetDispVal(FSettings.DisplayValue);
    FReadout.CopyBmp(canvas);
  }
  // The scale may have shrunk since the value was set. The needle then rests at its end.
  FNeedle->SetNdlAngl(FScale.Value2Angle(FScale.Confine(FSettings.DisplayValue)));
  FNeedle->Draw(&FOutputLayer, GetPainter().NeedleColor(FNeedle->GetColor()));
  FControl.Invalidate();
}
