#include "controller_link/image/ControllerMemory.h"

#include <set>
#include <utility>

#include "controller_link/image/ConfigurationReader.h"

using namespace commands;

DeviceResult ControllerMemory::ReadConfiguration() {
  ConfigurationReader reader(*this);
  const DeviceResult result = reader.Read();
  Image.Configured = result == drOk;
  Image.Valid = result == drOk;
  Image.ConfigurationRead = true;
  FCorrectionDue = reader.IsCorrectionOwed();
  if (result == drOk) State.Channels.Rebuild(Image);
  return result;
}

DeviceResult ControllerMemory::ReadLiveData() {
  const DeviceResult result = Protocol.ReadStatus(Image.Status);
  Image.Configured = result == drOk;
  if (result != drOk) return result;

  if (Image.Status.HasConfigurationChanged()) {
    Image.Valid = false;
  } else if (DeviceResult failure = SpotCheckAnInput()) {
    return failure;
  }
  if (Image.Valid) RetryOwedCorrection();
  if (DeviceResult failure = EnsureConfiguration()) return failure;
  if (DeviceResult failure = FetchLiveInputs()) return failure;
  return Image.HasAddon ? Protocol.Fetch(kReadAddonLive, {}, Image.AddonValues) : drOk;
}

// Notices, sooner or later, a change that the status doesn't announce.
DeviceResult ControllerMemory::SpotCheckAnInput() {
  constexpr int kPicks = 11;
  for (int pick = 0; pick < kPicks; ++pick) {
    const ModuleSlot input{0, std::uniform_int_distribution(0, kSlotCount - 1)(FRandom)};
    if (!Image.HasInput(input)) continue;

    InputDescriptor descriptor;
    if (DeviceResult failure = Protocol.Read(kReadInputDescriptor, input, descriptor))
      return failure;
    if (descriptor != Image.Inputs[input]) Image.Valid = false;
    break;
  }
  return drOk;
}

// Only once: a controller that refuses it may do so for good, and is of use all the same.
void ControllerMemory::RetryOwedCorrection() {
  if (std::exchange(FCorrectionDue, false)) ConfigurationReader(*this).Correct();
}

// Where the inputs of a type share one table, the first of them stands for all.
DeviceResult ControllerMemory::FetchLiveInputs() {
  std::set<int> typesRead;
  for (const ModuleSlot input : GetAllSlots()) {
    const int type = Image.Inputs[input].Get(InputDescriptor::kType);
    const bool isFirst = typesRead.insert(type).second;
    if (type == 0 || (Image.DataMode == TableLayout::OnePerType && !isFirst)) continue;
    if (DeviceResult failure = Protocol.Fetch(kReadLiveInput, input, Image.LiveInputs[input])) {
      return failure;
    }
  }
  return drOk;
}

// A write whose acknowledgement got lost has still happened. Only a fresh read can tell.
DeviceResult ControllerMemory::DoubtImageOnFailure(DeviceResult result) {
  if (result != drOk) Image.Valid = false;
  return result;
}

DeviceResult ControllerMemory::FetchSettings() {
  return Protocol.Fetch(kReadSettingsPage, 0, Image.Settings[0]);
}

DeviceResult ControllerMemory::StoreSettings(const SettingsPage& page) {
  return DoubtImageOnFailure(Protocol.Store(kWriteSettingsPage, 0, page, Image.Settings[0]));
}

DeviceResult ControllerMemory::StoreCorrection(const SettingsPage& page) {
  return Protocol.Store(kWriteSettingsPage, 0, page, Image.Settings[0]);
}

DeviceResult ControllerMemory::ChangeSettings(const std::function<void(SettingsPage&)>& change) {
  if (DeviceResult failure = FetchSettings()) return failure;
  SettingsPage page = Image.Settings[0];
  change(page);
  return StoreSettings(page);
}

DeviceResult ControllerMemory::StoreFeature(Feature feature, bool on) {
  SettingsPage page = Image.Settings[0];
  page.SetFeature(feature, on);
  return StoreSettings(page);
}

