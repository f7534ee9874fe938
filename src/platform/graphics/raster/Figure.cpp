/*
 * Turns figures given by a box into pixel runs, row by row. RoundBox gives the span between the
 * curved corners of a row, and Sweep cuts it down to the part between the figure's two rays.
 * ScanInterior hands out that span, while ScanRim first takes a hole out of its middle. Dashed
 * outlines go another way: EdgePath gives the curve, which is flattened to points and drawn as
 * lines. Both kinds of outline fit the figure to the pen first.
 */
#include "platform/graphics/raster/Figure.h"

#include <QPainterPath>

#include <array>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/graphics/raster/Lines.h"

namespace raster {
namespace {

// A box with elliptic corners, row by row.
class RoundBox {
 public:
  // The curve runs through the middles of the edge pixels, so a corner 7 wide has a radius of 3,
  // and a corner of 0 counts as 1 and has none. A wide pen can leave an inner box that is inside
  // out; the inner maximum keeps the clamp's limits in order then.
  RoundBox(const TRect& box, TSize corner)
      : FBox(box),
        FRadiusX((std::clamp(corner.Width, 1, std::max(box.Width(), 1)) - 1) / 2.0),
        FRadiusY((std::clamp(corner.Height, 1, std::max(box.Height(), 1)) - 1) / 2.0) {}

  QSizeF GetRadii() const { return {FRadiusX, FRadiusY}; }

  Span Row(double y) const {
    const double depth = std::min(y - FBox.Top, FBox.Bottom - 1.0 - y);
    if (depth < 0) return {};
    const double inset = Inset(FRadiusY - depth);
    return {FBox.Left + inset, FBox.Right - inset};
  }

 private:
  // A pixel belongs when the curve passes within half a pixel of its middle, across or down.
  double Inset(double rise) const {
    // This also keeps HalfWidth from dividing by zero, as a rise above 0.5 needs a radius above
    // 0.5. In the top row of a 7 by 7 ellipse the rise is 3, the reach 1.66 and the inset
    // ceil(1.34) = 2, which leaves columns 2 to 4.
    if (rise <= 0.5) return 0;
    const double reach = std::max(HalfWidth(rise - 0.5), HalfWidth(rise) + 0.5);
    return std::max(0.0, std::ceil(FRadiusX - reach));
  }

  double HalfWidth(double rise) const {
    return FRadiusX * std::sqrt(std::max(0.0, 1 - rise * rise / (FRadiusY * FRadiusY)));
  }

  TRect FBox;
  double FRadiusX;
  double FRadiusY;
};

// The part of the plane that a figure's two rays sweep; all of it when they point the same way.
class Sweep {
 public:
  explicit Sweep(const Figure& figure)
      : FWhole(figure.Part == Figure::Extent::Whole),
        FCenter(figure.Box.Center()),
        FStart(RayTo(figure.Start)),
        FEnd(RayTo(figure.End)),
        FEdge(figure.Box.Left, figure.Box.Top, figure.Box.Width() - 1, figure.Box.Height() - 1) {}

  TPoint GetCenter() const { return FCenter; }
  TPoint GetStartPixel() const { return EdgePixel(FStart); }
  TPoint GetEndPixel() const { return EdgePixel(FEnd); }

  // Leaves out the rows that a narrow sweep points away from.
  TRect Narrowed(TRect window) const {
    if (FWhole || !IsUnderHalfTurn()) return window;
    if (FStart.y() > 0 && FEnd.y() > 0) window.Top = std::max(window.Top, FCenter.Y);
    if (FStart.y() < 0 && FEnd.y() < 0)
      window.Bottom = std::min(window.Bottom, ClampedSum(FCenter.Y, 1));
    return window;
  }

  void Emit(int y, const Span& span, const TRect& window, const Sink& sink) const {
    if (FWhole) return EmitRow(y, span, window, sink);
    const Span afterStart = span & LeftOf(FStart, y);
    const Span beforeEnd = span & LeftOf(-FEnd, y);
    // Below half a turn a pixel must lie past the start and before the end; from there on either
    // will do. Rays that point the same way give opposite half planes, which together are the
    // whole plane. The two runs may overlap.
    if (IsUnderHalfTurn()) return EmitRow(y, afterStart & beforeEnd, window, sink);
    EmitRow(y, afterStart, window, sink);
    EmitRow(y, beforeEnd, window, sink);
  }

