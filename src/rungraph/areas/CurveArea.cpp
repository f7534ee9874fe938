/*
 * Walks a line step by step, a step being the piece between two neighbouring samples, and cuts the
 * steps at the bracket's ends by interpolation. CalcArea sums them in data units without the
 * channel's offsets, while AreaOutline adds the offsets and maps the points to pixels.
 */
#include "rungraph/areas/CurveArea.h"

#include "common/CurveReducer.h"

namespace {

// The piece of a line that ends at a sample.
struct TStep {
  // Reads the sample before as well, so `sample` must be at least 1.
  TStep(const TSegment& segment, int sample)
      : X0(segment.X[sample - 1]),
        Y0(segment.Y[sample - 1]),
        X1(segment.X[sample]),
        Y1(segment.Y[sample]) {}

  bool IsValid() const {
    return ValidFloat(X0) && ValidFloat(Y0) && ValidFloat(X1) && ValidFloat(Y1);
  }
  double YAt(double x) const { return Interpolate(x, X0, X1, Y0, Y1); }

  double X0, Y0, X1, Y1;
};

// The addition is done in double and rounded to float once, when it is stored.
void Accumulate(float& sum, double amount) { sum = static_cast<float>(sum + amount); }

std::vector<TPoint> UpperEdge(const TChannel& channel, TRange<double> bracket,
                              const TPlotMapping& mapping) {
  TCurveReducer edge;
  const auto add = [&](double x, double y) {
    edge.Add(mapping.PixelOf(x + channel.XOffset, y + channel.YOffset));
  };
  const TSegment segment = channel.GetCurrentSegment();
  for (int i = segment.Start + 1; i < segment.End; ++i) {
    const TStep step(segment, i);
    if (!step.IsValid() || step.X1 < bracket.Min) continue;
    const bool isDrawn = i > segment.Start + 1;  // a line starts at its second sample
    // A step that straddles the left end is cut there. With samples at X 1, 3, 4 and 6, all past
    // the first, and a bracket from 2 to 5, the points added lie at 2, 3, 4 and 5.
    if (isDrawn && step.X0 < bracket.Min && bracket.Min < step.X1) {
      add(bracket.Min, step.YAt(bracket.Min));
    }
    if (step.X1 > bracket.Max) {
      if (isDrawn && step.X0 <= bracket.Max) add(bracket.Max, step.YAt(bracket.Max));
      break;
    }
    add(step.X1, step.Y1);
  }
  return edge.Take();
}

}  // namespace

TAreaValues CalcArea(const TSegment& segment, TRange<double> bracket, double axisMin,
                     double pixelsPerUnit) {
  TAreaValues sums;
  for (int i = segment.Start + 1; i < segment.End; ++i) {
    const TStep step(segment, i);
    const double left = std::max(step.X0, bracket.Min);
    const double right = std::min(step.X1, bracket.Max);
    // This drops steps outside the bracket as well as vertical ones and those that run to the
    // left.
    if (!step.IsValid() || left >= right) continue;
    const double width = right - left;
    // A step from (0, 0) to (4, 8) in a bracket from 1 to 3 has heights 2 and 6, so mean 4, width
    // 2 and area 8. With axisMin 1 and 10 pixels to the unit its mean height is 30 pixels.
    const double mean = (step.YAt(left) + step.YAt(right)) / 2;
    Accumulate(sums.Area, width * mean);
    Accumulate(sums.MeanHeight, width * (mean - axisMin) * pixelsPerUnit);
    Accumulate(sums.Width, width);
  }
  // Until here MeanHeight is weighted by width; without any width there is nothing to divide by.
  if (sums.Width > 0) sums.MeanHeight /= sums.Width;
  return sums;
}

std::vector<TPoint> AreaOutline(const TChannel& channel, TRange<double> bracket,
                                const TPlotMapping& mapping) {
  if (!ValidFloat(channel.XOffset) || !ValidFloat(channel.YOffset)) return {};
  std::vector<TPoint> outline = UpperEdge(channel, bracket, mapping);
  if (outline.size() < 2) return {};
  const int zero = TruncateToPixel(mapping.RowOf(0));
  // The right foot comes before the left one, so that the outline runs round the area without
  // crossing itself.
  outline.insert(outline.end(), {{outline.back().X, zero}, {outline.front().X, zero}});
  return outline;
}