DeviceResult ControllerMemory::StoreCalibration(const ThrottleCalibration& calibration) {
  return DoubtImageOnFailure(Protocol.Store(kWriteCalibration, {}, calibration, Image.Calibration));
}

DeviceResult ControllerMemory::FetchFirstModulePage() {
  if (DeviceResult failure = FetchModulePage(0, Image.ModulePages[0])) return failure;
  Image.RpmLimit = Image.ModulePages[0].Get(ModulePage::kRpmLimit);
  return drOk;
}

DeviceResult ControllerMemory::FetchModulePage(int module, ModulePage& page) {
  ModulePage sent;
  if (DeviceResult failure = Protocol.Fetch(kReadModulePage, module, sent)) return failure;
  if (module < kModuleCount) {
    FHeldPages[module] = sent;
    FDoubtedPages[module] = false;
  }
  page = sent;
  page.DiscardLimitsIfCorrupt();
  return drOk;
}

DeviceResult ControllerMemory::StoreModulePage(int module, const ModulePage& page) {
  if (module >= kModuleCount) return drOutOfRange;
  return DoubtImageOnFailure(SendModulePage(module, page));
}

DeviceResult ControllerMemory::SendModulePage(int module, const ModulePage& page) {
  ModulePage sent = page;
  if (page.AreLimitsSetAside()) {
    // A write that failed may have landed all the same, with limits other than those held.
    const bool doubted = FDoubtedPages[module];
    if (doubted) {
      ModulePage fresh;
      if (DeviceResult failure = FetchModulePage(module, fresh)) return failure;
    }
    const std::optional<ModulePage>& held = FHeldPages[module];
    if (held && (doubted || !held->HasSoundLimits())) sent.CopyLimitsFrom(*held);
  }

  ModulePage& cached = Image.ModulePages[module];
  const DeviceResult result = Protocol.Store(kWriteModulePage, module, sent, cached);
  cached.DiscardLimitsIfCorrupt();  // as a read would show them
  // A failure tells nothing new of what the controller holds: the image still shows the page from
  // before, and the held limits go with that one.
  if (result == drOk) FHeldPages[module] = sent;
  FDoubtedPages[module] = result != drOk;
  return result;
}

void ControllerMemory::ForgetConnection() {
  Image.ForgetConnection();
  FHeldPages = {};
  FDoubtedPages = {};
  FCorrectionDue = false;
}

DeviceResult ControllerMemory::FetchModuleInfo(int module) {
  return Protocol.Fetch(kReadModuleInfo, module, Image.ModuleInfos[module]);
}

DeviceResult ControllerMemory::FetchModuleBlock(int module) {
  if (module >= kModuleCount) return drOutOfRange;
  return Protocol.Fetch(kReadModuleBlock, module, Image.ModuleBlocks[module]);
}

DeviceResult ControllerMemory::StoreModuleBlock(int module, const ModuleBlock& block) {
  if (module >= kModuleCount) return drOutOfRange;
  return Protocol.Store(kWriteModuleBlock, module, block, Image.ModuleBlocks[module]);
}

DeviceResult ControllerMemory::FetchTableDescriptor(ModuleSlot column) {
  return Protocol.Fetch(kReadTableDescriptor, column, Image.Tables[column]);
}

DeviceResult ControllerMemory::StoreTableDescriptor(ModuleSlot column,
                                                    const TableDescriptor& descriptor) {
  return DoubtImageOnFailure(
      Protocol.Store(kWriteTableDescriptor, column, descriptor, Image.Tables[column]));
}

DeviceResult ControllerMemory::FetchInputDescriptors() {
  for (const ModuleSlot input : GetAllSlots()) {
    InputDescriptor& cached = Image.Inputs[input];
    if (!Image.HasInput(input)) {
      cached = {};
    } else if (DeviceResult failure = Protocol.Fetch(kReadInputDescriptor, input, cached)) {
      return failure;
    }
  }
  return drOk;
}

DeviceResult ControllerMemory::StoreInputDescriptor(ModuleSlot input,
                                                    const InputDescriptor& descriptor) {
  return DoubtImageOnFailure(
      Protocol.Store(kWriteInputDescriptor, input, descriptor, Image.Inputs[input]));
}
