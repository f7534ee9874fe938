/*
 * Joins the base gauge to TDial, which keeps the settings, needle and read-out. Drawing goes to an
 * output layer first, and Paint merely copies that layer to the canvas. DrawFaceGround and
 * GetOutline give the dial this gauge's own ground and shape.
 */
#include "gauges/dial/KVGauge.h"

#include "gauges/dial/PublishDial.h"

namespace {

constexpr TDialTraits kTraits{
    .Pixels = {.RadiusRounding = 0, .DiscExcess = 0, .RegionExcess = 0, .BaseRegionExcess = 0},
    .MarkerRedrawsAll = true,
    .TickColorWaitsInDesigner = true};

}  // namespace

TKVGauge::TKVGauge(TComponent* owner)
    : TKVMainGauge(owner), TDial(*this, kTraits, std::make_unique<TNeedle>(this)) {
  FMaximumValue = 8;
  FSettings.Transparent = true;
  SetAveraging(1);
  SetSize({200, 200});
  SizeReadout();
}

TKVGauge::TKVGauge(TComponent* owner, const TKVGauge& source)
    : TKVMainGauge(owner, source),
      TDial(*this, kTraits, std::make_unique<TNeedle>(this)),
      FValueHistory(source.FValueHistory) {
  FSettings = source.FSettings;
  // The resets must follow the copy of the whole settings, which would otherwise overwrite them.
  FSettings.Mode = gmFull;
  FSettings.Sizable = false;
  // Cleared before the next line copies this font to both titles, so they lose their style too.
  // Only Font is copied there, so each title keeps its own Ratio.
  FSettings.LabelFont.Font.Style = {};
  FSettings.UpperFont.Font = FSettings.LowerFont.Font = FSettings.LabelFont.Font;
  FScale.Step = source.FScale.Step;
  FScale.HiDangerEndVal = source.FScale.HiDangerEndVal;

  GetNeedle()->SetOutRad(source.GetNeedle()->GetOutRad());
  GetDigitalDisplay()->SetFFracHeight(source.GetDigitalDisplay()->GetHeight());
  SizeReadout();
  // Comes last, so the copy joins the parent with its settings in place.
  SetParent(source.GetParent());
}

const TClassInfo& TKVGauge::Class() {
  static const TClassInfo info = []() -> TClassInfo {
    auto table = PublishDial<TKVGauge>("TKVGauge", TKVMainGauge::Class());
    table.Default("BorderSize", 0).Default("ColorTickMarks", clWhite);
    DeclareDefault(
        table, 0.0,
        {"DisplayValue", "MarkerValue", "SizeAlarmRing", "SizeOutDiameter", "SizeTickExtent",
         "SizeArcExtent", "SizeArcBegin", "SizeHalfRect", "LastClickTic"});
    DeclareDefault(table, clBlack,
                   {"ColorBackground", "ColorOuterRing", "ColorHiCaution", "ColorHiDanger",
                    "ColorAlarmOn", "ColorCaption", "MarkerColor"});
    DeclareDefault(table, false,
                   {"ShowHiCautionArc", "ShowHiDangerArc", "ShowDigitalDisp", "AutoNeedleColor"});
    return table;
  }();
  return info;
}

void TKVGauge::Loaded() {
  TKVMainGauge::Loaded();
  FinishLoading();
}

void TKVGauge::Paint() { GetCanvas()->Draw({}, GetOutputLayer()); }

// The band between the grips stays white.
void TKVGauge::DrawFaceGround(TCanvas* canvas) {
  DrawGrips(canvas);
  canvas->SetColors(clBlack);
  canvas->Rectangle(GetBodyRect());
}

// The border region with its rectangular body exchanged for the alarm ring's disc.
TRegion TKVGauge::GetOutline() const {
  const TDialGeometry& geometry = GetGeometry();
  // BorderRgn takes a fraction of the gauge size, so the radius in pixels is doubled and divided:
  // 95 in a gauge of 200 gives 0.95.
  const TRegion disc = geometry.BorderRgn(2.0 * geometry.AlarmRadius / geometry.GaugeSize);
  // A point stays if it lies in an odd number of the three regions. In the disc it is in all three
  // and stays; in a corner of the body outside the disc it is in two and drops out; in a grip it
  // is in one and stays.
  return TRegion(GetBodyRect()) ^ disc ^ GetBorderRegion();
}
