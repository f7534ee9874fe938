/*
 * Keeps the runs of a graph with their channels, and works out the ranges that its axes have to
 * cover. This takes two steps: CalcRunExtents() stores the extents of each line in one run, and
 * CalcAxisRanges() then merges the stored extents of the first runs into one range per axis. The
 * second reads what the first left behind, so it has to come after it. The lookups by run, slot or
 * channel answer null or 0 where there is nothing, and the other methods lean on that instead of
 * checking indexes.
 */
#include "rundata/GphData.h"

#include <algorithm>

#include "platform/ui/model/Publish.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// What stands in for an extent that cannot be found.
constexpr float kFallbackMin = 0;
constexpr float kFallbackMax = 100;

// Grows to hold what it is given, and tells which of its ends a manual limit set. NaN leaves it
// alone; a candidate equal to an end replaces it.
struct TExtent {
  // The ends start reversed and infinite, so the first number taken in replaces both. An end still
  // infinite later means that nothing was found.
  float Min = kInfinity;
  float Max = -kInfinity;
  TManualEnds Manual;

  void TakeIn(float low, float high) {
    TakeInMin(low, false);
    TakeInMax(high, false);
  }
  void TakeInMin(float value, bool manual) {
    // Compared before Min changes. On a tie the end counts as manual if either value was: data 2,
    // then a manual 2, gives a manual 2; data 1 after that gives a plain 1.
    if (value <= Min) Manual.Min = value < Min ? manual : Manual.Min || manual;
    // The order of the arguments matters: with NaN as the second, std::min answers the first.
    Min = std::min(Min, value);
  }
  void TakeInMax(float value, bool manual) {
    if (value >= Max) Manual.Max = value > Max ? manual : Manual.Max || manual;
    Max = std::max(Max, value);
  }
};

void CalcExtents(TChannel& line, const TChannel* xChannel) {
  const TSegment segment = line.GetCurrentSegment();
  TExtent x;
  TExtent y;
  // The segment's End is one past its last sample.
  for (int i = segment.Start; i < segment.End; ++i) {
    if (!segment.IsValid(i)) continue;
    x.TakeIn(segment.X[i], segment.X[i]);
    y.TakeIn(segment.Y[i], segment.Y[i]);
  }
  // Judged by the samples alone, before manual limits and fallbacks hide whether there were any.
  line.HasSamples = ValidFloat(y.Max);
  // A manual limit comes first, then the data, then the fallback.
  line.YMax = FiniteOr(line.GetManualMax(), FiniteOr(y.Max, kFallbackMax));
  line.YMin = FiniteOr(line.GetManualMin(), FiniteOr(y.Min, kFallbackMin));
  // A single manual limit beyond all of the data would leave the ends reversed. The data's end
  // goes past it then by the data's span, or by the fallback's where the data has none.
  if (line.YMin > line.YMax) {
    // Data from 2 to 5 with a manual minimum of 10 has a span of 3, so the maximum becomes 13.
    // Without samples, a manual minimum of 150 gives 150 to 250.
    const float room =
        line.HasSamples && y.Max > y.Min ? y.Max - y.Min : kFallbackMax - kFallbackMin;
    if (ValidFloat(line.GetManualMin())) {
      // If the sum overflows to infinity, the range shrinks to the limit itself.
      line.YMax = FiniteOr(line.YMin + room, line.YMin);
    } else {
      line.YMin = FiniteOr(line.YMax - room, line.YMax);
    }
  }
  // Without valid X samples the X channel's own Y extents serve, and failing those the fallback.
  line.XMax = FiniteOr(x.Max, xChannel ? FiniteOr(xChannel->YMax, kFallbackMax) : kFallbackMax);
  line.XMin = FiniteOr(x.Min, xChannel ? FiniteOr(xChannel->YMin, kFallbackMin) : kFallbackMin);
}

// The lines' extents on one axis. Those of a line without samples stand in for an end that no
// other line reaches.
struct TAxisExtents {
  TExtent Measured;
  TExtent StandIns;

  void TakeIn(const TChannel& line, float low, float high) {
    (line.HasSamples ? Measured : StandIns).TakeIn(low, high);
  }
  // A manual limit counts whether or not the line has samples.
  void TakeInY(const TChannel& line) {
    TExtent& data = line.HasSamples ? Measured : StandIns;
    const float low = line.GetManualMin();
    const float high = line.GetManualMax();
    if (ValidFloat(low)) {
      Measured.TakeInMin(low, true);
    } else {
      data.TakeInMin(line.YMin, false);
    }
    if (ValidFloat(high)) {
      Measured.TakeInMax(high, true);
    } else {
      data.TakeInMax(line.YMax, false);
    }
  }
  // Each end is chosen by itself. If the only line has no samples and a manual minimum of 10, the
  // result is 10 to 100: a manual minimum from Measured, and a plain maximum from StandIns.
  TExtent Result() const {
    const bool hasMin = ValidFloat(Measured.Min);
    const bool hasMax = ValidFloat(Measured.Max);
    return {.Min = hasMin ? Measured.Min : StandIns.Min,
            .Max = hasMax ? Measured.Max : StandIns.Max,
            .Manual = {.Min = hasMin && Measured.Manual.Min, .Max = hasMax && Measured.Manual.Max}};
  }
};

}  // namespace

