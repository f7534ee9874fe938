#include "rungraph/scale/ScaleSteps.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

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

AnsiString FormatAxisLabel(int index, double value) {
  const TScaleStep step = GetScaleStep(index);
  if (!IsWidened(index) || !(std::abs(value) <= std::numeric_limits<float>::max())) {
    return Format(step.AxisLabelFormat, value);
  }
  // A whole number with only the digits that single precision holds, the shortest that read back
  // as the same value; past about the eighth, those of the table's format are noise. A value that
  // strays from a multiple of the step by no more than sums of steps do in single precision is the
  // multiple.
  constexpr double kStray = 1e-6;
  const double size = WidenedSize(std::min(index, kLastIndex));
  const double multiple = std::round(value / size) * size;
  const bool strays = std::abs(value - multiple) <= kStray * std::abs(value);
  const float whole = std::round(static_cast<float>(strays ? multiple : value));
  std::array<char, 32> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), whole, std::chars_format::scientific);
  const std::string_view scientific(text.data(), written.ptr);
  const std::size_t mark = scientific.find('e');
  AnsiString label;
  for (const char each : scientific.substr(0, mark)) {
    if (each != '.') label += each;
  }
  const std::size_t point = scientific.find('.');
  const int decimals = point < mark ? static_cast<int>(mark - point - 1) : 0;
  const int zeros = std::stoi(AnsiString(scientific.substr(mark + 1))) - decimals;
  return label + AnsiString(std::max(zeros, 0), '0');
}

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
