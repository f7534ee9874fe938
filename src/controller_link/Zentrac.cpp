/*
 * Answers from the image and channels already held, with 0 or an empty text for a module, page or
 * index out of range. The firmware operations are refused here, so a model that can be updated has
 * to override them.
 */
#include "controller_link/Zentrac.h"

std::uint8_t Zentrac::GetMapCount(std::uint8_t page) const {
  return page < kModuleCount ? GetImage().Settings[page].Get(SettingsPage::kMapCount) : 0;
}

std::uint32_t Zentrac::GetModuleType(std::uint8_t module) const {
  return module < kModuleCount ? GetImage().ModuleInfos[module].GetModuleType() : 0;
}

std::uint32_t Zentrac::GetFirmwareVersion(std::uint8_t module) const {
  return module < kModuleCount ? GetImage().ModuleInfos[module].GetFirmwareVersion() : 0;
}

AnsiString Zentrac::GetSerialNumber(std::uint8_t module) const {
  return module < kModuleCount ? GetImage().ModulePages[module].GetSerialNumber() : "";
}

// The list is a copy, so the size test and the lookup agree even if the channels change meanwhile.
ChannelId Zentrac::GetChannelId(std::size_t index) const {
  const std::vector<ChannelValue> channels = GetChannels();
  return index < channels.size() ? channels[index].Id : 0;
}

// The turn lasts to the end of the function and so covers the change to the draft.
void Zentrac::SetDataMode(TableLayout mode) {
  const ControllerState::Turn turn(FState);
  FState.GetDraft().DataMode = mode;
}

std::vector<InputChannel> Zentrac::GetInputChannels(int type) const {
  return FState.Channels.GetInputs(type);
}

bool Zentrac::SetInputValue(int type, std::size_t index, float value) {
  return FState.Channels.SetInputValue(type, index, value);
}

DeviceResult Zentrac::UpdateFirmwareFromFile(const AnsiString&, const FirmwareProgress&) {
  return drNotSupported;
}

DeviceResult Zentrac::UploadFirmware(const TStringList&, const FirmwareProgress&) {
  return drNotSupported;
}
