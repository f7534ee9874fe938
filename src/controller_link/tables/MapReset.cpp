#include "controller_link/tables/MapReset.h"

#include <algorithm>

#include "controller_link/settings/ControllerSettings.h"
#include "controller_link/settings/PasswordLock.h"
#include "platform/core/Clock.h"

using namespace commands;

namespace {

TableDescriptor MakeDefaultDescriptor(int type) {
  TableDescriptor descriptor;
  descriptor.Set(TableDescriptor::kType, type);
  descriptor.Set(TableDescriptor::kMinimumByte, type == kTrimType ? 90 : 1);
  descriptor.Set(TableDescriptor::kMaximumByte,
                 type == kFuelType ? 200 : (type == kTrimType ? 110 : 254));
  descriptor.Set(TableDescriptor::kTypeSpecific, type == kTrimType ? 10 : 0);
  descriptor.Set(TableDescriptor::kScaleWord, 20);
  descriptor.Set(TableDescriptor::kOffset, 100);
  for (int point = 0; point < kRpmPointCount; ++point) descriptor.SetRpmPoint(point, true);
  return descriptor;
}

}  // namespace

DeviceResult MapReset::Run() {
  if (FMapCount < 1 || FMapCount > kSlotCount) return drBadMap;
  if (FMemory.State.Locked) {
    if (DeviceResult failure = PasswordLock(FMemory).UnlockDevice(0, 0)) return failure;
  }
  if (DeviceResult failure = FMemory.FetchFirstModulePage()) return failure;
  if (DeviceResult failure = FMemory.FetchModuleInfo(0)) return failure;
  // Once the count of maps may have changed, the selected map may be one that is gone: whatever
  // fails after that, the controller is left on the first map, which every count has.
  DeviceResult result = Divide();
  KeepFirstFailure(result, SelectFirstMap());
  return result;
}

DeviceResult MapReset::Divide() {
  if (DeviceResult failure = ResetSettings()) return failure;
  if (DeviceResult failure = ForEachModule(&MapReset::ResetModuleSettings)) return failure;
  if (DeviceResult failure = FMemory.FetchInputDescriptors()) return failure;
  if (DeviceResult failure = ForEachModule(&MapReset::ResetInputs)) return failure;
  if (DeviceResult failure = ForEachModule(&MapReset::ResetDescriptors)) return failure;
  if (DeviceResult failure = ForEachModule(&MapReset::ResetTables)) return failure;
  return FlagSeveralMaps();
}

// A selection that fails is tried once more: it is the last thing that keeps the controller off a
// map that is gone. The controller then makes it the active map, and the status read back says so;
// should that read fail, the next poll reads it.
DeviceResult MapReset::SelectFirstMap() {
  ControllerSettings settings(FMemory);
  if (settings.SelectMap(0) != drOk) {
    if (DeviceResult failure = settings.SelectMap(0)) return failure;
  }
  FMemory.Protocol.ReadStatus(FImage.Status);
  return drOk;
}

DeviceResult MapReset::ForEachModule(DeviceResult (MapReset::*step)(int module)) {
  for (const int module : FImage.GetPresentModules()) {
    if (DeviceResult failure = (this->*step)(module)) return failure;
  }
  return drOk;
}

DeviceResult MapReset::ResetSettings() {
  const DeviceResult result = FMemory.ChangeSettings([this](SettingsPage& page) {
    page.Set(SettingsPage::kMapCount, FMapCount);
    page.Set(SettingsPage::kRpmThresholdLow, FImage.RpmLimit / 3);
    page.Set(SettingsPage::kRpmThresholdHigh, FImage.RpmLimit * 2 / 3);
    page.Set(SettingsPage::kRpmStep, kDefaultRpmStep);
  });
  if (result == drOk) FImage.RpmStep = kDefaultRpmStep;
  FImage.ConfigurationRead = true;
  FImage.Valid = false;
  return result;
}

