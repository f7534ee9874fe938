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

// Hiding values below 0 leaves the range from 0 up, unless it lies wholly below 0: starting at 0
// would reverse it then, and collapse the axis.
TAxisRange WithoutNegatives(TAxisRange range) {
  if (range.Max > 0) range.Min = std::max(range.Min, 0.0F);
  return range;
}

double FloorTo(double value, double step) { return std::floor(value / step) * step; }
double CeilTo(double value, double step) { return std::ceil(value / step) * step; }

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
  return FormatAxisLabel(ScaleIndex, value);
}

void TAxisScales::Fit(int axis, int pixels, int labelHeight, const TScaleSubject& subject) {
  Fit(
      axis, pixels, [labelHeight](const AnsiString&) { return labelHeight; }, subject);
}

void TAxisScales::Fit(int axis, int pixels, const TLabelLength& labelLength,
                      const TScaleSubject& subject) {
  const TTickNumbers ticks = Scale_Axis(axis, pixels, labelLength, subject);
  TAxisScale& scale = FAxes[axis];
  const double step = scale.TickStep;
  scale.NumDivs = static_cast<float>(ClampedDifference(ticks.Top, ticks.Bottom));
  scale.Ticks = TAxisRange::Between(ticks.Bottom * step, ticks.Top * step);
  const bool manual = HasManualLimits(axis, subject);
  // An end that the data sets, not a manual limit, goes to its step as an automatic one does.
  if (manual && Options.AutoScaling && Options.SnapToScale) {
    const TManualEnds limits = subject.Data.ManualEnds[axis];
    if (!limits.Min) scale.Full.Min = scale.Ticks.Min;
    if (!limits.Max) scale.Full.Max = scale.Ticks.Max;
  }
  // In single precision a step's multiple may lie a hair beside a limit that is one, such as 1.3
  // for the step 0.1. The limit is the tick then, so that it is labelled.
  const bool onSteps = CompareFloat(scale.Full.Min, scale.Ticks.Min) &&
                       CompareFloat(scale.Full.Max, scale.Ticks.Max);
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

  if (!HasManualLimits(axis, subject)) {
    range = range.WithMargin(Options.Buffer);
  } else {
    // Only the ends that the data sets get the margin.
    const double margin = Options.Buffer * 0.01 * range.Span();
    const TManualEnds limits = data.ManualEnds[axis];
    range = TAxisRange::Between(range.Min - (limits.Min ? 0 : margin),
                                range.Max + (limits.Max ? 0 : margin));
  }
  if (!Options.ShowNegative && IsYAxis(axis)) range = WithoutNegatives(range);
  return range;
}

TTickNumbers TAxisScales::Scale_Axis(int axis, int pixels, const TLabelLength& labelLength,
                                     const TScaleSubject& subject) {
  const double span = SelectScale(axis, pixels, subject).Span();
  const bool hasStep = pixels > 0 && span > 0;
  if (hasStep) {
    const double unitsPerPixel = span / pixels;
    ChooseStep(axis, kDivisionPixels * unitsPerPixel, unitsPerPixel, labelLength, subject);
  }
  return TakeStep(axis, hasStep, subject);
}

TTickNumbers TAxisScales::Scale_Axis2(int axis, int stepPixels, int pixels,
                                      const TScaleSubject& subject) {
  const double span = SelectScale(axis, pixels, subject).Span();
  const bool measurable = pixels > 0 && (IsYAxis(axis) || span > 0);
  const double target = measurable ? span * stepPixels / pixels : FAxes[axis].TickStep;
  if (target != 0)
    ChooseStep(
        axis, target, 0, [](const AnsiString&) { return 0; }, subject);
  return TakeStep(axis, target != 0, subject);
}

