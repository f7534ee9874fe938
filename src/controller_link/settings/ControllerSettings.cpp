#include "controller_link/settings/ControllerSettings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

#include "common/Numbers.h"
#include "common/Rounding.h"
#include "controller_link/image/Conversions.h"

using namespace commands;

namespace {

// The percentage is stored falling from this word to 0.
constexpr int kZeroPercentWord = 32760;

// The nearest step, so that a percentage that was read goes back as the word it came from.
int EncodePercent(float percent) {
  const double bounded = percent >= 0 ? std::min(percent, 100.0F) : 0;
  return AddHalfAndTruncate(kZeroPercentWord - bounded * kZeroPercentWord / 100);
}

int ToRawValue(double reading) { return std::clamp(AddHalfAndTruncate(reading), 0, UINT16_MAX); }

// Each point's reading, from the sensor's readings at 0 and 100 %. Percentages that were never set
// (all alike) give no range: there the first point is closed and the last fully open, as they are
// read, so that the throttle still has both ends.
ThrottleCalibration SpreadRange(ThrottleCalibration calibration, int open, int closed) {
  for (int point = 0; point < kThrottlePointCount; ++point) {
    const int percent = calibration.Get(ThrottleCalibration::kPercentages[point]);
    calibration.Set(ThrottleCalibration::kRawValues[point],
                    AddHalfAndTruncate(percent * (open - closed) / 100.0 + closed));
  }
  constexpr int last = kThrottlePointCount - 1;
  if (calibration.Get(ThrottleCalibration::kPercentages[0]) ==
      calibration.Get(ThrottleCalibration::kPercentages[last])) {
    calibration.Set(ThrottleCalibration::kRawValues[0], closed);
    calibration.Set(ThrottleCalibration::kRawValues[last], open);
  }
  return calibration;
}

// Where the sensor reads the same at both ends, the throttle position can't be worked out.
bool HasThrottleRange(const ThrottleCalibration& calibration) {
  return calibration.GetRawAt(0) != calibration.GetRawAt(100);
}

// Where the points don't reach 0 or 100 %, the readings there are found beyond them, and their
// rounding can miss the ends that were written by more than one. Ends near them that give the
// stored readings back are taken instead, so that writing back what was read changes nothing.
std::pair<int, int> FindEnds(const ThrottleCalibration& calibration) {
  const int open = ToRawValue(calibration.GetRawAt(100));
  const int closed = ToRawValue(calibration.GetRawAt(0));
  const int span =
      std::abs(calibration.Get(ThrottleCalibration::kPercentages[0]) -
               calibration.Get(ThrottleCalibration::kPercentages[kThrottlePointCount - 1]));
  const int reach = 1 + 100 / std::max(span, 1);
  std::pair<int, int> found{open, closed};
  int nearest = INT_MAX;
  const auto lowest = [reach](int end) { return std::max(end - reach, 0); };
  const auto highest = [reach](int end) { return std::min(end + reach, UINT16_MAX); };
  for (int openNear = lowest(open); openNear <= highest(open); ++openNear) {
    for (int closedNear = lowest(closed); closedNear <= highest(closed); ++closedNear) {
      const int distance = std::abs(openNear - open) + std::abs(closedNear - closed);
      if (distance >= nearest || SpreadRange(calibration, openNear, closedNear) != calibration) {
        continue;
      }
      found = {openNear, closedNear};
      nearest = distance;
    }
  }
  return found;
}

// Every value that a read can give, and no other: wrapping round would turn -128 into +128.
bool FitsBiasedByte(int value) {
  return value >= -kSignedSettingBias && value <= 255 - kSignedSettingBias;
}

void SetPair(SettingsPage& page, int first, int second) {
  page.Set(SettingsPage::kPairFirst, first);
  page.Set(SettingsPage::kPairSecond, second);
}

}  // namespace

float DecodePercentSetting(const SettingsPage& page) {
  const int steps = kZeroPercentWord - page.Get(SettingsPage::kPercent);
  return static_cast<float>(steps * 100.0 / kZeroPercentWord);
}

