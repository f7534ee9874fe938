// Reads a whole map: its tables from every module, and its notes.
#pragma once

#include "controller_link/tables/TableStore.h"
#include "controller_link/tables/ZTMap.h"

class MapReader {
 public:
  explicit MapReader(ControllerMemory& memory)
      : FMemory(memory), FImage(memory.Image), FTables(memory) {}

  // Goes on past a table that fails, and answers the first failure.
  DeviceResult ReadMap(int number, ZTMap& map);

 private:
  DeviceResult ReadColumn(ModuleSlot column, ZTMap& map);
  TableLayout FindLayout(const ZTMap& map) const;

  ControllerMemory& FMemory;
  const DeviceImage& FImage;
  TableStore FTables;
};