DeviceResult MapReset::ResetModuleSettings(int module) {
  if (module == 0) return drOk;
  SettingsPage page;
  if (DeviceResult failure = FMemory.Protocol.Read(kReadSettingsPage, module, page)) return failure;
  page.Set(SettingsPage::kMapCount, FMapCount);
  return FMemory.Protocol.Write(kWriteSettingsPage, module, page);
}

DeviceResult MapReset::ResetInputs(int module) {
  for (const ModuleSlot input : GetModuleSlots(module)) {
    if (DeviceResult failure = ResetInput(input, 0)) return failure;
  }
  return drOk;
}

DeviceResult MapReset::ResetInput(ModuleSlot input, int column) {
  InputDescriptor descriptor;
  descriptor.Set(InputDescriptor::kType, FImage.Inputs[input].Get(InputDescriptor::kType));
  descriptor.Set(InputDescriptor::kColumn, column);
  descriptor.Set(InputDescriptor::kValue, InputDescriptor::kZeroValue);
  if (DeviceResult failure = FMemory.StoreInputDescriptor(input, descriptor)) return failure;
  Sleep(10ms);
  return drOk;
}

// The distinct types in the order of the inputs, then zeros up to one for each column.
std::vector<int> MapReset::ListInputTypes(int module) const {
  std::vector<int> types;
  for (const ModuleSlot input : GetModuleSlots(module)) {
    const int type = FImage.Inputs[input].Get(InputDescriptor::kType);
    if (type != 0 && std::ranges::count(types, type) == 0) types.push_back(type);
  }
  types.resize(kSlotCount);
  return types;
}

DeviceResult MapReset::ResetDescriptors(int module) {
  const std::vector<int> types = ListInputTypes(module);
  const int columnsPerMap = kSlotCount / FMapCount;
  for (int index = 0; index < columnsPerMap * FMapCount; ++index) {
    const ModuleSlot column{module, index};
    const int type = types[index % columnsPerMap];
    if (DeviceResult failure = FMemory.StoreTableDescriptor(column, MakeDefaultDescriptor(type))) {
      return failure;
    }
    Sleep(10ms);
    if (index >= columnsPerMap) continue;  // inputs name their column in the first map
    if (DeviceResult failure = ConnectInputs(column, type)) return failure;
  }
  return drOk;
}

DeviceResult MapReset::ConnectInputs(ModuleSlot column, int type) {
  for (const ModuleSlot input : GetModuleSlots(column.Module)) {
    const int inputType = FImage.Inputs[input].Get(InputDescriptor::kType);
    if (inputType == 0) break;
    if (inputType != type) continue;
    if (DeviceResult failure = ResetInput(input, column.Index)) return failure;
  }
  return drOk;
}

DeviceResult MapReset::ResetTables(int module) {
  for (const ModuleSlot column : GetModuleSlots(module)) {
    const TableDescriptor& descriptor = FImage.Tables[column];
    if (descriptor.Get(TableDescriptor::kType) == 0) continue;
    TableImage zeros;
    zeros.Bytes.fill(static_cast<std::uint8_t>(descriptor.Get(TableDescriptor::kOffset)));
    if (DeviceResult failure = FMemory.Protocol.Write(kWriteTableImage, column, zeros)) {
      return failure;
    }
    Sleep(50ms);
  }
  return drOk;
}

DeviceResult MapReset::FlagSeveralMaps() {
  ExtendedBlock block;
  const DeviceResult read = FMemory.Protocol.ReadExtendedBlock(block);
  if (read == drNotSupported) return drOk;  // a model without the block has nowhere to flag it
  if (read != drOk) return read;
  const bool several = FMapCount > 1;
  if (block.HasBits(ExtendedBlock::kFlags, ExtendedBlock::kSeveralMaps) == several) return drOk;
  block.SetBits(ExtendedBlock::kFlags, ExtendedBlock::kSeveralMaps, several);
  return FMemory.Protocol.WriteExtendedBlock(block);
}
