/*
 * Holds a set of pixels as a constant QRegion behind a shared pointer. Rectangles are cut to
 * kWorld, and round shapes and polygons are scanned within it. The operators leave their operands
 * alone and build a new region.
 */
#include "platform/graphics/Region.h"

#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/raster/Figure.h"
#include "platform/graphics/raster/Lines.h"

namespace {

// Coordinates run from -32768 to 32767, which leaves sums of them far from the integer limits.
constexpr int kReach = 1 << 15;
constexpr TRect kWorld{-kReach, -kReach, kReach, kReach};

// A rectangle outside kWorld, or one with reversed edges, gives no pixels.
QRegion PixelsOf(const TRect& rect) {
  const TRect kept = rect.Intersected(kWorld);
  return kept.IsEmpty() ? QRegion() : QRegion(ToQt(kept));
}

// By halves, since adding rectangles one at a time takes quadratic time unless they are in order.
QRegion Unite(std::span<const TRect> rects) {
  if (rects.size() <= 1) return rects.empty() ? QRegion() : PixelsOf(rects.front());
  // Five rectangles split into two and three; both parts have at least one, so the recursion ends.
  const std::size_t half = rects.size() / 2;
  return Unite(rects.first(half)) | Unite(rects.subspan(half));
}

}  // namespace

const QRegion& ToQt(const TRegion& region) {
  // A region without pixels may hold a null pointer. The static object gives such a region
  // something to refer to.
  static const QRegion kEmpty;
  return region.FPixels ? *region.FPixels : kEmpty;
}

TRegion::TRegion(QRegion pixels) : FPixels(std::make_shared<const QRegion>(std::move(pixels))) {}

TRegion::TRegion(const TRect& rect) : TRegion(PixelsOf(rect)) {}

TRegion TRegion::RoundRect(const TRect& box, TSize cornerEllipse) {
  const raster::Figure figure = raster::Figure::Rounded(box, cornerEllipse);
  return raster::Gather(std::bind_front(raster::ScanInterior, figure), kWorld);
}

TRegion TRegion::Ellipse(const TRect& box) { return RoundRect(box, box.Normalized().Size()); }

TRegion TRegion::Polygon(std::span<const TPoint> points) {
  // The bound call holds a view of the points, not a copy, so they have to last until Gather
  // returns. Under the winding rule a five-pointed star drawn in one stroke keeps its middle.
  return raster::Gather(std::bind_front(raster::ScanPolygon, points, raster::FillRule::Winding),
                        kWorld);
}

TRegion TRegion::FromRects(std::span<const TRect> rects) { return TRegion(Unite(rects)); }

bool TRegion::IsEmpty() const { return ToQt(*this).isEmpty(); }

bool TRegion::Contains(TPoint point) const { return ToQt(*this).contains(ToQt(point)); }

// IsEmpty is also true for a null FPixels, so the pointer is followed only when it is set.
TRect TRegion::GetBounds() const { return IsEmpty() ? TRect() : FromQt(FPixels->boundingRect()); }

std::vector<TRect> TRegion::GetRects() const {
  std::vector<TRect> rects;
  for (const QRect& rect : ToQt(*this)) rects.push_back(FromQt(rect));
  return rects;
}

TRegion TRegion::Offset(TPoint by) const {
  // Drops the pixels that would leave kWorld before moving the rest. For a move of 10 to the
  // right, those up to 32757 stay and end at 32767 at most; a move wider than kWorld leaves
  // nothing, so translated is not reached.
  const QRegion staying = ToQt(*this) & PixelsOf(kWorld.Offset(TPoint() - by));
  return staying.isEmpty() ? TRegion() : TRegion(staying.translated(ToQt(by)));
}

TRegion TRegion::operator|(const TRegion& other) const {
  return TRegion(ToQt(*this) | ToQt(other));
}

TRegion TRegion::operator&(const TRegion& other) const {
  return TRegion(ToQt(*this) & ToQt(other));
}

// The pixels in exactly one of the two regions. It is empty just when both hold the same pixels,
// which operator== relies on.
TRegion TRegion::operator^(const TRegion& other) const { return (*this - other) | (other - *this); }

TRegion TRegion::operator-(const TRegion& other) const {
  return TRegion(ToQt(*this) - ToQt(other));
}

// The same pixels can be cut into different rectangles, so comparing those would not do.
bool TRegion::operator==(const TRegion& other) const { return (*this ^ other).IsEmpty(); }
