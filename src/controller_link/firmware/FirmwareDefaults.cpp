#include "controller_link/firmware/FirmwareDefaults.h"

#include "platform/core/Clock.h"

namespace {

constexpr std::uint32_t kFirstVersionWithDefaults = 0x2000000;

// Freshly started firmware is given time around every step.
void Rest() { Sleep(std::chrono::milliseconds(100)); }

void SetDefaults(ModulePage& page, int model) {
  const auto setPair = [&](ModulePage::Byte first, int firstValue, int secondValue) {
    page.Set(first, firstValue);
    page.Set(first[1], secondValue);
  };
  setPair(ModulePage::kCommonDefaults, 155, 100);
  if (model == 108 || model == 118) setPair(ModulePage::kModelDefaults, 32, 2);
  if (model == 125) setPair(ModulePage::kModelDefaults, 24, 2);
}

}  // namespace

DeviceResult WriteFirmwareDefaults(ControllerMemory& memory) {
  const DeviceImage& image = memory.Image;
  if (!image.Configured) return drNotConfigured;
  Rest();
  if (image.ModuleInfos[0].GetFirmwareVersion() < kFirstVersionWithDefaults) return drOk;

  if (DeviceResult failure = memory.StoreModuleBlock(0, {})) return failure;
  Rest();
  if (image.GetModelCode() == 175) {
    if (DeviceResult failure = memory.FetchSettings()) return failure;
    Rest();
    if (DeviceResult failure = memory.StoreFeature(Feature::Model175, true)) return failure;
  }

  ModulePage page;
  DeviceResult result = memory.FetchModulePage(0, page);
  Rest();
  if (result != drOk) return result;
  SetDefaults(page, image.GetModelCode());
  result = memory.StoreModulePage(0, page);
  Rest();
  return result;
}
