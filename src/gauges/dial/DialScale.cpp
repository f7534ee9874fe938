#include "gauges/dial/DialScale.h"

#include <algorithm>
#include <cmath>

#include "common/Numbers.h"
#include "common/Rounding.h"
#include "gauges/dial/DialAngles.h"
#include "platform/core/Text.h"

namespace {

constexpr double kDangerShare = 0.1;      // of the maximum
constexpr double kCautionShare = 0.15;    // of the scale
constexpr double kAlmostWhole = 0.00001;  // a quotient this near a whole number is taken as it

// The danger zone lies beyond the maximum, away from the minimum, whatever the maximum's sign.
double ScaleTop(const TDialScaleRequest& request) {
  if (!request.WithDangerZone) return request.MaximumValue;
  return request.MaximumValue + std::abs(request.MaximumValue) * kDangerShare;
}

// The quotient rounded up unless it is at most 0.00001 beyond a whole number, as rnd_div rounds a
// dividend that is not negative. Away from zero would take a negative top below the maximum, and a
// positive bottom above the minimum.
double RoundUpQuotient(double dividend, double divisor) {
  if (dividend >= 0) return rnd_div(dividend, divisor);
  double whole = 0;
  const double fraction = std::modf(dividend / divisor, &whole);
  return fraction <= -1 + kAlmostWhole ? whole - 1 : whole;
}

TDialScale ScaleWithStep(const TDialScaleRequest& request, const TDialStep& step) {
  TDialScale scale{.Sweep = request.Sweep, .Step = step, .MaximumValue = request.MaximumValue};
  // Each end is rounded outwards, so that the scale holds the whole range.
  scale.LoEndVal = -RoundUpQuotient(-request.MinimumValue, step.Size) * step.Size;
  scale.HiDangerEndVal = RoundUpQuotient(ScaleTop(request), step.Size) * step.Size;
  if (scale.HiDangerEndVal <= scale.LoEndVal) scale.HiDangerEndVal = scale.LoEndVal + step.Size;

  const auto extentOf = [&](double value) {
    return TruncateToPixel(request.LabelSize(FormatFloat(step.LabelFormat, value))) + 2;
  };
  scale.LabelExtent = std::max(extentOf(scale.LoEndVal), extentOf(scale.HiDangerEndVal));
  scale.LabelRadius = request.MidRadius - scale.LabelExtent / 2;
  return scale;
}

bool LabelsFit(const TDialScale& scale, double span) {
  const double room =
      Truncate(DialRadians(scale.Sweep.End - scale.Sweep.Start) * scale.LabelRadius);
  return room / scale.LabelExtent + 1 >= AddHalfAndTruncate(span / scale.Step.Size);
}

// The last step is never measured: it takes over the ends of the step before it.
TDialScale ChooseStep(const TDialScaleRequest& request) {
  TDialScale scale;
  for (const TDialStep& step : request.Steps.first(request.Steps.size() - 1)) {
    scale = ScaleWithStep(request, step);
    if (LabelsFit(scale, ScaleTop(request) - request.MinimumValue)) return scale;
  }
  scale.Step = request.Steps.back();
  return scale;
}

// The first minor tick at or above the caution's share of the scale below the maximum, or the
// scale's low end where the share reaches below it. A tick on the maximum or beyond it would leave
// no band, and the one before it is taken; where that is the low end, the band would cover the
// whole scale though the share covers only its top, and it begins at the share itself, between two
// ticks. It never begins below the minimum: a scale wider than the range would otherwise show the
// needle in the caution colour at the range's own low end.
double CautionBegin(const TDialScale& scale, double minimum) {
  const double low = scale.LoEndVal;
  const double minor = scale.Step.MinorSize();
  const double share = scale.MaximumValue - (scale.HiDangerEndVal - low) * kCautionShare;
  double ticks = std::max(rnd_div(share - low, minor), 0.0);
  if (ticks > 0 && (ticks * minor + low - scale.MaximumValue) / minor > -kAlmostWhole) {
    if (--ticks == 0) return std::max(share, minimum);
  }
  return std::max(ticks * minor + low, minimum);
}

}  // namespace

TDialScale CalcStep(const TDialScaleRequest& request) {
  TDialScale scale = ChooseStep(request);
  scale.HiCautionBegin = CautionBegin(scale, request.MinimumValue);
  return scale;
}

double TDialScale::Value2Angle(double value) const {
  return Interpolate(value, LoEndVal, HiDangerEndVal, Sweep.Start, Sweep.End);
}

double TDialScale::Angle2Value(double angle) const {
  return Interpolate(angle, Sweep.Start, Sweep.End, LoEndVal, HiDangerEndVal);
}

double TDialScale::Confine(double value) const {
  return std::min(std::max(value, LoEndVal), HiDangerEndVal);
}

double TDialScale::NearestMinorTick(double value) const {
  double whole = 0;
  const double fraction = std::modf((value - LoEndVal) / Step.MinorSize(), &whole);
  return (fraction > 0.5 ? whole + 1 : whole) * Step.MinorSize() + LoEndVal;
}

std::vector<TDialTick> TDialScale::GetTicks(int limit) const {
  constexpr int kHandful = 10;
  const double span = HiDangerEndVal - LoEndVal;
  if (!ValidFloat(span)) return {};

  double interval = Step.Size;
  int count = Truncate(span / interval + 0.4);
  if (count > std::max(limit, kHandful)) {
    while (span / interval > kHandful) interval *= 10;
    count = Truncate(span / interval);
  }

  std::vector<TDialTick> ticks;
  for (int i = 0; i <= count; ++i) {
    double value = LoEndVal + i * interval;
    TDialTick& tick = ticks.emplace_back(TDialTick{value, Value2Angle(value)});
    for (int minor = 1; i < count && minor < Step.MinorDivisions; ++minor) {
      value += interval / Step.MinorDivisions;
      tick.MinorAngles.push_back(Value2Angle(value));
    }
  }
  return ticks;
}
