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

// Past a step whose labels would run into one another, to the next one that leaves each label its
// room: 1, 2, 2.5 or 5 times a power of ten, where 2.5 comes only from 25 upwards, since the format
// of a finer step has no digit for the last 5. `room` is at most what the axis has.
double MakeRoom(double step, double pixelsPerUnit, double room) {
  if (step * pixelsPerUnit >= room) return step;
  for (double decade = std::pow(10.0, std::floor(std::log10(step)));; decade *= 10) {
    for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
      const double wider = multiple * decade;
      if (multiple == 2.5 && wider < 25) continue;
      if (wider > step && wider * pixelsPerUnit >= room) return wider;
    }
  }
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

std::vector<double> GetLabelledValues(Range range, int scaleIndex, int pixels, int room) {
  const double span = range.GetSpan();
  if (!ValidFloat(span) || span <= 0 || pixels <= 0) return {};
  const int axis = std::min(pixels, TBitmap::kMaxSide);
  const double pixelsPerUnit = axis / span;
  const double step = MakeRoom(WidenIfCrowded(kSteps.at(scaleIndex), pixelsPerUnit), pixelsPerUnit,
                               std::min(room, axis));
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
