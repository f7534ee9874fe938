// How the simple graph turns values into pixels, and which values it labels. Arithmetic only.
#pragma once

#include <vector>

#include "common/Rounding.h"
#include "platform/core/AnsiString.h"
#include "platform/graphics/Geometry.h"

namespace simple_graph {

struct Range {
  float Min = 0;
  float Max = 0;

  double GetSpan() const { return static_cast<double>(Max) - Min; }
  // 0 at Min and 1 at Max. A range of no width has everything in its middle.
  double GetShareOf(double value) const {
    return Min == Max ? 0.5 : (static_cast<double>(value) - Min) / GetSpan();
  }
  bool operator==(const Range&) const = default;
};

struct Position {
  float X = 0;
  float Y = 0;
};

// Places the points of one series on a rectangle.
struct Mapping {
  TRect Plot;
  Range X;
  Range Y;

  TPoint ToPixel(float x, float y) const {
    const double across = static_cast<float>(X.GetShareOf(x));
    const double up = static_cast<float>(Y.GetShareOf(y));
    return {RoundToPixel(Plot.Width() * across + Plot.Left),
            RoundToPixel(Plot.Height() * (1 - up) + Plot.Top)};
  }
  // Unrounded, for hit tests.
  Position ToPosition(float x, float y) const;
};

// A scale index, from 0 to 15, names a step between labels and the labels' format. This one is that
// of the widest step up to 75 pixels.
int CalcScaleIndex(Range range, float pixels);
AnsiString FormatLabel(int scaleIndex, double value);

// The multiples of the step up to the range's Max, worked out and kept in double precision, so that
// a label says the multiple itself. The first may lie below its Min. Steps of less than a pixel are
// widened, so the list is never much longer than the axis, and so are steps narrower than the
// `room` in pixels that each label takes along the axis, so that no two labels overlap.
std::vector<double> GetLabelledValues(Range range, int scaleIndex, int pixels, int room);

}  // namespace simple_graph
