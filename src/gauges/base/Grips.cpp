/*
 * Holds the geometry of a gauge's eight grips. GripRect places each one inside the gauge's box,
 * and the TGrips constructor turns the boxes into regions, which hit tests, outline and filling
 * then share, so that what is drawn is also what can be grasped. DraggedBounds stands apart from
 * the regions: it turns a grip and a mouse movement into new bounds.
 */
#include "gauges/base/Grips.h"

#include "common/Rounding.h"

namespace {

// The two orders differ only where corner grips overlap.
constexpr std::array kPressOrder{tmTop,     tmRight,    tmBottom,      tmLeft,
                                 tmTopLeft, tmTopRight, tmBottomRight, tmBottomLeft};
// The first match wins, so an edge grip beats a corner grip that it overlaps, in both orders.
constexpr std::array kCursorOrder{tmTop,      tmRight,   tmBottom,     tmLeft,
                                  tmTopRight, tmTopLeft, tmBottomLeft, tmBottomRight};

}  // namespace

TRect GripRect(TTrackMode grip, TSize gauge, int gripSize) {
  const int width = ClampPixel(gauge.Width);
  const int height = ClampPixel(gauge.Height);
  const int side = ClampPixel(gripSize);
  // Halving rounds down, so with an odd size of 7 an edge grip is 6 long and 7 deep. For a gauge
  // of 100 by 60 and a size of 8, tmRight is {92, 26, 100, 34}.
  const int half = side / 2;
  const TPoint middle{width / 2, height / 2};
  switch (grip) {
    case tmTop: return {middle.X - half, 0, middle.X + half, side};
    case tmBottom: return {middle.X - half, height - side, middle.X + half, height};
    case tmLeft: return {0, middle.Y - half, side, middle.Y + half};
    case tmRight: return {width - side, middle.Y - half, width, middle.Y + half};
    case tmTopLeft: return {0, 0, side, side};
    case tmTopRight: return {width - side, 0, width, side};
    case tmBottomLeft: return {0, height - side, side, height};
    case tmBottomRight: return {width - side, height - side, width, height};
    default: return {};
  }
}

// The movement counts from the press, hence the sums with `start`; adding it to `current` would
// count earlier steps again. Dragging the left edge of a gauge at 100, 50 wide, by 10 gives a left
// of 110 and a width of 40, so the right edge stays at 150.
TRect DraggedBounds(TTrackMode mode, const TRect& start, const TRect& current, TPoint by) {
  const TPoint moved = start.TopLeft() + by;
  const TPoint size{start.Width(), start.Height()};
  const TPoint grown = size + by;
  const TPoint shrunk = size - by;
  switch (mode) {
    case tmLeft: return TRect::At({moved.X, start.Top}, {shrunk.X, current.Height()});
    case tmTop: return TRect::At({start.Left, moved.Y}, {current.Width(), shrunk.Y});
    case tmRight: return TRect::At(current.TopLeft(), {grown.X, current.Height()});
    case tmBottom: return TRect::At(current.TopLeft(), {current.Width(), grown.Y});
    case tmTopRight: return TRect::At({start.Left, moved.Y}, {grown.X, shrunk.Y});
    case tmTopLeft: return TRect::At(moved, {shrunk.X, shrunk.Y});
    case tmBottomRight: return TRect::At(current.TopLeft(), {grown.X, grown.Y});
    case tmBottomLeft: return TRect::At({moved.X, start.Top}, {shrunk.X, grown.Y});
    case tmMove: return TRect::At(moved, current.Size());
    default: return current;
  }
}

TGrips::TGrips(TSize gauge, int gripSize, TGripShape shape) {
  for (TTrackMode grip : kPressOrder) {
    const TRect box = GripRect(grip, gauge, gripSize);
    // The mode is the index, so the slot of tmNone stays empty.
    FRegions[grip] = shape == gsCircle ? TRegion::Ellipse(box) : TRegion(box);
  }
}

TTrackMode TGrips::GripAt(TPoint point) const { return FirstHit(kPressOrder, point); }

TCursor TGrips::CursorAt(TPoint point) const {
  switch (FirstHit(kCursorOrder, point)) {
    case tmTop:
    case tmBottom: return crSizeNS;
    case tmLeft:
    case tmRight: return crSizeWE;
    case tmTopRight:
    case tmBottomLeft: return crSizeNESW;
    case tmTopLeft:
    case tmBottomRight: return crSizeNWSE;
    default: return crArrow;
  }
}

TTrackMode TGrips::FirstHit(std::span<const TTrackMode> order, TPoint point) const {
  for (TTrackMode grip : order) {
    if (FRegions[grip].Contains(point)) return grip;
  }
  return tmNone;
}

TRegion TGrips::Outline(const TRect& body) const {
  TRegion outline(body);
  for (const TRegion& grip : FRegions) {
    // The exclusive or keeps points that lie in an odd number of shapes, so a grip adds to the
    // outline only where it lies outside the body, and would cut a hole inside it.
    if (!grip.IsEmpty()) outline = outline ^ grip;
  }
  return outline;
}

void TGrips::Fill(TCanvas* canvas) const {
  for (const TRegion& grip : FRegions) canvas->FillRegion(grip);
}
