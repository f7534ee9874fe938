/*
 * Stretches, mirrors and crops a picture by picking one source pixel for each destination pixel,
 * without blending. The source columns are worked out once and reused for every row.
 */
#include "platform/graphics/targets/Picture.h"

#include <vector>

#include "platform/graphics/raster/Spans.h"

namespace {

// Along one axis: the source pixel under the middle of destination pixel `at`.
int SourceOf(int at, double start, double end, double sourceStart, double sourceEnd) {
  // Two source pixels over four give offsets 0.25, 0.75, 1.25 and 1.75, so 0, 0, 1, 1. A source
  // running from 4 to 0 comes out mirrored as 3, 2, 1, 0.
  const double offset = (at + 0.5 - start) * (sourceEnd - sourceStart) / (end - start);
  return raster::ToCoordinate(sourceStart + std::floor(offset));
}

}  // namespace

QImage SamplePicture(const QImage& image, const TPicturePlacement& placement, const TRect& part) {
  const TRect& to = placement.Destination;
  const TRect& from = placement.Source;
  QImage sampled(part.Width(), part.Height(), QImage::Format_ARGB32_Premultiplied);
  sampled.fill(0);

  std::vector<int> columns;
  for (int x = part.Left; x < part.Right; ++x) {
    const int column = SourceOf(x, to.Left, to.Right, from.Left, from.Right);
    // A negative column, found or set here, is skipped below and leaves its pixel see-through.
    columns.push_back(column < image.width() ? column : -1);
  }
  for (int y = 0; y < sampled.height(); ++y) {
    const int row = SourceOf(part.Top + y, to.Top, to.Bottom, from.Top, from.Bottom);
    if (row < 0 || row >= image.height()) continue;
    const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    auto* pixel = reinterpret_cast<QRgb*>(sampled.scanLine(y));
    for (const int column : columns) {
      if (column >= 0 && source[column] != placement.Key) *pixel = source[column];
      ++pixel;
    }
  }
  return sampled;
}
