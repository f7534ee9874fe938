#include "rungraph/drawing/Curve.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "common/CurveReducer.h"

namespace {

// X and Y, in pixels.
using TExactPoint = std::array<double, 2>;

TPoint ToPixel(TExactPoint point) { return {TruncateToPixel(point[0]), TruncateToPixel(point[1])}; }

bool FitsInPixels(TExactPoint point) {
  return std::abs(point[0]) <= kMaxPixel && std::abs(point[1]) <= kMaxPixel;
}

// Moves an end along the line until its coordinate fits. Clamping would turn the line instead.
void PullIn(TExactPoint& end, TExactPoint other, int coordinate) {
  if (std::abs(end[coordinate]) <= kMaxPixel) return;
  const int across = 1 - coordinate;
  const double limit = std::copysign(kMaxPixel, end[coordinate]);
  end[across] = Interpolate(limit, other[coordinate], end[coordinate], other[across], end[across]);
  end[coordinate] = limit;
}

// Cuts the line to the part that fits in pixels. False when none does.
bool CutToPixels(TExactPoint& from, TExactPoint& to) {
  for (int coordinate : {0, 1}) {
    const auto [low, high] = std::minmax({from[coordinate], to[coordinate]});
    if (low > kMaxPixel || high < -kMaxPixel) return false;
    PullIn(from, to, coordinate);
    PullIn(to, from, coordinate);
  }
  return true;
}

// Joins points with the canvas's pen.
class TStroke {
 public:
  TStroke(TCanvas* canvas, bool reduces) : FCanvas(canvas), FReduces(reduces) {}

  void To(double x, double y) {
    if (FLastIs == TLast::Far || !FitsInPixels({x, y})) return ToOrFromFar({x, y});
    FLastIs = TLast::Near;
    FLast = {x, y};
    Add({static_cast<int>(x), static_cast<int>(y)});
  }

  void Lift() {
    FReducer.DrawAndClear(FCanvas);
    FCanvas->Polyline(FBatch);
    FBatch.clear();
    FLastIs = TLast::None;
  }

 private:
  enum class TLast { None, Near, Far };
  static constexpr std::size_t kBatchSize = 16384;

  void Add(TPoint pixel) {
    if (FReduces) return FReducer.Add(pixel);
    FBatch.push_back(pixel);
    if (FBatch.size() < kBatchSize) return;
    FCanvas->Polyline(FBatch);
    FBatch = {pixel};
  }

  void ToOrFromFar(TExactPoint point);

  TCanvas* FCanvas;
  bool FReduces;
  TCurveReducer FReducer;
  std::vector<TPoint> FBatch;  // the points that wait to be drawn when it does not reduce
  TLast FLastIs = TLast::None;
  TExactPoint FLast{};
};

void TStroke::ToOrFromFar(TExactPoint point) {
  TExactPoint from = FLastIs == TLast::None ? point : FLast;
  if (TExactPoint to = point; CutToPixels(from, to)) {
    if (FLastIs != TLast::Near) {
      Lift();
      Add(ToPixel(from));
    }
    Add(ToPixel(to));
  }
  FLast = point;
  FLastIs = FitsInPixels(point) ? TLast::Near : TLast::Far;
}

constexpr int kLongRun = 8;  // of samples in one pixel column
constexpr int kLanes = 4;

// The least and the greatest of at least kLanes values; none when one of them isn't finite. The
// lanes are independent, so that the compiler can work them side by side.
std::optional<TRange<float>> ExtentOf(std::span<const float> values) {
  using TLanes = std::array<float, kLanes>;
  TLanes least;
  std::copy_n(values.end() - kLanes, kLanes, least.begin());
  TLanes greatest = least;
  TLanes sums = least;
  for (; values.size() > kLanes; values = values.subspan(kLanes)) {
    for (int lane = 0; lane < kLanes; ++lane) {
      const float value = values[lane];
      least[lane] = value < least[lane] ? value : least[lane];
      greatest[lane] = value > greatest[lane] ? value : greatest[lane];
      sums[lane] += value;
    }
  }
  if (!ValidFloat(std::accumulate(sums.begin(), sums.end(), 0.0))) return std::nullopt;
  return TRange<float>{std::ranges::min(least), std::ranges::max(greatest)};
}

// The samples of a curve, as the line shows them.
class TSampleView {
 public:
  TSampleView(const TCurve& curve, const TPlotMapping& mapping)
      : FCurve(curve), FMapping(mapping) {}