DeviceResult ControllerSettings::SelectMap(int map) {
  if (map >= FImage.GetMapCount()) return drBadMap;
  StatusBlock status;
  if (DeviceResult failure = FMemory.Protocol.ReadStatus(status)) return failure;
  status.Set(StatusBlock::kSelectedMap, map);
  status.Set(StatusBlock::kSelectionRequest, 255);
  return FMemory.Protocol.Store(kWriteStatus, {}, status, FImage.Status);
}

DeviceResult ControllerSettings::SetStatusValues(const std::array<int, 3>& values) {
  if (!FImage.Valid) return drConfigInvalid;
  if (!std::ranges::all_of(values, FitsBiasedByte)) return drOutOfRange;
  if (DeviceResult failure = FMemory.Protocol.ReadStatus(FImage.Status)) return failure;
  StatusBlock status = FImage.Status;
  for (std::size_t i = 0; i < values.size(); ++i) {
    status.Set(StatusBlock::kValues[i], values[i] + kSignedSettingBias);
  }
  return FMemory.Protocol.Store(kWriteStatus, {}, status, FImage.Status);
}

DeviceResult ControllerSettings::SetSurgefeed(bool on) {
  return FMemory.ChangeSettings(
      [on](SettingsPage& page) { page.SetFeature(Feature::Surgefeed, on); });
}

DeviceResult ControllerSettings::SetAuxFeature(bool on) {
  if (DeviceResult failure = FMemory.FetchSettings()) return failure;
  if (FImage.Settings[0].HasFeature(Feature::Auxiliary) != on) {
    if (DeviceResult failure = FMemory.StoreFeature(Feature::Auxiliary, on)) return failure;
  }
  DeviceResult result = drOk;
  for (int module = 1; module < kModuleCount; ++module) {
    if (FImage.GetInputsOfType(kTrimType, module).empty()) continue;
    KeepFirstFailure(result, SetModuleAuxFeature(module, on));
  }
  return result;
}

DeviceResult ControllerSettings::SetModuleAuxFeature(int module, bool on) {
  constexpr int kModulePattern = 0xA0;
  SettingsPage page;
  if (DeviceResult failure = FMemory.Protocol.Read(kReadSettingsPage, module, page)) return failure;
  const int pattern = page.Get(SettingsPage::kLowFeatures) & ~static_cast<int>(Feature::Auxiliary);
  if (pattern != kModulePattern) page.Set(SettingsPage::kLowFeatures, kModulePattern);
  if (page.HasFeature(Feature::Auxiliary) == on) return drOk;
  page.SetFeature(Feature::Auxiliary, on);
  return FMemory.Protocol.Write(kWriteSettingsPage, module, page);
}

DeviceResult ControllerSettings::SetPercentSetting(float percent, int byteSetting,
                                                   int signedSetting) {
  if (!ValidFloat(percent) || !FitsBiasedByte(signedSetting)) return drOutOfRange;
  return FMemory.ChangeSettings([&](SettingsPage& page) {
    // A word above the one of 0 % reads as below 0 %, which a value entered can't reach. The
    // percentage that the controller holds leaves its word as it is.
    if (percent != DecodePercentSetting(page)) {
      page.Set(SettingsPage::kPercent, EncodePercent(percent));
    }
    page.Set(SettingsPage::kByteSetting, byteSetting);
    page.Set(SettingsPage::kSignedSetting, signedSetting + kSignedSettingBias);
  });
}

DeviceResult ControllerSettings::SetSettingsPair(int first, int second) {
  const auto setPair = [&](SettingsPage& page) { SetPair(page, first, second); };
  if (DeviceResult failure = FMemory.ChangeSettings(setPair)) return failure;

  // Module 1 gets a copy if it can. There may be no such module, so its answers don't count.
  SettingsPage page;
  if (FMemory.Protocol.Read(kReadSettingsPage, 1, page) == drOk) {
    page.SetFeature(Feature::Auxiliary, FImage.Settings[0].HasFeature(Feature::Auxiliary));
    setPair(page);
    FMemory.Protocol.Write(kWriteSettingsPage, 1, page);
  }
  return drOk;
}

DeviceResult ControllerSettings::GetThrottleCalibration(std::int16_t& open, std::uint16_t& closed) {
  if (DeviceResult failure = EnsureCalibration()) return failure;
  const auto [openEnd, closedEnd] = FindEnds(FImage.Calibration);
  // The interface has a signed word for the open end: 65535 reads as -1, and goes back as it was.
  open = static_cast<std::int16_t>(openEnd);
  closed = static_cast<std::uint16_t>(closedEnd);
  return drOk;
}

