// Maps pairs of values to the pixels of a rectangle, and back. Y grows upwards. Nothing is clamped:
// a value outside its range lands outside the rectangle.
#pragma once

#include "common/Rounding.h"
#include "platform/graphics/Geometry.h"
#include "rungraph/scale/Range.h"

class TPlotMapping {
 public:
  TPlotMapping(const TRect& area, TRange<double> x, TRange<double> y)
      : FArea(area),
        FX(x),
        FY(y),
        FXScale(x.PixelsPerUnit(area.Width())),
        FYScale(y.PixelsPerUnit(area.Height())) {}

  const TRect& GetArea() const { return FArea; }
  TRange<double> GetXRange() const { return FX; }
  TRange<double> GetYRange() const { return FY; }

  double ColumnOf(double x) const { return FArea.Left + (x - FX.Min) * FXScale; }
  double RowOf(double y) const { return FArea.Bottom - (y - FY.Min) * FYScale; }
  TPoint PixelOf(double x, double y) const {
    return {TruncateToPixel(ColumnOf(x)), TruncateToPixel(RowOf(y))};
  }

  // In a rectangle without a width or a height, every pixel is at the range's lower end.
  double XAt(double column) const { return ValueAt(column - FArea.Left, FArea.Width(), FX); }
  double YAt(double row) const { return ValueAt(FArea.Bottom - row, FArea.Height(), FY); }

 private:
  static double ValueAt(double distance, int length, TRange<double> range) {
    return length == 0 ? range.Min : range.Min + distance / length * range.Span();
  }

  TRect FArea;
  TRange<double> FX;
  TRange<double> FY;
  double FXScale;
  double FYScale;
};
