/*
 * Breaks lines, polygons and figures into rectangles and passes each to Paint, which a derived
 * class supplies. The shape methods only wrap their geometry in two scans, one for the interior
 * and one for the outline. PaintShape runs these within the clip rectangle and decides on order
 * and overlap according to the pen's mode.
 */
#include "platform/graphics/targets/PixelTarget.h"

#include <vector>

#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/raster/Lines.h"

void TPixelTarget::DrawLines(std::span<const TPoint> points, const TPen& pen,
                             std::int64_t dashPhase) {
  const auto outline = [&](const TRect& window, const raster::Sink& sink) {
    raster::ScanLines(points, pen, dashPhase, window, sink);
  };
  // The clear brush keeps PaintShape from ever calling the empty interior scan.
  PaintShape({}, TBrush(clNone, bsClear), outline, pen);
}

void TPixelTarget::DrawPolygon(std::span<const TPoint> points, const TPen& pen,
                               const TBrush& brush) {
  // The outline needs the first point again to draw the closing side. There must be at least one
  // point.
  std::vector<TPoint> closed(points.begin(), points.end());
  closed.push_back(points.front());
  const auto interior = [&](const TRect& window, const raster::Sink& sink) {
    raster::ScanPolygon(points, raster::FillRule::Alternate, window, sink);
  };
  const auto outline = [&](const TRect& window, const raster::Sink& sink) {
    raster::ScanLines(closed, pen, 0, window, sink);
  };
  PaintShape(interior, brush, outline, pen);
}

void TPixelTarget::DrawFigure(const raster::Figure& figure, const TPen& pen, const TBrush& brush) {
  const auto interior = [&](const TRect& window, const raster::Sink& sink) {
    raster::ScanInterior(figure, window, sink);
  };
  const auto outline = [&](const TRect& window, const raster::Sink& sink) {
    raster::ScanOutline(figure, pen, window, sink);
  };
  PaintShape(interior, brush, outline, pen);
}

void TPixelTarget::FillRect(const TRect& rect, const TBrush& brush) {
  const TRect seen = rect.Intersected(GetClipRect());
  if (!seen.IsEmpty()) Paint(seen, {ToQt(brush.GetColor()).rgb(), brush.GetStyle(), pmCopy});
}

void TPixelTarget::PaintShape(const raster::Scan& interior, const TBrush& brush,
                              const raster::Scan& outline, const TPen& pen) {
  const TRect window = GetClipRect();
  if (window.IsEmpty()) return;
  const bool filled = brush.GetStyle() != bsClear;
  // The fill follows the pen's mode too, so a shape drawn twice with pmNotXor vanishes as a whole.
  const Ink brushInk{ToQt(brush.GetColor()).rgb(), brush.GetStyle(), pen.Mode};
  const Ink penInk{ToQt(pen.Color).rgb(), bsSolid, pen.Mode};

  if (pen.Mode == pmCopy) {
    // Here overlap does no harm: the outline goes on last and replaces the fill beneath it.
    if (filled) interior(window, [&](const TRect& rect) { Paint(rect, brushInk); });
    outline(window, [&](const TRect& rect) { Paint(rect, penInk); });
    return;
  }

  // A second stroke over a pixel would undo the first, so each is gathered and painted once.
  const TRegion edge = raster::Gather(outline, window);
  // Pixels shared by both belong to the outline alone.
  const TRegion inside = filled ? raster::Gather(interior, window) - edge : TRegion();
  for (const TRect& rect : inside.GetRects()) Paint(rect, brushInk);
  for (const TRect& rect : edge.GetRects()) Paint(rect, penInk);
}
