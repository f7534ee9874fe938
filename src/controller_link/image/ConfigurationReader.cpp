#include "controller_link/image/ConfigurationReader.h"

#include <algorithm>

#include "platform/core/Clock.h"

using namespace commands;

DeviceResult ConfigurationReader::Read() {
  if (DeviceResult failure = ReadStatus()) return failure;
  if (DeviceResult failure = ReadIdentity()) return failure;
  CorrectModulePage();
  Sleep(10ms);
  if (DeviceResult failure = ReadModules()) return failure;
  if (DeviceResult failure = ReadSettings()) return failure;
  CorrectFeatures();
  if (DeviceResult failure = FMemory.FetchInputDescriptors()) return failure;
  // Nothing depends on the module blocks, so a controller works without them.
  for (const int module : FImage.GetPresentModules()) FMemory.FetchModuleBlock(module);
  if (DeviceResult failure = ReadTableDescriptors()) return failure;

  FImage.DataMode = FImage.FindDataMode();
  FImage.HasAddon = FMemory.Protocol.ReadAddonInfo(FImage.Addon) == drOk;
  return drOk;
}

DeviceResult ConfigurationReader::ReadStatus() {
  if (DeviceResult failure = FMemory.Protocol.ReadStatus(FImage.Status)) return failure;
  FMemory.State.TakeOverFlags(FImage.Status);
  return drOk;
}

DeviceResult ConfigurationReader::ReadIdentity() {
  FImage.ModulePages = {};
  if (DeviceResult failure = FMemory.FetchFirstModulePage()) return failure;
  const LockRecord record = FImage.ModulePages[0].GetLockRecord();
  FImage.Lock = record.IsPresent() ? record : LockRecord{};
  return record.IsPresent() || record.IsBlank() ? drOk : drBadLockRecord;
}

DeviceResult ConfigurationReader::ReadModules() {
  if (DeviceResult failure = FMemory.FetchModuleInfo(0)) return failure;
  std::vector<int> others = FImage.GetPresentModules();
  std::erase(others, 0);
  for (const int module : others) {
    if (DeviceResult failure = FMemory.FetchModuleInfo(module)) return failure;
  }
  for (const int module : others) {
    ModulePage& page = FImage.ModulePages[module];
    if (DeviceResult failure = FMemory.FetchModulePage(module, page)) return failure;
  }
  return drOk;
}

DeviceResult ConfigurationReader::ReadSettings() {
  if (DeviceResult failure = FMemory.Protocol.Fetch(kReadCalibration, {}, FImage.Calibration)) {
    return failure;
  }
  if (DeviceResult failure = FMemory.FetchSettings()) return failure;
  FImage.RpmStep = FImage.Settings[0].Get(SettingsPage::kRpmStep);
  return drOk;
}

DeviceResult ConfigurationReader::ReadTableDescriptors() {
  const std::vector<int> modules = FImage.GetPresentModules();
  for (const ModuleSlot column : GetAllSlots()) {
    if (std::ranges::count(modules, column.Module) == 0) {
      FImage.Tables[column] = {};
    } else if (DeviceResult failure = FMemory.FetchTableDescriptor(column)) {
      return failure;
    }
  }
  return drOk;
}

void ConfigurationReader::Correct() {
  CorrectModulePage();
  CorrectFeatures();
}

// Limits that the image has set aside go back as they came.
void ConfigurationReader::CorrectModulePage() {
  if (FImage.GetModelCode() != 118) return;
  ModulePage page = FImage.ModulePages[0];
  for (const int index : {0, 1}) {
    page.Set(ModulePage::kModel118First[index], 1);
    page.Set(ModulePage::kModel118Second[index], 41);
  }
  if (page != FImage.ModulePages[0]) Owe(FMemory.StoreCorrection(page));
}

void ConfigurationReader::CorrectFeatures() {
  const auto require = [this](Feature feature, bool on) {
    if (FImage.Settings[0].HasFeature(feature) == on) return;
    SettingsPage page = FImage.Settings[0];
    page.SetFeature(feature, on);
    Owe(FMemory.StoreCorrection(page));
  };
  if (FImage.GetModelCode() == 108) require(Feature::MapWriting, false);
  if (FImage.GetModelCode() == 118) require(Feature::Model118, true);
}

void ConfigurationReader::Owe(DeviceResult result) {
  if (result != drOk) FCorrectionOwed = true;
}
