// A rectangle along which values run, upwards or to the right.
#pragma once

#include <array>

#include "common/Rounding.h"
#include "platform/graphics/Canvas.h"

enum TBarOrient : std::uint8_t { boVertical, boHorizontal };
constexpr auto EnumNames(TBarOrient) { return std::array{"boVertical", "boHorizontal"}; }

struct TValueStrip {
  TRect Area;
  double Low = 0;
  double High = 0;
  TBarOrient Orientation = boVertical;

  // The row or the column of a value.
  int PixelOf(double value) const {
    return TruncateToPixel(Orientation == boVertical
                               ? (High - value) / (High - Low) * Area.Height() + Area.Top
                               : (value - Low) / (High - Low) * Area.Width() + Area.Left);
  }
};

// A triangle across the strip that points left or down. Nothing for a value outside the strip.
void DrawMarkerTriangle(TCanvas* canvas, const TValueStrip& strip, double value, TColor color);
