// Divides the controller's columns among a number of maps, and gives each map neutral tables.
#pragma once

#include "controller_link/image/ControllerMemory.h"

class MapReset {
 public:
  MapReset(ControllerMemory& memory, int mapCount)
      : FMemory(memory), FImage(memory.Image), FMapCount(mapCount) {}

  DeviceResult Run();

 private:
  DeviceResult Divide();
  DeviceResult SelectFirstMap();
  DeviceResult ResetSettings();
  DeviceResult ResetModuleSettings(int module);
  DeviceResult ResetInputs(int module);
  DeviceResult ResetDescriptors(int module);
  DeviceResult ResetTables(int module);
  DeviceResult FlagSeveralMaps();

  DeviceResult ForEachModule(DeviceResult (MapReset::*step)(int module));
  DeviceResult ConnectInputs(ModuleSlot column, int type);
  DeviceResult ResetInput(ModuleSlot input, int column);
  std::vector<int> ListInputTypes(int module) const;

  ControllerMemory& FMemory;
  DeviceImage& FImage;
  const int FMapCount;
};
