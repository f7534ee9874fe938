// Writes a whole map: its tables, which input uses which, its notes and its throttle points.
#pragma once

#include "controller_link/tables/MapPlan.h"
#include "controller_link/tables/TableStore.h"

class MapWriter {
 public:
  explicit MapWriter(ControllerMemory& memory)
      : FMemory(memory), FImage(memory.Image), FTables(memory) {}

  // A map that is refused changes no table. A failure on the way leaves those written so far.
  DeviceResult WriteMap(int number, ZTMap& map);

 private:
  struct Pacing {
    std::chrono::milliseconds AfterTable;
    std::chrono::milliseconds AfterInput;
    std::chrono::milliseconds AfterClearing;
  };

  DeviceResult WriteContents(int number, const ZTMap& map);
  DeviceResult CheckTables(const MapPlan& plan) const;
  DeviceResult WriteTables(int number, const MapPlan& plan);
  DeviceResult WriteColumn(ModuleSlot column, int position, const TablePlacement& placement,
                           const Pacing& pacing);
  DeviceResult ClearColumn(ModuleSlot column, const Pacing& pacing);

  ControllerMemory& FMemory;
  const DeviceImage& FImage;
  TableStore FTables;
};
