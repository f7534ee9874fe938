/*
 * Fits the dial into its control, then derives the radii from the gauge size less the border on
 * both sides. Regions and drawing share the centre and base depth worked out here, but each rounds
 * its radius in its own way.
 */
#include "gauges/dial/DialGeometry.h"

#include "common/Rounding.h"
#include "gauges/dial/DialAngles.h"

TDialGeometry::TDialGeometry(TSize size, int borderSize, const TDialSettings& settings,
                             TDialPixelRules pixels)
    : Pixels(pixels),
      Size(size),
      BorderSize(borderSize),
      Half(settings.Mode == gmHalf),
      GaugeSize(std::min(size.Width, size.Height)),
      Center{size.Width / 2, size.Height / 2} {
  const TDialSizes& sizes = settings.Sizes;
  if (Half) {
    const double heightShare = sizes.HalfRect + 0.5;
    // A half dial is half a gauge high plus its base. With HalfRect 0.25, a 300 by 150 control
    // gives gauge 200, depth 50 and centre y 100, which fills the height exactly.
    GaugeSize = size.Height < size.Width * heightShare ? size.Height / heightShare : size.Width;
    HalfDepth = TruncateToPixel(GaugeSize * sizes.HalfRect);
    if (size.Height < size.Width) Center.Y = Truncate(GaugeSize * 0.5);
  }
  // RadiusOf reads GaugeSize, so the radii have to wait until the half dial has settled it.
  AlarmRadius = RadiusOf(sizes.AlarmRing);
  OutRadius = RadiusOf(sizes.OutDiameter);
  TickRadius = RadiusOf(sizes.TickExtent);
  ArcRadius = RadiusOf(sizes.ArcExtent);
  MidRadius = RadiusOf(sizes.ArcBegin);
  constexpr double kRingPenFactor = 0.01;
  RingPenWidth = TruncateToPixel(GetResizeArea() * kRingPenFactor / 3 + 0.5);
}

double TDialGeometry::ConvertToFullSize(double fraction) const {
  return GaugeSize == 0 ? 0 : GetResizeArea() * fraction / GaugeSize;
}

int TDialGeometry::RadiusOf(double fraction) const {
  return TruncateToPixel(GetResizeArea() * fraction * 0.5 + 0.5);
}

TPoint TDialGeometry::PointAt(double radius, double angle) const {
  return DialPoint(Center, radius, angle);
}

double TDialGeometry::BaseBottom(double diameter) const {
  // With centre y 100, depth 50 and gauge 200, a diameter of 0.9 puts the edge at 140, 10 above
  // that of the full diameter.
  return Center.Y + HalfDepth - (1 - diameter) * GaugeSize * 0.5;
}

TRegion TDialGeometry::BorderRgn(double diameter) const {
  const int radius = TruncateToPixel(diameter * GaugeSize * 0.5 + 1.5);
  const int excess = Pixels.RegionExcess;
  const TRegion disc =
      TRegion::Ellipse(TRect::At(Center, {excess, excess}).Inflated(radius, radius));
  if (!Half) return disc;

  const TRect below{0, Center.Y, Size.Width, Size.Height};
  const TRect base{Center.X - radius, Center.Y, Center.X + radius + Pixels.BaseRegionExcess,
                   Truncate(BaseBottom(diameter))};
  // The lower half of the disc has to go before the base is added, or it would bulge out below a
  // shallow base.
  return (disc - TRegion(below)) | TRegion(base);
}

void TDialGeometry::DrawBackground(TCanvas* canvas, double diameter) const {
  const int radius = TruncateToPixel(diameter * GaugeSize * 0.5 + Pixels.RadiusRounding);
  if (Half) {
    const TRect box = CircleBox(Center, radius);
    // Counter-clockwise from right to left is the upper half; swapping the two points would draw
    // the lower one.
    canvas->Pie(box, {box.Right, Center.Y}, {box.Left, Center.Y});
    canvas->Rectangle({box.Left, Center.Y, box.Right, Truncate(BaseBottom(diameter))});
  } else {
    const int excess = Pixels.DiscExcess;
    canvas->Ellipse(TRect::At(Center, {excess, excess}).Inflated(radius, radius));
  }
}
