// Changes the settings that lie in the status block, the settings pages, the throttle calibration
// and the input descriptors.
#pragma once

#include "controller_link/image/ControllerMemory.h"

float DecodePercentSetting(const SettingsPage& page);

class ControllerSettings {
 public:
  explicit ControllerSettings(ControllerMemory& memory) : FMemory(memory), FImage(memory.Image) {}

  DeviceResult SelectMap(int map);
  DeviceResult SetStatusValues(const std::array<int, 3>& values);

  DeviceResult SetSurgefeed(bool on);
  DeviceResult SetAuxFeature(bool on);
  DeviceResult SetPercentSetting(float percent, int byteSetting, int signedSetting);
  DeviceResult SetSettingsPair(int first, int second);

  // The sensor's readings at 0 and 100 %, which the points need not include: the ends that give
  // the stored readings back, where such lie near them.
  DeviceResult GetThrottleCalibration(std::int16_t& open, std::uint16_t& closed);
  // Refuses ends that would leave the throttle position without a range.
  DeviceResult SetThrottleCalibration(std::uint16_t open, std::uint16_t closed);
  // Takes up to nine percentages, and keeps the sensor's readings where they were.
  DeviceResult SetThrottlePoints(std::span<const int> percentages);
  // Points from 0 to 100 that rise, together with the calibration's own that they leave. The
  // calibration's own points, unchanged, pass whatever they are.
  DeviceResult CheckThrottlePoints(std::span<const int> percentages);

  DeviceResult StoreInputValues();

 private:
  DeviceResult SetModuleAuxFeature(int module, bool on);
  DeviceResult EnsureCalibration();
  std::vector<int> MergeThrottlePoints(std::span<const int> percentages) const;
  DeviceResult StoreInputValue(ModuleSlot input, float value);

  ControllerMemory& FMemory;
  DeviceImage& FImage;
};
