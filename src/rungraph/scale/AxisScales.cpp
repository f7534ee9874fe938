#include "rungraph/scale/AxisScales.h"

#include <cmath>
#include <limits>

#include "common/Rounding.h"
#include "platform/core/Text.h"
#include "platform/graphics/Geometry.h"

namespace {

constexpr double kPixelsPerInch = 96;
constexpr double kDivisionPixels = 0.75 * kPixelsPerInch;
constexpr float kFallbackStep = 10;
constexpr float kEndless = std::numeric_limits<float>::infinity();

TAxisRange Finite(TAxisRange range) {
  constexpr TAxisRange kDefault;
  return {FiniteOr(range.Min, kDefault.Min), FiniteOr(range.Max, kDefault.Max)};
}

bool HasManualLimits(int axis, const TScaleSubject& subject) {
  return subject.HasRuns && IsYAxis(axis) && subject.Data.AxisManual[axis];
}

void StartAfresh(TChannel& channel) {
  channel.XOffset = channel.YOffset = 0;
  channel.SavedYMax = channel.YMax;
  channel.SavedYMin = channel.YMin;
  channel.SavedXMax = channel.XMax;
  channel.SavedXMin = channel.XMin;
}

void KeepTicksInside(TAxisScale& scale) {
  scale.NumDivsInside = scale.NumDivs;
  if (scale.Ticks.Min < scale.Shown.Min) {
    scale.Ticks.Min += scale.TickStep;
    --scale.NumDivsInside;
  }
  if (scale.Ticks.Max > scale.Shown.Max) {
    scale.Ticks.Max -= scale.TickStep;
    --scale.NumDivsInside;
  }
}

}  // namespace

double GetSmallestSpan(int axis, TAxisRange range, int pixels, const TGphData& data) {
  if (axis == kXAxis) return data.MinXStep;
  const float end = std::max(std::abs(range.Min), std::abs(range.Max));
  const double span =
      std::max(pixels, 1) * (static_cast<double>(std::nextafter(end, kEndless)) - end);
  return ValidFloat(span) ? span : 0;
}

bool HasScale(const TScaleSubject& subject, int axis) {
  if (axis == kXAxis || subject.IsLineUsed(axis)) return true;
  return IsLeftAxis(axis) && !subject.IsLineUsed(PartnerOf(axis));
}

int PrimaryAxisOf(const TScaleSubject& subject, int graph) {
  return HasScale(subject, LeftAxisOf(graph)) ? LeftAxisOf(graph) : RightAxisOf(graph);
}

AnsiString TAxisScale::FormatLabel(double value) const {
  return Format(ScaleSteps[ScaleIndex].AxisLabelFormat, value);
}

void TAxisScales::Fit(int axis, int pixels, int labelHeight, const TScaleSubject& subject) {
  const TTickNumbers ticks = Scale_Axis(axis, pixels, labelHeight, subject);
  TAxisScale& scale = FAxes[axis];
  const double step = scale.TickStep;
  scale.NumDivs = static_cast<float>(ClampedDifference(ticks.Top, ticks.Bottom));
  scale.Ticks = TAxisRange::Between(ticks.Bottom * step, ticks.Top * step);
  // In single precision a step's multiple may lie a hair beside a limit that is one, such as 1.3
  // for the step 0.1. The limit is the tick then, so that it is labelled.
  const bool onSteps = CompareFloat(scale.Full.Min, scale.Ticks.Min) &&
                       CompareFloat(scale.Full.Max, scale.Ticks.Max);
  const bool manual = HasManualLimits(axis, subject);
  if (manual && onSteps) scale.Ticks = scale.Full;
  scale.KeepsItsRange = manual && !onSteps;
  if (IsSnapped(axis)) scale.Full = scale.Ticks;
  scale.Shown = scale.Full;
  scale.PixelsPerUnit = static_cast<float>(scale.Shown.PixelsPerUnit(pixels));
  KeepTicksInside(scale);
  if (scale.NumDivs == 0) scale.NumDivs = 1;
}

TAxisRange TAxisScales::SelectScale(int axis, int pixels, const TScaleSubject& subject) {
  TAxisRange range = ChooseRange(axis, subject);
  const double smallest = GetSmallestSpan(axis, range, pixels, subject.Data);
  // A Y range has no step of its own, so one that its pixels cannot show, such as a flat line's, is
  // widened to at least the X axis's.
  if (range.Span() < smallest) {
    range = range.WithSpanOfAtLeast(std::max<double>(smallest, subject.Data.MinXStep));
  }
  SetLinkedRange(axis, range, subject.Data);
  return range;
}

TAxisRange TAxisScales::ChooseRange(int axis, const TScaleSubject& subject) const {
  const TGphData& data = subject.Data;
  if (!subject.HasRuns || !subject.IsLineUsed(axis)) {
    return Options.AutoScaling ? TAxisRange() : Finite(FAxes[axis].Full);
  }

  const auto rangeOf = [&](int each) {
    return Options.AutoScaling ? TAxisRange{data.AxisMin[each], data.AxisMax[each]}
                               : FAxes[each].Full;
  };
  TAxisRange range = rangeOf(axis);
  if (IsLinked(axis, data) && subject.IsLineUsed(PartnerOf(axis))) {
    range = range.United(rangeOf(PartnerOf(axis)));
  }
  if (!Options.AutoScaling) return range;

  if (!HasManualLimits(axis, subject)) range = range.WithMargin(Options.Buffer);
  if (!Options.ShowNegative && IsYAxis(axis)) range.Min = std::max(range.Min, 0.0F);
  return range;
}

