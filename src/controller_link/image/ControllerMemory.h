// The controller's memory with the image in front of it. A block gets into the image only when the
// controller has sent or accepted it. To be used only during a turn.
#pragma once

#include <random>

#include "controller_link/image/ControllerState.h"
#include "controller_link/protocol/ControllerProtocol.h"

class ControllerMemory {
 public:
  ControllerMemory(ComDevice& device, ControllerState& state)
      : Protocol(device), State(state), Image(state.GetDraft()) {}

  // Reads everything that seldom changes, and rebuilds the channel list. A correction that the
  // controller refuses then is tried once more at the next poll, and after that at the next read.
  DeviceResult ReadConfiguration();
  // Does so only when the image is out of date.
  DeviceResult EnsureConfiguration() { return Image.Valid ? drOk : ReadConfiguration(); }
  // Reads what changes as the engine runs, and the configuration too when that has changed.
  DeviceResult ReadLiveData();

  DeviceResult FetchSettings();
  DeviceResult StoreSettings(const SettingsPage& page);
  // Reads settings page 0 afresh and writes it back with the change.
  DeviceResult ChangeSettings(const std::function<void(SettingsPage&)>& change);
  // Writes the cached page back with one feature switched.
  DeviceResult StoreFeature(Feature feature, bool on);

  DeviceResult StoreCalibration(const ThrottleCalibration& calibration);
  DeviceResult FetchFirstModulePage();
  // Answers the page as it is understood: without the limits when their checksum is wrong.
  DeviceResult FetchModulePage(int module, ModulePage& page);
  // Limits that are set aside, as a read gives them, go back as the controller sent them: a host
  // that reads a page and writes it back keeps them. After a failed write of the page they are
  // read again first.
  DeviceResult StoreModulePage(int module, const ModulePage& page);
  // For a page 0 that the link puts right by itself. A failure leaves the image as it was read,
  // since all the write may have changed is what it was to put right, and that is tried again.
  DeviceResult StoreCorrection(const ModulePage& page) { return SendModulePage(0, page); }
  DeviceResult StoreCorrection(const SettingsPage& page);
  DeviceResult FetchModuleInfo(int module);
  DeviceResult FetchModuleBlock(int module);
  DeviceResult StoreModuleBlock(int module, const ModuleBlock& block);
  DeviceResult FetchTableDescriptor(ModuleSlot column);
  DeviceResult StoreTableDescriptor(ModuleSlot column, const TableDescriptor& descriptor);
  // Those of all the inputs in the input map.
  DeviceResult FetchInputDescriptors();
  DeviceResult StoreInputDescriptor(ModuleSlot input, const InputDescriptor& descriptor);

  void ForgetConnection();
  // For a byte stream opened anew, which may lead to another controller: a correction is owed only
  // to the one that refused it, and is made there at its next connection.
  void ForgetOwedCorrection() { FCorrectionDue = false; }

  ControllerProtocol Protocol;
  ControllerState& State;
  DeviceImage& Image;

 private:
  DeviceResult DoubtImageOnFailure(DeviceResult result);
  DeviceResult SendModulePage(int module, const ModulePage& page);
  DeviceResult SpotCheckAnInput();
  void RetryOwedCorrection();
  DeviceResult FetchLiveInputs();

  std::minstd_rand FRandom;
  bool FCorrectionDue = false;
  // Each module page as the controller last sent or accepted it, limits and all.
  std::array<std::optional<ModulePage>, kModuleCount> FHeldPages;
  // Pages whose last write failed: the controller may hold them or the ones before.
  std::array<bool, kModuleCount> FDoubtedPages{};
};