DeviceResult ControllerSettings::SetThrottleCalibration(std::uint16_t open, std::uint16_t closed) {
  if (DeviceResult failure = FMemory.EnsureConfiguration()) return failure;
  const ThrottleCalibration calibration = SpreadRange(FImage.Calibration, open, closed);
  // A calibration without a range is never made; the controller's own goes back as it is.
  if (!HasThrottleRange(calibration) && calibration != FImage.Calibration) return drOutOfRange;
  return FMemory.StoreCalibration(calibration);
}

// Each point's reading comes from the calibration as it stands, so that the same points give the
// same readings however often they are written. The controller's own points keep their readings
// as they are, whatever they are.
DeviceResult ControllerSettings::SetThrottlePoints(std::span<const int> percentages) {
  if (DeviceResult failure = CheckThrottlePoints(percentages)) return failure;
  const std::vector<int> points = MergeThrottlePoints(percentages);
  ThrottleCalibration calibration = FImage.Calibration;
  if (points == calibration.GetThrottlePoints()) return FMemory.StoreCalibration(calibration);
  for (int point = 0; point < kThrottlePointCount; ++point) {
    calibration.Set(ThrottleCalibration::kPercentages[point], points[point]);
    calibration.Set(ThrottleCalibration::kRawValues[point],
                    ToRawValue(FImage.Calibration.GetRawAt(points[point])));
  }
  return FMemory.StoreCalibration(calibration);
}

DeviceResult ControllerSettings::CheckThrottlePoints(std::span<const int> percentages) {
  if (DeviceResult failure = EnsureCalibration()) return failure;
  const std::vector<int> points = MergeThrottlePoints(percentages);
  if (points == FImage.Calibration.GetThrottlePoints()) return drOk;
  const bool inRange =
      std::ranges::all_of(points, [](int point) { return point >= 0 && point <= 100; });
  const bool rising = std::ranges::adjacent_find(points, std::greater_equal()) == points.end();
  return inRange && rising ? drOk : drOutOfRange;
}

DeviceResult ControllerSettings::EnsureCalibration() {
  if (DeviceResult failure = FMemory.EnsureConfiguration()) return failure;
  return FImage.Configured ? drOk : drNotConfigured;
}

// The points that are given replace the first of the calibration's own.
std::vector<int> ControllerSettings::MergeThrottlePoints(std::span<const int> percentages) const {
  std::vector<int> points = FImage.Calibration.GetThrottlePoints();
  std::copy_n(percentages.begin(), std::min(percentages.size(), points.size()), points.begin());
  return points;
}

// Every value is checked before the first is written, so that a refusal leaves the controller as
// it was.
DeviceResult ControllerSettings::StoreInputValues() {
  std::vector<std::pair<ModuleSlot, float>> values;
  for (int type = 1; type < kTypeCount; ++type) {
    const std::vector<InputChannel> channels = FMemory.State.Channels.GetInputs(type);
    const std::vector<ModuleSlot> inputs = FImage.GetInputsOfType(type);
    for (std::size_t i = 0; i < channels.size(); ++i) {
      if (!channels[i].Valid) continue;
      // The channels outlast a connection, and the descriptors don't.
      if (i >= inputs.size()) return drNotConfigured;
      if (!ValidFloat(channels[i].Value)) return drOutOfRange;
      values.emplace_back(inputs[i], channels[i].Value);
    }
  }
  DeviceResult result = drOk;
  for (const auto& [input, value] : values) KeepFirstFailure(result, StoreInputValue(input, value));
  return result;
}

// A value beyond the byte's range stops at its end. Wrapping round would turn rich into lean.
DeviceResult ControllerSettings::StoreInputValue(ModuleSlot input, float value) {
  InputDescriptor descriptor = FImage.Inputs[input];
  const int byte = RoundToInt(value * 2.0 + InputDescriptor::kZeroValue);
  descriptor.Set(InputDescriptor::kValue, std::clamp(byte, 0, 255));
  return FMemory.StoreInputDescriptor(input, descriptor);
}
