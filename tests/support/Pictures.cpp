/*
 * Answers questions about pictures by scanning their pixels, and prints graphics values for test
 * messages. Counting a colour, bounding it and bounding everything but it are one scan with
 * different arguments. The search for stretches repeats that scan on slices one pixel wide, then
 * once more on each stretch it has found.
 */
#include "support/Pictures.h"

#include <ostream>

#include "platform/core/Text.h"

namespace {

// Right and Bottom lie one past the last pixel counted. Bounds keeps its initial value while Count
// is 0.
struct Census {
  int Count = 0;
  TRect Bounds;
};

Census TakeCensus(const TBitmap& bitmap, std::optional<TRect> area, TColor color, bool matching) {
  // clNone is compared as it is, to find see-through pixels; a system colour has to be resolved
  // before it can equal a pixel.
  if (color != clNone) color = ColorToRGB(color);
  // Clipped to the bitmap, so an area that reaches beyond it is cut and one wholly outside counts
  // nothing.
  const TRect seen = bitmap.GetRect().Intersected(area.value_or(bitmap.GetRect()));
  Census census;
  for (int y = seen.Top; y < seen.Bottom; ++y) {
    for (int x = seen.Left; x < seen.Right; ++x) {
      if ((bitmap.GetPixel({x, y}) == color) != matching) continue;
      TRect& bounds = census.Bounds;
      // Rows run downwards, so the first hit fixes Top for good. Hits at (4, 2) and then (3, 5)
      // give (4, 2, 5, 3) and then (3, 2, 5, 6).
      if (census.Count++ == 0) bounds = {x, y, x, y};
      bounds = {std::min(bounds.Left, x), bounds.Top, std::max(bounds.Right, x + 1), y + 1};
    }
  }
  return census;
}

char SymbolOf(TColor color) {
  switch (color) {
    case clWhite: return '.';
    case clBlack: return '#';
    case clRed: return 'r';
    case clLime: return 'g';
    case clBlue: return 'b';
    case clNone: return ' ';
    default: return '?';
  }
}

}  // namespace

void PrintTo(TColor color, std::ostream* out) {
  *out << ColorToName(color).value_or(Format("0x%06X", color));
}

void PrintTo(TPoint point, std::ostream* out) { *out << Format("(%d, %d)", point.X, point.Y); }

void PrintTo(TSize size, std::ostream* out) { *out << Format("%d x %d", size.Width, size.Height); }

void PrintTo(const TRect& rect, std::ostream* out) {
  *out << Format("(%d, %d, %d, %d)", rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void PrintTo(const TRegion& region, std::ostream* out) {
  *out << region.GetRects().size() << " rectangles within ";
  PrintTo(region.GetBounds(), out);
}

void PrintTo(const TBitmap& bitmap, std::ostream* out) {
  PrintTo(bitmap.GetSize(), out);
  // A larger picture is described by its size alone, to keep the failure message readable.
  if (bitmap.GetWidth() > 80 || bitmap.GetHeight() > 40) return;
  for (const std::string& row : SketchOf(bitmap)) *out << '\n' << row;
}

int CountPixels(const TBitmap& bitmap, TColor color, std::optional<TRect> area) {
  return TakeCensus(bitmap, area, color, true).Count;
}

TRect BoundsOfColor(const TBitmap& bitmap, TColor color, std::optional<TRect> area) {
  return TakeCensus(bitmap, area, color, true).Bounds;
}

TRect BoundsOfInk(const TBitmap& bitmap, TColor background, std::optional<TRect> area) {
  return TakeCensus(bitmap, area, background, false).Bounds;
}

std::vector<TRect> InkStretches(const TBitmap& bitmap, TColor background, const TRect& area,
                                int gap, TStretch along) {
  const bool columns = along == TStretch::Columns;
  const int first = columns ? area.Left : area.Top;
  const int last = columns ? area.Right : area.Bottom;
  const auto slice = [&](int from, int to) {
    return columns ? TRect{from, area.Top, to, area.Bottom}
                   : TRect{area.Left, from, area.Right, to};
  };
  std::vector<TRect> stretches;
  int start = -1;
  int blank = 0;
  // Goes one step past the last slice, which counts as blank, to close a stretch that touches the
  // far edge.
  for (int at = first; at <= last; ++at) {
    const bool inked = at < last && !BoundsOfInk(bitmap, background, slice(at, at + 1)).IsEmpty();
    if (inked) {
      if (start < 0) start = at;
      blank = 0;
    } else if (start >= 0 && (++blank == gap || at == last)) {
      // The slice may end in blanks, which taking the bounds again trims off. With a gap of 2 and
      // ink in columns 0, 1 and 4, the stretch closes at column 3 but is reported as columns 0 to
      // 1; column 4 starts the next.
      stretches.push_back(BoundsOfInk(bitmap, background, slice(start, at)));
      start = -1;
    }
  }
  return stretches;
}

Sketch SketchOf(const TBitmap& bitmap) {
  Sketch rows(bitmap.GetHeight());
  for (int y = 0; y < bitmap.GetHeight(); ++y) {
    for (int x = 0; x < bitmap.GetWidth(); ++x) rows[y] += SymbolOf(bitmap.GetPixel({x, y}));
  }
  return rows;
}
