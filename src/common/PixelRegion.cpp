/*
 * Scans row by row and gathers each unbroken run of passing pixels as a rectangle one pixel high,
 * its right and bottom edges exclusive.
 */
#include "common/PixelRegion.h"

#include <vector>

TRegion RegionOfPixels(const TBitmap& bitmap, const std::function<bool(TColor)>& isInside) {
  const TSize size = bitmap.GetSize();
  std::vector<TRect> runs;
  for (int y = 0; y < size.Height; ++y) {
    for (int x = 0; x < size.Width; ++x) {
      const int start = x;
      while (x < size.Width && isInside(bitmap.GetPixel({x, y}))) ++x;
      if (x > start) runs.push_back({start, y, x, y + 1});
    }
  }
  return TRegion::FromRects(runs);
}
