// The live quantities that a host can show: which of them a controller has, and their values.
#pragma once

#include "controller_link/image/DeviceImage.h"

// A channel's id is its kind in the low byte and its instance, from 0, in the high byte.
using ChannelId = std::uint16_t;

enum ChannelKind : std::uint8_t {
  ckThrottle = 1,  // percent
  ckEngineSpeed = 2,
  ckFuelValue = 3,  // the table cell in use
  ckDuty = 4,       // percent
  ckMapNumber = 6,  // from 1
  ckAddonByte = 7,
  ckAddonAnalog = 8,
  ckAddonWord = 9,
  ckTrimValue = 16,
  ckTrimFirst = 17,
  ckTrimSecond = 18,
  ckRawThrottle = 241,
  ckFuelFirst = 242,
  ckFuelSecond = 243,
  ckFuelThird = 244,
};

constexpr ChannelId MakeChannelId(ChannelKind kind, int instance) {
  return static_cast<ChannelId>(kind | instance << 8);
}

std::vector<ChannelId> ListChannels(const DeviceImage& image);

// +infinity for a channel that can't be read, and -infinity for one with nothing to show just now.
float ComputeChannelValue(const DeviceImage& image, ChannelId id);
