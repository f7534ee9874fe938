#include "controller_link/image/Channels.h"

#include <algorithm>
#include <limits>
#include <set>

#include "controller_link/image/Conversions.h"

namespace {

constexpr double kUnreadable = std::numeric_limits<double>::infinity();
constexpr double kNothingToShow = -kUnreadable;

constexpr int kLowestRunningRpm = 573;

// Inputs that share a table count once.
int CountTablesInUse(const DeviceImage& image, int type) {
  std::set<int> columns;
  for (const ModuleSlot input : GetAllSlots()) {
    const InputDescriptor& descriptor = image.Inputs[input];
    const ModuleSlot column{input.Module, descriptor.Get(InputDescriptor::kColumn)};
    if (descriptor.Get(InputDescriptor::kType) == 0 || !column.IsValid()) continue;
    if (image.Tables[column].Get(TableDescriptor::kType) == type)
      columns.insert(column.GetNumber());
  }
  return static_cast<int>(columns.size());
}

double ComputeThrottle(const DeviceImage& image) {
  const int raw = image.Status.Get(StatusBlock::kRawThrottle);
  const double closed = image.Calibration.GetRawAt(0);
  const double open = image.Calibration.GetRawAt(100);
  if (raw == 0 || closed == open) return kUnreadable;
  return std::clamp(100.0 * (raw - closed) / (open - closed), 0.0, 100.0);
}

double ComputeEngineSpeed(const DeviceImage& image) {
  for (const ModuleSlot input : GetAllSlots()) {
    if (image.Inputs[input].Get(InputDescriptor::kType) == 0) continue;
    const int rpm = image.LiveInputs[input].Get(LiveInput::kRpm);
    return rpm < kLowestRunningRpm ? kNothingToShow : rpm;
  }
  return kNothingToShow;
}

// The descriptor of the table that an input uses in the selected map, if it has a scale.
const TableDescriptor* FindScaledTable(const DeviceImage& image, ModuleSlot input) {
  ModuleSlot column{input.Module, image.Inputs[input].Get(InputDescriptor::kColumn)};
  if (image.GetMapCount() > 1) column.Index += image.GetColumnsPerMap() * image.GetSelectedMap();
  if (!column.IsValid() || image.Tables[column].GetScale() == 0) return nullptr;
  return &image.Tables[column];
}

double ComputeInputChannel(const DeviceImage& image, int type, ChannelKind kind,
                           std::size_t instance) {
  const std::vector<ModuleSlot> inputs = image.GetInputsOfType(type);
  if (instance >= inputs.size()) return kNothingToShow;
  const LiveInput& live = image.LiveInputs[inputs[instance]];
  const TableDescriptor* table = FindScaledTable(image, inputs[instance]);
  const auto measured = [&](int index) -> double { return live.Get(LiveInput::kMeasured[index]); };

  switch (kind) {
    case ckFuelValue:
    case ckTrimValue:
      return table ? ByteToValue(live.Get(LiveInput::kCellInUse), *table) : kNothingToShow;
    case ckDuty:
      return measured(2) != 0 ? std::min(measured(1) / measured(2) * 100, 100.0) : kNothingToShow;
    case ckTrimFirst:
    case ckTrimSecond: return table ? measured(kind - ckTrimFirst) * 0.01 : kNothingToShow;
    default: return measured(kind - ckFuelFirst);
  }
}

double ComputeChannel(const DeviceImage& image, ChannelKind kind, std::size_t instance) {
  switch (kind) {
    case ckThrottle: return ComputeThrottle(image);
    case ckRawThrottle: return image.Status.Get(StatusBlock::kRawThrottle);
    case ckEngineSpeed: return ComputeEngineSpeed(image);
    case ckMapNumber: return image.GetSelectedMap() + 1;
    case ckAddonByte: return image.AddonValues.Get(AddonLive::kByteValue);
    case ckAddonAnalog: return image.AddonValues.Get(AddonLive::kAnalog) * 5.0 / 63;
    case ckAddonWord: return image.AddonValues.Get(AddonLive::kWordValue);
    case ckFuelValue:
    case ckDuty:
    case ckFuelFirst:
    case ckFuelSecond:
    case ckFuelThird: return ComputeInputChannel(image, kFuelType, kind, instance);
    case ckTrimValue:
    case ckTrimFirst:
    case ckTrimSecond: return ComputeInputChannel(image, kTrimType, kind, instance);
  }
  return kUnreadable;
}

}  // namespace

std::vector<ChannelId> ListChannels(const DeviceImage& image) {
  std::vector<ChannelId> ids{ckThrottle, ckEngineSpeed};
  const auto addInstances = [&](ChannelKind kind, int count) {
    for (int instance = 0; instance < count; ++instance)
      ids.push_back(MakeChannelId(kind, instance));
  };
  addInstances(ckFuelValue, CountTablesInUse(image, kFuelType));
  addInstances(ckDuty, CountTablesInUse(image, kFuelType));
  addInstances(ckTrimValue, CountTablesInUse(image, kTrimType));
  if (image.GetMapCount() > 1) ids.push_back(ckMapNumber);
  if (image.HasAddon) ids.insert(ids.end(), {ckAddonByte, ckAddonWord, ckAddonAnalog});
  return ids;
}

float ComputeChannelValue(const DeviceImage& image, ChannelId id) {
  const auto kind = static_cast<ChannelKind>(id & 0xFF);
  return static_cast<float>(image.Configured ? ComputeChannel(image, kind, id >> 8) : kUnreadable);
}