  int GetFirst() const { return ClampedSum(FCurve.Segment.Start, 1); }
  int GetEnd() const { return FCurve.Segment.End; }
  double X(int sample) const { return FCurve.Segment.X[sample] + FCurve.XOffset; }
  double Y(int sample) const { return FCurve.Segment.Y[sample]; }
  bool IsDrawn(int sample) const { return IsDrawn(X(sample), Y(sample)); }

  void Trace(int sample, TStroke& stroke) const {
    if (!IsDrawn(sample)) return stroke.Lift();
    stroke.To(FMapping.ColumnOf(X(sample)), FMapping.RowOf(Y(sample)));
  }

  // The sample after the run that seems to stay in the pixel column of `first`. It looks only at
  // the samples round the end of a run of the expected length, which is at least 1.
  int FindColumnEnd(int first, int expectedLength) const {
    const int column = ColumnOf(X(first));
    int end = first + std::min(expectedLength, GetEnd() - first);
    while (end > first + 1 && ColumnOf(X(end - 1)) != column) --end;
    while (end < GetEnd() && ColumnOf(X(end)) == column) ++end;
    return end;
  }

  // Traces such a run as one upright stroke. False, with nothing traced, unless all of it is drawn
  // in that column and the line goes on after it.
  bool TraceColumn(int first, int end, TStroke& stroke) const {
    const auto x = ExtentOf(FCurve.Segment.X.subspan(first, end - first));
    const auto y = ExtentOf(FCurve.Segment.Y.subspan(first, end - first));
    if (!x || !y || end == GetEnd() || !IsDrawn(end)) return false;
    const double left = x->Min + FCurve.XOffset;
    const double right = x->Max + FCurve.XOffset;
    if (ColumnOf(left) != ColumnOf(right) || !IsDrawn(left, y->Min) || !IsDrawn(right, y->Max)) {
      return false;
    }

    const double column = FMapping.ColumnOf(left);
    for (double value : {Y(first), 1.0 * y->Min, 1.0 * y->Max, Y(end - 1)}) {
      stroke.To(column, FMapping.RowOf(value));
    }
    return true;
  }

 private:
  int ColumnOf(double x) const { return Truncate(FMapping.ColumnOf(x)); }

  bool IsDrawn(double x, double y) const {
    if (!FCurve.BreaksOutside) return ValidFloat(x) && ValidFloat(y);
    return FMapping.GetXRange().Contains(x) && FMapping.GetYRange().Contains(y);
  }

  TCurve FCurve;
  TPlotMapping FMapping;
};

}  // namespace

void DrawCurve(TCanvas* canvas, const TCurve& curve, const TPlotMapping& mapping) {
  const TSampleView samples(curve, mapping);
  // Leaving points out would shift a pattern's dashes, and pays only with many to a column.
  const bool reduces =
      canvas->Pen.Style == psSolid && canvas->Pen.Mode == pmCopy &&
      (samples.GetEnd() - samples.GetFirst()) / kLongRun > mapping.GetArea().Width();
  TStroke stroke(canvas, reduces);
  for (int first = samples.GetFirst(), length = 1; first < samples.GetEnd(); first += length) {
    const int end = reduces ? samples.FindColumnEnd(first, length) : samples.GetEnd();
    length = end - first;
    if (reduces && length > kLongRun && samples.TraceColumn(first, end, stroke)) continue;
    for (int sample = first; sample < end; ++sample) samples.Trace(sample, stroke);
  }
  stroke.Lift();
}

void DrawMarkers(TCanvas* canvas, const TCurve& curve, const TPlotMapping& mapping,
                 std::span<const int> samples, int reach) {
  const TSampleView view(curve, mapping);
  canvas->Brush.SetStyle(bsClear);
  for (int sample : samples) {
    if (sample < view.GetFirst() || sample >= view.GetEnd() || !view.IsDrawn(sample)) continue;
    const TRect pixel = TRect::At(mapping.PixelOf(view.X(sample), view.Y(sample)), {1, 1});
    canvas->Rectangle(pixel.Inflated(reach, reach));
  }
}

std::vector<double> CrossingsAt(double x, const TCurve& curve, const TPlotMapping& mapping) {
  const TSampleView samples(curve, mapping);
  std::vector<double> crossings;
  for (int i = samples.GetFirst(); i < samples.GetEnd(); ++i) {
    const double from = samples.X(i - 1);
    const double to = samples.X(i);
    const bool passes = (from < x && x <= to) || (to <= x && x < from);
    if (!passes || !samples.IsDrawn(i) || !curve.Segment.IsValid(i - 1)) continue;
    const double y = Interpolate(x, from, to, samples.Y(i - 1), samples.Y(i));
    if (mapping.GetYRange().Surrounds(y)) crossings.push_back(y);
  }
  return crossings;
}
