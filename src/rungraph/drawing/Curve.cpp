#include "rungraph/drawing/Curve.h"

#include <cmath>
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
  // Leaving points out would shift a pattern's dashes, so only solid lines are reduced.
  explicit TStroke(TCanvas* canvas)
      : FCanvas(canvas), FReduces(canvas->Pen.Style == psSolid && canvas->Pen.Mode == pmCopy) {}

  void To(TExactPoint point) {
    if (FitsInPixels(point) && (!FLast || FitsInPixels(*FLast))) {
      Add(ToPixel(point));
    } else if (TExactPoint from = FLast.value_or(point), to = point; CutToPixels(from, to)) {
      if (!FLast || !FitsInPixels(*FLast)) Restart(ToPixel(from));
      Add(ToPixel(to));
    }
    FLast = point;
  }

  void Lift() {
    Finish();
    FLast.reset();
  }

 private:
  void Add(TPoint pixel) {
    if (FReduces) return FReducer.Add(pixel);
    std::exchange(FStarted, true) ? FCanvas->LineTo(pixel) : FCanvas->MoveTo(pixel);
  }

  void Restart(TPoint pixel) {
    Finish();
    Add(pixel);
  }

  void Finish() {
    FReducer.DrawAndClear(FCanvas);
    FStarted = false;
  }

  TCanvas* FCanvas;
  bool FReduces;
  TCurveReducer FReducer;
  bool FStarted = false;
  std::optional<TExactPoint> FLast;
};

// The samples of a curve, as the line shows them.
class TSampleView {
 public:
  TSampleView(const TCurve& curve, const TPlotMapping& mapping)
      : FCurve(curve), FMapping(mapping) {}

  int GetFirst() const { return ClampedSum(FCurve.Segment.Start, 1); }
  int GetEnd() const { return FCurve.Segment.End; }
  double X(int sample) const { return FCurve.Segment.X[sample] + FCurve.XOffset; }
  double Y(int sample) const { return FCurve.Segment.Y[sample]; }
  TExactPoint Place(int sample) const {
    return {FMapping.ColumnOf(X(sample)), FMapping.RowOf(Y(sample))};
  }

  bool IsDrawn(int sample) const {
    if (!FCurve.BreaksOutside) return FCurve.Segment.IsValid(sample);
    return Holds(FMapping.GetXRange(), X(sample)) && Holds(FMapping.GetYRange(), Y(sample));
  }

 private:
  static bool Holds(TRange<double> range, double value) {
    return range.Min <= value && value <= range.Max;
  }

  TCurve FCurve;
  TPlotMapping FMapping;
};

}  // namespace

void DrawCurve(TCanvas* canvas, const TCurve& curve, const TPlotMapping& mapping) {
  const TSampleView samples(curve, mapping);
  TStroke stroke(canvas);
  for (int i = samples.GetFirst(); i < samples.GetEnd(); ++i) {
    samples.IsDrawn(i) ? stroke.To(samples.Place(i)) : stroke.Lift();
  }
  stroke.Lift();
}

void DrawMarkers(TCanvas* canvas, const TCurve& curve, const TPlotMapping& mapping,
                 std::span<const int> samples, int reach) {
  const TSampleView view(curve, mapping);
  canvas->Brush.SetStyle(bsClear);
  for (int sample : samples) {
    if (sample < view.GetFirst() || sample >= view.GetEnd() || !view.IsDrawn(sample)) continue;
    const TRect pixel = TRect::At(ToPixel(view.Place(sample)), {1, 1});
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
