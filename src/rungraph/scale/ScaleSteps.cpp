#include "rungraph/scale/ScaleSteps.h"

#include <cmath>
#include <limits>

#include "platform/core/Text.h"

int NearestStepIndex(double target) {
  constexpr int kLast = ScaleSteps.size() - 1;
  const auto distance = [=](int i) { return std::abs(std::trunc(ScaleSteps[i].Size - target)); };
  for (int i = 1; i <= kLast; ++i) {
    if (ScaleSteps[i].Size > target) return distance(i - 1) < distance(i) ? i - 1 : i;
  }
  return kLast;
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
