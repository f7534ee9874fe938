/*
 * Draws into a 32-bit image in memory. Fills and most unstretched pictures write its pixels
 * through ForEachRow, and simple thin lines through WritePolyline. Text and the copying of
 * pictures with alpha go through a QPainter, which GetPainter opens on the same image when first
 * needed and then keeps. Direct writes cut themselves to the clip's rectangles, while the painter
 * is given the clip anew after a change.
 */
#include "platform/graphics/targets/BitmapTarget.h"

#include <cstring>
#include <utility>

#include "platform/graphics/QtGraphics.h"
#include "platform/graphics/raster/Lines.h"

namespace {

constexpr QRgb kOpaque = 0xFF000000;

bool IsInked(TBrushStyle style, int x, int y) {
  // The pattern is fixed to the image's origin and not to the rectangle, so the hatching of
  // neighbouring fills joins up. The default case inks every pixel for bsSolid and none for
  // bsClear.
  constexpr int kSpacing = 8;
  const bool across = y % kSpacing == 0;
  const bool down = x % kSpacing == 0;
  const bool falling = (x - y) % kSpacing == 0;
  const bool rising = (x + y) % kSpacing == 0;
  switch (style) {
    case bsHorizontal: return across;
    case bsVertical: return down;
    case bsFDiagonal: return falling;
    case bsBDiagonal: return rising;
    case bsCross: return across || down;
    case bsDiagCross: return falling || rising;
    default: return style == bsSolid;
  }
}

template <class Operation>
void CombineRow(QRgb* pixels, const QRgb* source, int count, QRgb key, Operation operation) {
  for (int i = 0; i < count; ++i) {
    const QRgb combined = operation(source[i], pixels[i]) | kOpaque;
    // Pixels in the key colour leave the target as it is, and so do zero ones, which are fully
    // transparent. Combine passes 0 when there is no key, which adds no further exception.
    pixels[i] = source[i] == key || source[i] == 0 ? pixels[i] : combined;
  }
}

void CombineRow(QRgb* pixels, const QRgb* source, int count, QRgb key, TCopyMode mode) {
  const auto with = [&](auto operation) { CombineRow(pixels, source, count, key, operation); };
  switch (mode) {
    case cmSrcCopy: return with([](QRgb from, QRgb) { return from; });
    case cmSrcAnd: return with(std::bit_and<QRgb>());
    case cmSrcPaint: return with(std::bit_or<QRgb>());
    case cmMergePaint: return with([](QRgb from, QRgb to) { return ~from | to; });
  }
}

}  // namespace

void TBitmapTarget::SetImage(QImage image) {
  // The painter has to end before the image it draws on is replaced.
  FPainter.reset();
  FImage = std::move(image);
}

void TBitmapTarget::TakePixels(const QImage& image) {
  const QSize common = FImage.size().boundedTo(image.size());
  for (int y = 0; y < common.height(); ++y) {
    std::memcpy(FImage.scanLine(y), image.constScanLine(y), common.width() * sizeof(QRgb));
  }
}

