#include "rundata/GraphInfo.h"

#include <algorithm>

#include "platform/ui/model/Publish.h"

int TGears::GearCount() const { return static_cast<int>(std::min(SegStart.size(), SegEnd.size())); }

bool TChannel::HasSegment(int gear) const {
  return Gears && XData && YData && gear >= 0 && gear < Gears->GearCount();
}

TSegment TChannel::GetSegment(int gear) const {
  if (!HasSegment(gear)) return {};
  const int samples = ClampToInt(std::min(std::ssize(*XData), std::ssize(*YData)));
  const int start = Gears->SegStart[gear];
  const int end = std::min(Gears->SegEnd[gear], samples);
  if (start < 0 || end < start) return {};
  return {*XData, *YData, start, end};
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
