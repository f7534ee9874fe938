#include "controls/graph/Scale.h"

#include <array>
#include <cmath>

#include "common/Numbers.h"
#include "platform/core/Text.h"
#include "platform/graphics/Bitmap.h"

namespace simple_graph {
namespace {

// The labels are multiples of these; choosing a step goes by them in single precision.
constexpr std::array<double, 16> kSteps{0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1,   2,
                                        5,    10,   25,   50,  100, 250, 500, 1000};
constexpr int kLastIndex = kSteps.size() - 1;
constexpr float kWidestStep = 75;  // pixels

// By powers of ten, until the labels can be read.
double WidenIfCrowded(double step, double pixelsPerUnit) {
  constexpr double kLegible = 20;
  if (step * pixelsPerUnit >= 1) return step;
  while (step * pixelsPerUnit < kLegible) step *= 10;
  return step;
}

}  // namespace

Position Mapping::ToPosition(float x, float y) const {
  const double across = static_cast<float>(X.GetShareOf(x));
  const double up = static_cast<float>(Y.GetShareOf(y));
  return {static_cast<float>(Plot.Width() * across + Plot.Left),
          static_cast<float>(Plot.Bottom - Plot.Height() * up)};
}

int CalcScaleIndex(Range range, float pixels) {
  if (std::abs(range.GetSpan()) <= 0.0001) return kLastIndex;
  for (int i = 1; i < kLastIndex; ++i) {
    const float step = static_cast<float>(kSteps[i]);
    if (static_cast<float>(pixels * step / range.GetSpan()) > kWidestStep) return i - 1;
  }
  return kLastIndex;
}

AnsiString FormatLabel(int scaleIndex, double value) {
  return FormatFloat(scaleIndex < 3 ? "#0.00" : scaleIndex < 6 ? "#0.0" : "0", value);
}

std::vector<double> GetLabelledValues(Range range, int scaleIndex, int pixels) {
  const double span = range.GetSpan();
  if (!ValidFloat(span) || span <= 0 || pixels <= 0) return {};
  const double step =
      WidenIfCrowded(kSteps.at(scaleIndex), std::min(pixels, TBitmap::kMaxSide) / span);
  const double first = std::trunc(range.Min / step);
  const int most = Truncate(span / step) + 3;
  std::vector<double> values;
  for (int i = 0; i < most; ++i) {
    const double value = (first + i) * step;
    // Compared as the axis holds its bounds: a Max of 0.7 is held a little below 0.7.
    if (static_cast<float>(value) > range.Max) break;
    values.push_back(value);
  }
  return values;
}

}  // namespace simple_graph
