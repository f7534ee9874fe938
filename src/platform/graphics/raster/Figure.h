// The shapes that are given by a box: rectangles, rounded rectangles, ellipses, pies and arcs. A
// region, an outline and a fill of the same box all take their pixels from here, so they agree.
#pragma once

#include "platform/graphics/raster/Spans.h"

class QPainterPath;

namespace raster {

struct Figure {
  enum class Extent { Whole, Pie, Arc };

  static Figure Rounded(const TRect& box, TSize corner) { return {box.Normalized(), corner}; }
  static Figure Ellipse(const TRect& box) { return Rounded(box, box.Normalized().Size()); }
  static Figure Sector(Extent part, const TRect& box, TPoint start, TPoint end) {
    return {box.Normalized(), box.Normalized().Size(), part, start, end};
  }

  TRect Box;
  TSize Corner;  // of the ellipse that rounds the corners
  Extent Part = Extent::Whole;
  TPoint Start;
  TPoint End;
};

// The figure on whose edge pixels the pen is centred: smaller for a pen that stays inside the box.
Figure FitToPen(const Figure& figure, const TPen& pen);

// Runs through the middle of the edge pixels, where the middle of pixel (x, y) is the point (x, y).
QPainterPath EdgePath(const Figure& figure);

// Includes the edge pixels.
void ScanInterior(const Figure& figure, const TRect& window, const Sink& sink);
void ScanOutline(const Figure& figure, const TPen& pen, const TRect& window, const Sink& sink);

}  // namespace raster
