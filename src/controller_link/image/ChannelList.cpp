#include "controller_link/image/ChannelList.h"

#include <algorithm>
#include <limits>

namespace {

InputChannel MakeInputChannel(const InputDescriptor& descriptor) {
  InputChannel input{.Type = descriptor.Get(InputDescriptor::kType),
                     .Column = descriptor.Get(InputDescriptor::kColumn)};
  if (input.Type == kFuelType) {
    input.Value = (descriptor.Get(InputDescriptor::kValue) - InputDescriptor::kZeroValue) * 0.5F;
    input.Valid = true;
  }
  return input;
}

}  // namespace

void ChannelList::Rebuild(const DeviceImage& image) {
  const std::scoped_lock lock(FMutex);
  FChannels.clear();
  for (const ChannelId id : ListChannels(image)) FChannels.push_back({.Id = id});

  FInputs.clear();
  for (const ModuleSlot slot : GetAllSlots()) {
    const InputChannel input = MakeInputChannel(image.Inputs[slot]);
    if (input.Type != 0 && input.Type < kTypeCount) FInputs.push_back(input);
  }
}

void ChannelList::ClearChannels() {
  const std::scoped_lock lock(FMutex);
  FChannels.clear();
}

std::vector<ChannelValue> ChannelList::GetChannels() const {
  const std::scoped_lock lock(FMutex);
  return FChannels;
}

float ChannelList::GetValue(ChannelId id) const {
  const std::scoped_lock lock(FMutex);
  const auto channel = std::ranges::find(FChannels, id, &ChannelValue::Id);
  return channel != FChannels.end() ? channel->Value : std::numeric_limits<float>::infinity();
}

void ChannelList::SetValue(ChannelId id, float value) {
  const std::scoped_lock lock(FMutex);
  const auto channel = std::ranges::find(FChannels, id, &ChannelValue::Id);
  if (channel != FChannels.end()) channel->Value = value;
}

void ChannelList::ComputeValues(const DeviceImage& image) {
  const std::scoped_lock lock(FMutex);
  for (ChannelValue& channel : FChannels) channel.Value = ComputeChannelValue(image, channel.Id);
}

std::vector<InputChannel> ChannelList::GetInputs(int type) const {
  const std::scoped_lock lock(FMutex);
  std::vector<InputChannel> inputs = FInputs;
  std::erase_if(inputs, [&](const InputChannel& input) { return input.Type != type; });
  return inputs;
}

bool ChannelList::SetInputValue(int type, std::size_t index, float value) {
  const std::scoped_lock lock(FMutex);
  for (InputChannel& input : FInputs) {
    if (input.Type != type || index-- > 0) continue;
    if (input.Valid) input.Value = value;
    return input.Valid;
  }
  return false;
}