TColor TBitmapTarget::GetPixel(TPoint point) const {
  if (!GetBounds().Contains(point)) return clNone;
  const QRgb stored = reinterpret_cast<const QRgb*>(FImage.constScanLine(point.Y))[point.X];
  // Stored colours are multiplied by their alpha: 0x80800000 is half-transparent red and reads as
  // full red.
  const QRgb pixel = qUnpremultiply(stored);
  return qAlpha(pixel) == 0 ? clNone : RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The clip is only marked as out of date; GetPainter sets it when the painter is next asked for.
void TBitmapTarget::ClipChanged() { FPainterIsClipped = false; }

QPainter& TBitmapTarget::GetPainter() {
  if (!FPainter) {
    FPainter.emplace(&FImage);
    FPainterIsClipped = false;
  }
  if (!std::exchange(FPainterIsClipped, true)) {
    const QRegion clip = GetClip() ? ToQt(*GetClip()) : QRegion();
    // No clip lets everything through, whereas clipping to an empty region would let nothing
    // through.
    FPainter->setClipRegion(clip, GetClip() ? Qt::ReplaceClip : Qt::NoClip);
  }
  return *FPainter;
}

bool TBitmapTarget::HasPlainClip() const { return !GetClip() || ToQt(*GetClip()).rectCount() <= 1; }

// Calls paintRow(pixels, start, count) for each piece of a row that the clip region leaves.
template <class PaintRow>
void TBitmapTarget::ForEachRow(const TRect& rect, PaintRow paintRow) {
  QRgb* const pixels = GetPixels();
  const std::ptrdiff_t stride = FImage.width();
  const auto paint = [&](const TRect& part) {
    if (part.IsEmpty()) return;
    for (int y = part.Top; y < part.Bottom; ++y) {
      paintRow(pixels + y * stride + part.Left, TPoint{part.Left, y}, part.Right - part.Left);
    }
  };
  // The rectangle is painted as given here, so it must already be cut to the clip's bounds, as
  // DrawPicture does.
  if (HasPlainClip()) return paint(rect);

  const QRegion& clip = ToQt(*GetClip());  // its rectangles are sorted from the top
  // A binary search skips the pieces that end above the rectangle. QRect's bottom is its last row,
  // not the one after it.
  const QRect* piece = std::partition_point(
      clip.begin(), clip.end(), [&](const QRect& each) { return each.bottom() < rect.Top; });
  for (; piece != clip.end() && piece->top() < rect.Bottom; ++piece) {
    paint(rect.Intersected(FromQt(*piece)));
  }
}

void TBitmapTarget::Paint(const TRect& rect, const Ink& ink) {
  if (ink.Style == bsSolid && ink.Mode == pmCopy) {
    return ForEachRow(rect, [color = ink.Color](QRgb* pixels, TPoint, int count) {
      std::fill_n(pixels, count, color);
    });
  }
  ForEachRow(rect, [&](QRgb* pixels, TPoint start, int count) {
    for (int i = 0; i < count; ++i) {
      if (!IsInked(ink.Style, start.X + i, start.Y)) continue;
      // Drawing the same colour a second time brings an opaque pixel back.
      pixels[i] = ink.Mode == pmCopy ? ink.Color : ~(pixels[i] ^ ink.Color) | kOpaque;
    }
  });
}

void TBitmapTarget::DrawLines(std::span<const TPoint> points, const TPen& pen,
                              std::int64_t dashPhase) {
  if (pen.Width <= 1 && pen.Style == psSolid && pen.Mode == pmCopy && HasPlainClip()) {
    WritePolyline(points, ToQt(pen.Color).rgb());
  } else {
    TPixelTarget::DrawLines(points, pen, dashPhase);
  }
}

void TBitmapTarget::WritePolyline(std::span<const TPoint> points, QRgb color) {
  const TRect window = GetClipRect();
  if (window.IsEmpty()) return;
  QRgb* const pixels = GetPixels();
  const std::ptrdiff_t stride = FImage.width();
  const auto plot = [=](std::int64_t x, std::int64_t y) { pixels[y * stride + x] = color; };

  // A repeated last point would pass for the start of another line: (5, 0), (5, 9), (5, 9) would
  // then paint row 9, which a line leaves out.
  while (points.size() > 1 && points.back() == points[points.size() - 2]) {
    points = points.first(points.size() - 1);
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Each point but the last starts a line, so a run of them in one column is one stroke.
    const int x = points[i - 1].X;
    int top = points[i - 1].Y;
    int bottom = top;
    std::size_t next = i;
    for (; next + 1 < points.size() && points[next].X == x; ++next) {
      top = std::min(top, points[next].Y);
      bottom = std::max(bottom, points[next].Y);
    }
    // Both ends are painted, since each point of the run starts a line. For (5, 0), (5, 9), (5,
    // 3), (8, 3) column 5 is filled once from 0 to 9, and the line from (5, 3) to (8, 3) is walked
    // below.
    if (top < bottom && window.Left <= x && x < window.Right) {
      const int end = std::min(bottom, window.Bottom - 1);
      for (int y = std::max(top, window.Top); y <= end; ++y) plot(x, y);
    }
    i = next;
    const raster::ThinLine line(points[i - 1], points[i]);
    line.Walk(line.StepsIn(window), window, plot);
  }
}

void TBitmapTarget::DrawText(const TPlacedText& text) {
  if (!GetClipRect().IsEmpty()) PaintText(GetPainter(), text);
}

void TBitmapTarget::DrawPicture(const QImage& image, const TPicturePlacement& placement) {
  const TRect part = placement.Destination.Intersected(GetClipRect());
  if (part.IsEmpty()) return;
  // The other way is for stretched pictures, for an image drawn onto itself, whose pixels would
  // change while being read, and for a key together with an alpha channel.
  const bool readsAsItLies =
      !placement.IsStretched() && &image != &FImage && !(placement.Key && image.hasAlphaChannel());
  if (readsAsItLies) {
    // A source at (16, 0) drawn at (100, 50) puts the image's corner at (84, 50). The next step
    // cuts the part to the image, so that no pixels beyond its edges are read.
    const TPoint origin = placement.Destination.TopLeft() - placement.Source.TopLeft();
    const TRect covered = part.Intersected(TRect::At(origin, FromQt(image.size())));
    if (!covered.IsEmpty()) Combine(covered, image, origin, placement.Mode, placement.Key);
  } else {
    Combine(part, SamplePicture(image, placement, part), part.TopLeft(), placement.Mode, {});
  }
}

// `origin` is where the image's top-left pixel lies.
void TBitmapTarget::Combine(const TRect& part, const QImage& image, TPoint origin, TCopyMode mode,
                            std::optional<QRgb> key) {
  // Here alpha calls for blending, which the painter does; it also brings the clip along, so
  // ForEachRow is not needed.
  if (mode == cmSrcCopy && image.hasAlphaChannel()) {
    return GetPainter().drawImage(ToQt(part.TopLeft()), image,
                                  ToQt(part.Offset(TPoint() - origin)));
  }
  const auto* const sourcePixels = reinterpret_cast<const QRgb*>(image.constBits());
  const std::ptrdiff_t stride = image.width();
  ForEachRow(part, [&](QRgb* pixels, TPoint start, int count) {
    const QRgb* source = sourcePixels + (start.Y - origin.Y) * stride + (start.X - origin.X);
    if (mode == cmSrcCopy && !key) {
      std::memcpy(pixels, source, count * sizeof(QRgb));
    } else {
      CombineRow(pixels, source, count, key.value_or(0), mode);
    }
  });
}