  void AddArcTo(QPainterPath& path) const {
    const double start = Degrees(FStart);
    const double turn = std::fmod(Degrees(FEnd) - start + 720, 360);
    // Rays that point the same way turn by about 0 here but mean the full ellipse; other sweeps
    // that reach this test turn by half a circle or more.
    const bool full = !IsUnderHalfTurn() && turn < 90;
    if (path.elementCount() == 0) path.arcMoveTo(FEdge, start);
    path.arcTo(FEdge, start, full ? 360 : turn);
  }

 private:
  // A ray through the centre itself points to the right.
  QPointF RayTo(TPoint point) const {
    return point == FCenter ? QPointF(1, 0)
                            : QPointF(1.0 * point.X - FCenter.X, 1.0 * point.Y - FCenter.Y);
  }

  // The rays' cross product, with y growing downwards: from right (1, 0) to up (0, -1) it compares
  // -1 < 0, a quarter turn. Exactly half a turn and equal rays both give false.
  bool IsUnderHalfTurn() const { return FStart.x() * FEnd.y() < FStart.y() * FEnd.x(); }

  // The pixels of a row that lie on the ray's line or counter-clockwise of it.
  Span LeftOf(QPointF ray, int y) const {
    const double moment = ray.x() * (1.0 * y - FCenter.Y);
    if (ray.y() == 0) return moment <= 0 ? Span{-kEndless, kEndless} : Span{};
    const double x = FCenter.X + moment / ray.y();
    return ray.y() > 0 ? Span{std::ceil(x), kEndless} : Span{-kEndless, std::floor(x) + 1};
  }

  // The angle on the circle that the ellipse is a stretched copy of.
  double Radians(QPointF ray) const {
    // Scaling each part by the other side's length undoes the stretch: on an edge 20 by 10 the ray
    // (2, -1) gives 45 degrees. The minus makes y grow upwards.
    return std::atan2(-ray.y() * FEdge.width(), ray.x() * FEdge.height());
  }
  double Degrees(QPointF ray) const { return Radians(ray) * 180 / std::numbers::pi; }

  TPoint EdgePixel(QPointF ray) const {
    constexpr double kNoise = 1e-9;  // the sine of half a turn is not quite 0
    const double angle = Radians(ray);
    return {NearestCoordinate(FEdge.center().x() + FEdge.width() / 2 * std::cos(angle) + kNoise),
            NearestCoordinate(FEdge.center().y() - FEdge.height() / 2 * std::sin(angle) + kNoise)};
  }

