// The controller's channels with their current values, and its inputs with the values that a host
// may change. Safe to use from any thread.
#pragma once

#include <mutex>

#include "controller_link/image/Channels.h"

struct ChannelValue {
  ChannelId Id = 0;
  float Value = 0;
};

struct InputChannel {
  std::uint16_t Type = 0;
  std::uint8_t Column = 0;
  float Value = 0;
  bool Valid = false;  // only fuel inputs have a value
};

class ChannelList {
 public:
  void Rebuild(const DeviceImage& image);
  void ClearChannels();

  std::vector<ChannelValue> GetChannels() const;
  // +infinity for a channel that is not in the list.
  float GetValue(ChannelId id) const;
  void SetValue(ChannelId id, float value);
  void ComputeValues(const DeviceImage& image);

  std::vector<InputChannel> GetInputs(int type) const;
  // False when there is no such input, or it has no value.
  bool SetInputValue(int type, std::size_t index, float value);

 private:
  mutable std::mutex FMutex;
  std::vector<ChannelValue> FChannels;
  std::vector<InputChannel> FInputs;  // in the order of the modules' inputs
};
