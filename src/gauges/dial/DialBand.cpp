/*
 * Cuts the border around the alarm ring into grips and a remainder for hit tests, and turns a drag
 * on a grip into new bounds. Both halves share one outward direction per grip. A resize keeps the
 * geometry from the start of the drag, so each result comes from the total movement and rounding
 * does not build up.
 */
#include "gauges/dial/DialBand.h"

#include "common/Numbers.h"
#include "common/Rounding.h"

namespace {

// Which way a grip lies from the centre.
TPoint Outwards(TTrackMode grip) {
  return {(grip == tmRight) - (grip == tmLeft), (grip == tmBottom) - (grip == tmTop)};
}

// Three border widths along the band, and two across its outer edge.
TRect GripBox(TTrackMode grip, const TDialGeometry& dial, double sizeAlarmRing) {
  const int radius = TruncateToPixel(TDialBand::OuterDiameter(dial) * dial.GaugeSize * 0.5);
  const TPoint out = Outwards(grip);
  TPoint middle = dial.Center + TPoint{out.X * radius, out.Y * radius};
  if (dial.Half && grip == tmBottom) middle.Y = Truncate(dial.BaseBottom(sizeAlarmRing));

  const double dx = dial.BorderSize * (out.X == 0 ? 1.5 : 1);
  const double dy = dial.BorderSize * (out.Y == 0 ? 1.5 : 1);
  return {Truncate(middle.X - dx), Truncate(middle.Y - dy), Truncate(middle.X + dx),
          Truncate(middle.Y + dy)};
}

double HalfOffset(int halfDepth, double gaugeSize, const TDialSizes& sizes) {
  // The ring's lower edge is set in by half of what the ring leaves of the gauge: depth 50, gauge
  // 200 and ring 0.9 give 50 - 10 = 40.
  return halfDepth - (1 - sizes.AlarmRing) * gaugeSize * 0.5;
}

}  // namespace

double TDialBand::OuterDiameter(const TDialGeometry& dial) {
  return 2 * (1.0 * dial.AlarmRadius + dial.BorderSize) / dial.GaugeSize;
}

TDialBand::TDialBand(const TDialGeometry& dial, double sizeAlarmRing) {
  const double outer = OuterDiameter(dial);
  FBand = dial.BorderRgn(outer) - dial.BorderRgn(outer - 2.0 * dial.BorderSize / dial.GaugeSize);
  for (TTrackMode grip : {tmTop, tmLeft, tmRight, tmBottom}) {
    const TRegion region = FBand & TRegion(GripBox(grip, dial, sizeAlarmRing));
    FGrips.emplace_back(grip, region);
    // Taking each grip out of the band keeps the regions disjoint; where two boxes overlap, the
    // earlier grip has the pixels.
    FBand = FBand - region;
  }
}

TTrackMode TDialBand::PartAt(TPoint point) const {
  for (const auto& [grip, region] : FGrips) {
    if (region.Contains(point)) return grip;
  }
  return FBand.Contains(point) ? tmMove : tmNone;
}

void TDialBand::FillGrips(TCanvas* canvas) const {
  for (const auto& [grip, region] : FGrips) canvas->FillRegion(region);
}

TDialResize::TDialResize(TTrackMode grip, TPoint position, const TDialGeometry& dial,
                         const TDialSizes& sizes)
    : FGrip(grip),
      FCenter(position + dial.Center + TPoint{1, 1}),
      FDial(dial),
      FSizes(sizes),
      FHalfOffset(TruncateToPixel(HalfOffset(dial.HalfDepth, dial.GaugeSize, sizes))) {}

// The alarm ring's new radius. A half dial's height is one radius and the offset, which grows in
// proportion.
double TDialResize::RadiusAfter(TPoint moved) const {
  const TPoint out = Outwards(FGrip);
  const double growth = 1.0 * out.X * moved.X + 1.0 * out.Y * moved.Y;
  const double radius = FDial.AlarmRadius;
  // The opposite edge is fixed, so the diameter takes the whole movement and the radius half: 80
  // pulled out by 10 gives 85.
  if (!FDial.Half || out.Y == 0) return std::trunc((2 * radius + growth) / 2);
  const double offsetPerRadius = radius == 0 ? 0 : FHalfOffset / radius;
  // Radius 80 and offset 40 pulled by 12 make a height of 132; divided by 1.5 that is radius 88,
  // with 44 left for the offset.
  return (radius + FHalfOffset + growth) / (offsetPerRadius + 1);
}

std::optional<TRect> TDialResize::BoundsAfter(TPoint moved, int minSize) const {
  const double borders = 2.0 * FDial.BorderSize;
  double radius = RadiusAfter(moved);
  double size = 2 * radius / FSizes.AlarmRing + borders;
  if (!ValidFloat(size)) return std::nullopt;
  if (size < minSize) {
    size = minSize;
    // The radius must follow the clamped size, or the centre would go on moving after the dial
    // stopped shrinking.
    radius = (size - borders) * FSizes.AlarmRing * 0.5;
  }

  const TPoint out = Outwards(FGrip);
  // The centre moves by the change in radius, which holds the opposite edge still.
  const double x = FCenter.X + out.X * (radius - FDial.AlarmRadius);
  double y = FCenter.Y + out.Y * (radius - FDial.AlarmRadius);
  if (FDial.Half && FGrip == tmTop) {
    // Here the fixed edge is the base's, so the centre moves by the change in offset instead.
    y = FCenter.Y + (FHalfOffset - HalfOffset(Truncate(size * FSizes.HalfRect), size, FSizes));
  }
  return TRect::At({Truncate(x - size * 0.5), Truncate(y - size * 0.5)},
                   {Truncate(size), Truncate(size)});
}