// An axis with manual limits is divided one step more finely than it would be without them, as its
// range isn't widened to whole steps, unless that brings its labels closer than their height.
void TAxisScales::ChooseStep(int axis, double target, double unitsPerPixel,
                             const TLabelLength& labelLength, const TScaleSubject& subject) {
  int index = NearestStepIndex(target);
  // On an axis too short for its step, a step wider than the range, or than the table's coarsest,
  // adds nothing.
  if (IsWidened(index)) {
    index = std::min(index, std::max(GetSpanningStepIndex(FAxes[axis].Full.Span()),
                                     static_cast<int>(ScaleSteps.size()) - 1));
  }
  const int finer = std::max(index - 1, 0);
  const double leastStep = labelLength("8") * unitsPerPixel;
  const bool manual = HasManualLimits(axis, subject);
  const bool takesFiner = manual && GetScaleStep(finer).Size >= leastStep;
  const int chosen = takesFiner ? finer : index;
  FAxes[axis].ScaleIndex = IsWidened(index) ? LeaveRoom(chosen, FAxes[axis].Full, unitsPerPixel,
                                                        labelLength, manual || !Options.SnapToScale)
                                            : chosen;
}

// The table's steps leave room enough on the ranges they were made for; past them, labels can be
// as long as the axis. A step is widened until its widest label has room, even where the range
// goes to whole steps, but not past the step that spans the range. A range that isn't widened to
// whole steps keeps at least two labels, where labels that far apart have room.
int TAxisScales::LeaveRoom(int index, TAxisRange range, double unitsPerPixel,
                           const TLabelLength& labelLength, bool keepsTwo) const {
  const double pixels = range.Span() / unitsPerPixel;
  const auto fits = [&](int each) {
    const TScaleStep step = GetScaleStep(each);
    const double low = FloorTo(range.Min, step.Size);
    const double high = CeilTo(range.Max, step.Size);
    const int longest =
        std::max(labelLength(FormatAxisLabel(each, low)), labelLength(FormatAxisLabel(each, high)));
    const double divisions = std::max((high - low) / step.Size, 1.0);
    return pixels / divisions >= longest;
  };
  const auto spansTheRange = [&](int each) { return GetScaleStep(each).Size >= range.Span(); };
  const auto holdsTwo = [&](int each) {
    const double size = GetScaleStep(each).Size;
    return std::floor(range.Max / size) - std::ceil(range.Min / size) >= 1;
  };
  while (index < GetLastScaleIndex() && !fits(index) && !spansTheRange(index)) ++index;
  while (keepsTwo && index > 0 && !holdsTwo(index) && fits(index - 1)) --index;
  return index;
}

TTickNumbers TAxisScales::TakeStep(int axis, bool hasStep, const TScaleSubject& subject) {
  TAxisScale& scale = FAxes[axis];
  scale.TickStep =
      hasStep && !subject.Designing ? GetScaleStep(scale.ScaleIndex).Size : kFallbackStep;
  if (!ValidFloat(scale.Full.Max)) return {Round(100.0 / scale.TickStep), 0};
  return {Truncate(std::ceil(CountSteps(scale.Full.Max, scale.TickStep))),
          Truncate(std::floor(CountSteps(Finite(scale.Full).Min, scale.TickStep)))};
}

void TAxisScales::ResetScale(TGphData& data, int runs) {
  // The extents of a channel without samples stand in where no other channel reaches.
  std::array<TAxisRange, kNumAxes> measured;
  measured.fill({kEndless, -kEndless});
  std::array<TAxisRange, kNumAxes> standIns = measured;
  for (int run = 0; run < data.GetNumRuns(); ++run) {
    for (int index = 0; index < data.GetNumChan(run); ++index) {
      TChannel* channel = data.GetRun(run)->GetChannel(index);
      if (!channel) continue;
      StartAfresh(*channel);
      const int axis = channel->PlotLine;
      if (run >= runs || !IsYAxis(axis)) continue;
      auto& ranges = channel->HasSamples ? measured : standIns;
      ranges[axis] = ranges[axis].United({channel->YMin, channel->YMax});
      ranges[kXAxis] = ranges[kXAxis].United({channel->XMin, channel->XMax});
    }
  }

  for (int axis = 0; axis < kNumAxes; ++axis) {
    const TAxisRange found = measured[axis];
    TAxisRange range = Finite({ValidFloat(found.Min) ? found.Min : standIns[axis].Min,
                               ValidFloat(found.Max) ? found.Max : standIns[axis].Max});
    if (IsYAxis(axis) && !data.AxisManual[axis] && !Options.ShowNegative) {
      range = WithoutNegatives(range);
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