TTickNumbers TAxisScales::Scale_Axis(int axis, int pixels, int labelHeight,
                                     const TScaleSubject& subject) {
  const double span = SelectScale(axis, pixels, subject).Span();
  const bool hasStep = pixels > 0 && span > 0;
  if (hasStep) {
    const double unitsPerPixel = span / pixels;
    ChooseStep(axis, kDivisionPixels * unitsPerPixel, labelHeight * unitsPerPixel, subject);
  }
  return TakeStep(axis, hasStep, subject);
}

TTickNumbers TAxisScales::Scale_Axis2(int axis, int stepPixels, int pixels,
                                      const TScaleSubject& subject) {
  const double span = SelectScale(axis, pixels, subject).Span();
  const bool measurable = pixels > 0 && (IsYAxis(axis) || span > 0);
  const double target = measurable ? span * stepPixels / pixels : FAxes[axis].TickStep;
  if (target != 0) ChooseStep(axis, target, 0, subject);
  return TakeStep(axis, target != 0, subject);
}

// An axis with manual limits is divided one step more finely than it would be without them, as its
// range isn't widened to whole steps. Where that step is smaller than `leastStep`, its labels would
// overlap.
void TAxisScales::ChooseStep(int axis, double target, double leastStep,
                             const TScaleSubject& subject) {
  const int index = NearestStepIndex(target);
  const int finer = std::max(index - 1, 0);
  const bool takesFiner = HasManualLimits(axis, subject) && ScaleSteps[finer].Size >= leastStep;
  FAxes[axis].ScaleIndex = takesFiner ? finer : index;
}

TTickNumbers TAxisScales::TakeStep(int axis, bool hasStep, const TScaleSubject& subject) {
  TAxisScale& scale = FAxes[axis];
  scale.TickStep =
      hasStep && !subject.Designing ? ScaleSteps[scale.ScaleIndex].Size : kFallbackStep;
  if (!ValidFloat(scale.Full.Max)) return {Round(100.0 / scale.TickStep), 0};
  return {Truncate(std::ceil(CountSteps(scale.Full.Max, scale.TickStep))),
          Truncate(std::floor(CountSteps(Finite(scale.Full).Min, scale.TickStep)))};
}

void TAxisScales::ResetScale(TGphData& data, int runs) {
  std::array<TAxisRange, kNumAxes> ranges;
  ranges.fill({kEndless, -kEndless});
  for (int run = 0; run < data.GetNumRuns(); ++run) {
    for (int index = 0; index < data.GetNumChan(run); ++index) {
      TChannel* channel = data.GetRun(run)->GetChannel(index);
      if (!channel) continue;
      StartAfresh(*channel);
      const int axis = channel->PlotLine;
      if (run >= runs || !IsYAxis(axis)) continue;
      ranges[axis] = ranges[axis].United({channel->YMin, channel->YMax});
      ranges[kXAxis] = ranges[kXAxis].United({channel->XMin, channel->XMax});
    }
  }

  for (int axis = 0; axis < kNumAxes; ++axis) {
    TAxisRange range = Finite(ranges[axis]);
    if (IsYAxis(axis) && !data.AxisManual[axis] && !Options.ShowNegative) {
      range.Min = std::max(range.Min, 0.0F);
    }
    FAxes[axis].Shown = FAxes[axis].Full = range;
  }
  FAxes[kXAxis].Shown = FAxes[kXAxis].Shown.WithMargin(Options.Buffer);
}

void TAxisScales::manScale(int axis, TAxisRange range) {
  FAxes[axis].Full = range;
  if (!Options.AutoScaling) FAxes[axis].Shown = range;
}

void TAxisScales::SetLinkedRange(int axis, TAxisRange range, const TGphData& data) {
  FAxes[axis].Full = range;
  if (IsLinked(axis, data)) FAxes[PartnerOf(axis)].Full = range;
}

bool TAxisScales::IsSnapped(int axis) const {
  return Options.SnapToScale && !FAxes[axis].KeepsItsRange;
}

bool TAxisScales::IsLinked(int axis, const TGphData& data) const {
  return Options.ForceScale && IsYAxis(axis) && !data.AxisManual[axis] &&
         !data.AxisManual[PartnerOf(axis)];
}

bool TAxisScales::IsFlat(int graph) const {
  return std::ranges::any_of(std::array{kXAxis, LeftAxisOf(graph), RightAxisOf(graph)},
                             [this](int axis) { return FAxes[axis].Shown.Span() == 0; });
}

int TAxisScales::GetMin_Plt(int axis) const { return Truncate(FAxes[axis].Shown.Min); }

bool TAxisScales::CheckPt(int axis, double x, double y, const TGphData& data) const {
  const double slack = 10.0 * data.MinXStep;
  return FAxes[kXAxis].Shown.Widened(slack).Surrounds(x) &&
         FAxes[axis].Shown.Widened(slack).Surrounds(y);
}

bool TAxisScales::CrossesLines(int axis, double x1, double y1, double x2, double y2) const {
  const auto passesAnEnd = [](double from, double to, TAxisRange range) {
    const TRange<double> way{std::min(from, to), std::max(from, to)};
    return way.Surrounds(range.Min) || way.Surrounds(range.Max);
  };
  return passesAnEnd(x1, x2, FAxes[kXAxis].Shown) || passesAnEnd(y1, y2, FAxes[axis].Shown);
}
