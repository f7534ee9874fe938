// Where a dial's circles lie in its control. Drawing, window shapes and resizing all read this.
#pragma once

#include "gauges/dial/DialSettings.h"
#include "platform/graphics/Canvas.h"

struct TDialGeometry {
  TDialGeometry() = default;
  TDialGeometry(TSize size, int borderSize, const TDialSettings& settings, TDialPixelRules pixels);

  double GetResizeArea() const { return GaugeSize - 2.0 * BorderSize; }
  // Turns a fraction of the resize area into a fraction of the gauge size.
  double ConvertToFullSize(double fraction) const;
  // The radius of a diameter that is a fraction of the resize area.
  int RadiusOf(double fraction) const;
  TPoint PointAt(double radius, double angle) const;

  // These three take a diameter as a fraction of the gauge size. A half dial's "disc" is the upper
  // half of one on a rectangular base, whose lower edge is set in as far as the radius is.
  double BaseBottom(double diameter) const;
  TRegion BorderRgn(double diameter) const;
  void DrawBackground(TCanvas* canvas, double diameter) const;

  TDialPixelRules Pixels{};
  TSize Size;
  int BorderSize = 0;
  bool Half = false;
  double GaugeSize = 0;
  TPoint Center;
  int HalfDepth = 0;
  int AlarmRadius = 0;
  int OutRadius = 0;
  int TickRadius = 0;  // the outer end of the ticks
  int ArcRadius = 0;   // the outer edge of the arcs, and the inner end of the minor ticks
  int MidRadius = 0;   // the inner edge of the arcs, and the inner end of the major ticks
  int RingPenWidth = 0;
};
