#include "rungraph/scale/ScaleSteps.h"

#include <cmath>
#include <limits>

#include "common/Numbers.h"
#include "platform/core/Text.h"

namespace {

constexpr int kTableSize = ScaleSteps.size();
constexpr double kMultiples[] = {2, 2.5, 5, 10};
constexpr int kMultiplesPerDecade = std::size(kMultiples);

// Of an index past the table. The table ends at 10⁴.
double WidenedSize(int index) {
  const int beyond = index - kTableSize;
  return kMultiples[beyond % kMultiplesPerDecade] *
         std::pow(10.0, 4 + beyond / kMultiplesPerDecade);
}

int FindLastIndex() {
  int index = kTableSize;
  while (ValidFloat(static_cast<float>(WidenedSize(index + 1)))) ++index;
  return index;
}

const int kLastIndex = FindLastIndex();

}  // namespace

TScaleStep GetScaleStep(int index) {
  if (index < kTableSize) return ScaleSteps[std::max(index, 0)];
  const int widened = std::min(index, kLastIndex);
  const TScaleStep& coarsest = ScaleSteps.back();
  // Two times a power of ten is divided in four, as 2 and 20 are.
  const bool twice = (widened - kTableSize) % kMultiplesPerDecade == 0;
  return {.Size = static_cast<float>(WidenedSize(widened)),
          .MinorTicks = twice ? 3 : coarsest.MinorTicks,
          .AxisLabelFormat = coarsest.AxisLabelFormat,
          .CursorFormat = coarsest.CursorFormat};
}

int GetLastScaleIndex() { return kLastIndex; }

int GetSpanningStepIndex(double span) {
  int index = 0;
  while (index < kLastIndex && GetScaleStep(index).Size < span) ++index;
  return index;
}

int NearestStepIndex(double target) {
  const auto size = [](int i) { return static_cast<double>(GetScaleStep(i).Size); };
  const auto distance = [=](int i) { return std::abs(std::trunc(size(i) - target)); };
  for (int i = 1; i <= kLastIndex; ++i) {
    if (size(i) > target) return distance(i - 1) < distance(i) ? i - 1 : i;
  }
  return kLastIndex;
}

double RoundNumber(double value, double unit) {
  const double units = value / unit;
  const double whole = std::floor(units);
  return unit * (unit * 0.5 >= units - whole ? whole : whole + 1);
}

double CountSteps(double value, double step) {
  const double nearest = std::round(value / step);
  return CompareFloat(value, nearest * step) ? nearest : RoundNumber(value / step, 0.0001);
}

bool CompareFloat(double a, double b) {
  return a == 0 ? b == 0 : std::abs((a - b) / a) <= std::numeric_limits<float>::epsilon();
}

AnsiString Lbl2Str(double value, float step) {
  constexpr double kNegligible = 0.00001;
  int decimals = 0;
  for (float rest = std::abs(step); rest > 0 && rest + kNegligible < 1; rest *= 10) ++decimals;
  return Format("%." + IntToStr(decimals) + "f", value);
}
