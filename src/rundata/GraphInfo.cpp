/*
 * Reads what the host has put into runs and channels, checking its indices and counts first. A
 * gear's samples are reached through GetSegment, whose result is either empty or inside both
 * arrays, so GetDataMax loops over it without checks of its own. Lookups by index give null for
 * what is absent.
 */
#include "rundata/GraphInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/model/Publish.h"

int TGears::GearCount() const { return static_cast<int>(std::min(SegStart.size(), SegEnd.size())); }

bool TChannel::HasSegment(int gear) const {
  return Gears && XData && YData && gear >= 0 && gear < Gears->GearCount();
}

TSegment TChannel::GetSegment(int gear) const {
  if (!HasSegment(gear)) return {};
  const int samples = ClampToInt(std::min(std::ssize(*XData), std::ssize(*YData)));
  const int start = Gears->SegStart[gear];
  // Over 30 samples, a gear from 10 to 50 becomes 10 to 30; one from 40 to 50 would end before its
  // start, and comes back empty.
  const int end = std::min(Gears->SegEnd[gear], samples);
  if (start < 0 || end < start) return {};
  return {*XData, *YData, start, end};
}

float TChannel::GetManualMin() const {
  return ValidFloat(ManualMin) && ValidFloat(ManualMax) ? std::min(ManualMin, ManualMax)
                                                        : ManualMin;
}

float TChannel::GetManualMax() const {
  return ValidFloat(ManualMin) && ValidFloat(ManualMax) ? std::max(ManualMin, ManualMax)
                                                        : ManualMax;
}

float TChannel::GetDataMax() const {
  const TSegment segment = GetCurrentSegment();
  float highest = std::numeric_limits<float>::quiet_NaN();
  for (int i = segment.Start; i < segment.End; ++i) {
    // fmax ignores a NaN operand, so the first valid sample replaces the initial NaN.
    if (segment.IsValid(i)) highest = std::fmax(highest, segment.Y[i]);
  }
  return highest;
}

TChannel* TRunData::GetChannel(int index) const {
  return HasIndex(Channels, index) ? Channels[index].get() : nullptr;
}

const TClassInfo& TDllData::Class() {
  static const TClassInfo info = Publish<TDllData>("TDllData");
  return info;
}

TRunData* TDllData::GetRun(int index) const {
  return HasIndex(Runs, index) ? Runs[index].get() : nullptr;
}

bool TDllData::IsOffered(int axis, int entry) const {
  return HasIndex(AxisOffers, axis) && ItemOr(AxisOffers[axis], entry);
}