const TClassInfo& TGphData::Class() {
  static const TClassInfo info =
      Publish<TGphData>("TGphData", TDllData::Class())
          .Property("NumRuns", &TGphData::GetNumRuns, &TGphData::SetNumRuns)
          .Field("OnAddRun", &TGphData::OnAddRun)
          .Field("OnClearRuns", &TGphData::OnClearRuns)
          .Field("OnRequestData", &TGphData::OnRequestData);
  return info;
}

// Can only drop runs from the end: with 3 runs, 5 leaves all 3 and -1 leaves none.
void TGphData::SetNumRuns(int count) { Runs.resize(std::clamp(count, 0, GetNumRuns())); }

int TGphData::GetNumChan(int run) const {
  const TRunData* record = GetRun(run);
  return record ? static_cast<int>(record->Channels.size()) : 0;
}

void TGphData::SetNumChan(int run, int count) {
  TRunData* record = GetRun(run);
  // For a run that does not exist the count is 0, so the loop never touches the null record. A
  // negative count drops all channels.
  while (GetNumChan(run) > std::max(count, 0)) {
    TChannel* const dropped = record->Channels.back().get();
    // Lines and XChannels hold plain pointers to the channels, so they are cleared before
    // pop_back() destroys the channel.
    std::ranges::replace(record->Lines, dropped, nullptr);
    std::ranges::replace(record->XChannels, dropped, nullptr);
    record->Channels.pop_back();
  }
}

int TGphData::GetNumPoints(int run, int channel) const {
  const TChannel* found = GetChannel(run, channel);
  return found ? found->NumPoints : 0;
}

void TGphData::SetNumPoints(int run, int channel, int count) {
  if (TChannel* found = GetChannel(run, channel)) found->NumPoints = count;
}

bool TGphData::DeleteRun(int index) {
  if (!GetRun(index)) return false;
  // The runs behind it move down by one index.
  Runs.erase(Runs.begin() + index);
  return true;
}

TPen* TGphData::GetRunPen(int run, int pen) const {
  TRunData* record = GetRun(run);
  // The pointer leads into the run itself and must not be kept beyond it.
  return record && HasIndex(record->Pens, pen) ? &record->Pens[pen] : nullptr;
}

TChannel* TGphData::GetLine(int run, int slot) const {
  const TRunData* record = GetRun(run);
  return record ? record->GetLine(slot) : nullptr;
}

TChannel* TGphData::GetChannel(int run, int channel) const {
  const TRunData* record = GetRun(run);
  return record ? record->GetChannel(channel) : nullptr;
}

int TGphData::GetChannelLine(int run, int channel) const {
  const TChannel* found = GetChannel(run, channel);
  return found ? found->PlotLine : 0;
}

bool TGphData::IsLineUsed(int line, int runs) const {
  for (int run = 0; run < std::min(runs, GetNumRuns()); ++run) {
    for (int channel = 0; channel < GetNumChan(run); ++channel) {
      const int plotLine = GetChannelLine(run, channel);
      if (line == 0 ? plotLine > 0 : plotLine == line) return true;
    }
  }
  return false;
}

void TGphData::CalcRunExtents(int run) {
  for (int slot = 0; slot < kNumLineSlots; ++slot) {
    TChannel* line = GetLine(run, slot);
    // A line found proves that the run exists, so Runs can be indexed. Lines without a current
    // segment keep their earlier extents.
    if (line && line->HasCurrentSegment()) CalcExtents(*line, Runs[run]->GetXChannel());
  }
}

void TGphData::CalcAxisRanges(int runs) {
  std::array<TAxisExtents, kNumAxes> extents;
  float step = kInfinity;
  for (int run = 0; run < std::min(runs, GetNumRuns()); ++run) {
    for (int slot = 0; slot < kNumLineSlots; ++slot) {
      const TChannel* line = GetLine(run, slot);
      if (!line || !line->XData) continue;
      // Axis 0 is the X axis shared by all lines; the slot decides which other axis takes the Y
      // extents.
      extents[0].TakeIn(*line, line->XMin, line->XMax);
      extents[AxisOfLine(slot)].TakeInY(*line);
      step = std::min(step, line->XStep);
    }
  }

  // The step is still infinite if no line was counted. That and a step of 0 give the default.
  MinXStep = ValidFloat(step) && step != 0 ? step : kDefaultMinXStep;
  for (int axis = 0; axis < kNumAxes; ++axis) {
    const TExtent found = extents[axis].Result();
    AxisMin[axis] = FiniteOr(found.Min, kFallbackMin);
    AxisMax[axis] = FiniteOr(found.Max, kFallbackMax);
    // An end that was not found holds the fallback and must not pass for a manual one.
    ManualEnds[axis] = {.Min = ValidFloat(found.Min) && found.Manual.Min,
                        .Max = ValidFloat(found.Max) && found.Manual.Max};
    // A range of 0 to 0 has no height, so it becomes 0 to 100, and its maximum is no longer a
    // manual one.
    if (AxisMin[axis] == 0 && AxisMax[axis] == 0) {
      AxisMax[axis] = kFallbackMax;
      ManualEnds[axis].Max = false;
    }
  }
}