  bool FWhole;
  TPoint FCenter;
  QPointF FStart;
  QPointF FEnd;
  QRectF FEdge;
};

// Moves the sides out by `before` on the left and top and by `after` on the right and bottom.
Figure Grown(Figure figure, int before, int after) {
  const TRect box = figure.Box;
  figure.Box = {ClampedDifference(box.Left, before), ClampedDifference(box.Top, before),
                ClampedSum(box.Right, after), ClampedSum(box.Bottom, after)};
  if (!figure.Corner.IsEmpty()) {
    figure.Corner = {ClampedSum(figure.Corner.Width, before + after),
                     ClampedSum(figure.Corner.Height, before + after)};
  }
  return figure;
}

void ScanRim(const Figure& figure, int width, const TRect& window, const Sink& sink) {
  // A pen 4 wide reaches 2 pixels out on the left and top and 1 on the right and bottom: a box
  // from 0 to 10 gets an outside from -2 to 11 and an inside from 2 to 7.
  const Figure outside = Grown(figure, width / 2, (width - 1) / 2);
  const Figure inside = Grown(outside, -width, -width);
  const RoundBox outer(outside.Box, outside.Corner);
  const RoundBox inner(inside.Box, inside.Corner);
  const Sweep sweep(figure);
  const TRect seen = sweep.Narrowed(window.Intersected(outside.Box));
  Span row = outer.Row(seen.Top - 1.0);
  Span below = outer.Row(seen.Top);
  for (int y = seen.Top; y < seen.Bottom; ++y) {
    const Span above = std::exchange(row, below);
    below = outer.Row(y + 1.0);
    // The pixels whose four neighbours all belong to the shape.
    const Span enclosed = Span{row.Left + 1, row.Right - 1} & above & below;
    // Whatever the inner curve says, a pixel with a neighbour outside the shape stays in the rim,
    // so the rim has no gaps. In row 1 of a 7 by 7 ellipse the span 1 to 6 has the hole 2 to 5,
    // which leaves columns 1 and 5.
    const Span hole = width == 1 ? enclosed : inner.Row(y) & enclosed;
    if (hole.IsEmpty()) {
      sweep.Emit(y, row, seen, sink);
    } else {
      sweep.Emit(y, {row.Left, hole.Left}, seen, sink);
      sweep.Emit(y, {hole.Right, row.Right}, seen, sink);
    }
  }
}

// A pie's two radii, or the round ends of an arc.
void ScanSweepEnds(const Figure& figure, const TPen& pen, const TRect& window, const Sink& sink) {
  const Sweep sweep(figure);
  for (const TPoint end : {sweep.GetStartPixel(), sweep.GetEndPixel()}) {
    // An arc's line starts and ends at the same pixel: a wide pen makes a round dot of it, and a
    // one-pixel pen draws nothing.
    const TPoint from = figure.Part == Figure::Extent::Pie ? sweep.GetCenter() : end;
    ScanLines(std::array{from, end}, pen, 0, window, sink);
  }
}

void ScanDashedOutline(const Figure& figure, const TPen& pen, const TRect& window,
                       const Sink& sink) {
  for (const QPolygonF& polygon : EdgePath(figure).toSubpathPolygons()) {
    std::vector<TPoint> points;
    for (const QPointF& point : polygon) {
      points.push_back({NearestCoordinate(point.x()), NearestCoordinate(point.y())});
    }
    ScanLines(points, pen, 0, window, sink);
  }
}

}  // namespace

Figure FitToPen(const Figure& figure, const TPen& pen) {
  if (pen.Style != psInsideFrame) return figure;
  const int width = std::min({PenWidth(pen), figure.Box.Width(), figure.Box.Height()});
  // ScanRim grows the figure by the same amounts again: width 4 turns 0 to 10 into 2 to 9, and the
  // rim's outside is back at 0 to 10.
  return Grown(figure, -(width / 2), -((width - 1) / 2));
}

QPainterPath EdgePath(const Figure& figure) {
  QPainterPath path;
  const TRect& box = figure.Box;
  if (figure.Part == Figure::Extent::Whole) {
    const QSizeF radii = RoundBox(box, figure.Corner).GetRadii();
    path.addRoundedRect(box.Left, box.Top, box.Width() - 1, box.Height() - 1, radii.width(),
                        radii.height());
    return path;
  }
  const Sweep sweep(figure);
  const bool pie = figure.Part == Figure::Extent::Pie;
  if (pie) path.moveTo(sweep.GetCenter().X, sweep.GetCenter().Y);
  sweep.AddArcTo(path);
  if (pie) path.closeSubpath();
  return path;
}

void ScanInterior(const Figure& figure, const TRect& window, const Sink& sink) {
  const TRect seen = window.Intersected(figure.Box);
  if (seen.IsEmpty() || figure.Part == Figure::Extent::Arc) return;
  if (figure.Part == Figure::Extent::Whole && figure.Corner.IsEmpty()) return sink(seen);
  const RoundBox shape(figure.Box, figure.Corner);
  const Sweep sweep(figure);
  const TRect rows = sweep.Narrowed(seen);
  for (int y = rows.Top; y < rows.Bottom; ++y) sweep.Emit(y, shape.Row(y), seen, sink);
}

void ScanOutline(const Figure& figure, const TPen& pen, const TRect& window, const Sink& sink) {
  if (pen.Style == psClear || figure.Box.IsEmpty()) return;
  const Figure fitted = FitToPen(figure, pen);
  if (!DashPattern(pen.Style).empty()) return ScanDashedOutline(fitted, pen, window, sink);
  // A pen wider than the box is fitted only as far as the box allows; the rest of its width is cut
  // off here.
  const TRect limit = pen.Style == psInsideFrame ? window.Intersected(figure.Box) : window;
  ScanRim(fitted, PenWidth(pen), limit, sink);
  if (figure.Part != Figure::Extent::Whole) ScanSweepEnds(fitted, pen, limit, sink);
}

}  // namespace raster
